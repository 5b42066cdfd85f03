/*
 * Maps booleans to stored ints, with the overloads without a store forwarding to the installed
 * plain one.
 */
#include "config/StoredBool.h"

#include "config/PreferenceStores.h"

bool StoredBool::GetBool(std::string_view key, bool defaultValue) {
    return GetBool(PreferenceStores::Plain(), key, defaultValue);
}

void StoredBool::SetBool(std::string_view key, bool state) {
    SetBool(PreferenceStores::Plain(), key, state);
}

bool StoredBool::GetBool(const host::PreferenceStore& store, std::string_view key,
                         bool defaultValue) {
    // Checked separately because GetInt's 0 for a missing key would read as false and hide a
    // default of true.
    if (!store.HasKey(key)) return defaultValue;
    return store.GetInt(key, 0) == 1;
}

void StoredBool::SetBool(host::PreferenceStore& store, std::string_view key, bool state) {
    store.SetInt(key, state ? 1 : 0);
}
