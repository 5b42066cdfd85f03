/*
 * Turns flags into ints and back, checking for the key first, so a stored 2 reads as false even
 * when the default is true.
 */
#include "config/StoredBool.h"

#include "config/PreferenceStores.h"

bool StoredBool::GetBool(std::string_view key, bool defaultValue) {
    const host::PreferenceStore& store = PreferenceStores::Plain();
    if (!store.HasKey(key)) return defaultValue;
    return store.GetInt(key, 0) == 1;
}

void StoredBool::SetBool(std::string_view key, bool state) {
    PreferenceStores::Plain().SetInt(key, state ? 1 : 0);
}
