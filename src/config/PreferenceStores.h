#pragma once

#include "host/storage/PreferenceStore.h"

class PlayerSettings;

// The game's two key-value stores: the plain one of the stored settings and counters, and the
// protected one of the named configuration documents. The application installs both at start;
// until then (and in tests that install none) each is a store kept in memory for the run.
// The player's settings over the plain store are kept here too, with their values of the run.
class PreferenceStores {
  public:
    static host::PreferenceStore& Plain();
    static host::PreferenceStore& Protected();
    // The player's settings and statistics, over whichever plain store is installed.
    static PlayerSettings& Player();

    // Installs the stores for the process (null puts back the in-memory one). The stores must
    // outlive their use.
    static void Install(host::PreferenceStore* plain, host::PreferenceStore* protectedStore);

    // True once for the installed stores when one of them does not keep the player's changes
    // (its file could not be used, or a change could not be written): the player is to be told
    // that changes cannot be saved. False for the in-memory stores of tests and start-up.
    static bool TakeChangesLostNotice();

  private:
    struct Slots;
    static Slots& Current();
};
