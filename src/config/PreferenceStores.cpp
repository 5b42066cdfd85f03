/*
 * Holds the process-wide stores and the player's settings in one static object and directs each
 * access to the installed store, or to its in-memory fallback while none is set.
 */
#include "config/PreferenceStores.h"

#include "config/PlayerSettings.h"

struct PreferenceStores::Slots {
    host::PreferenceStore plainFallback = host::PreferenceStore::InMemory();
    host::PreferenceStore protectedFallback = host::PreferenceStore::InMemory();
    host::PreferenceStore* plain = nullptr;
    host::PreferenceStore* protectedStore = nullptr;
    // The settings get the function Plain, not a store, and must not call it while being
    // constructed: that would re-enter the initialisation of the static in Current.
    PlayerSettings player{&PreferenceStores::Plain};
    bool changesLostTold = false;
};

PreferenceStores::Slots& PreferenceStores::Current() {
    static Slots slots;
    return slots;
}

host::PreferenceStore& PreferenceStores::Plain() {
    Slots& slots = Current();
    return slots.plain != nullptr ? *slots.plain : slots.plainFallback;
}

host::PreferenceStore& PreferenceStores::Protected() {
    Slots& slots = Current();
    return slots.protectedStore != nullptr ? *slots.protectedStore : slots.protectedFallback;
}

PlayerSettings& PreferenceStores::Player() {
    return Current().player;
}

// Only pointers change hands: values already written to a fallback are not copied to the new
// store.
void PreferenceStores::Install(host::PreferenceStore* plain,
                               host::PreferenceStore* protectedStore) {
    Slots& slots = Current();
    slots.plain = plain;
    slots.protectedStore = protectedStore;
    slots.changesLostTold = false;
}

bool PreferenceStores::TakeChangesLostNotice() {
    Slots& slots = Current();
    const bool lost = (slots.plain != nullptr && slots.plain->LosesChanges()) ||
                      (slots.protectedStore != nullptr && slots.protectedStore->LosesChanges());
    // The notice is used up only by a real loss, so a store that fails later is still reported.
    if (!lost || slots.changesLostTold) return false;
    slots.changesLostTold = true;
    return true;
}
