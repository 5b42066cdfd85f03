#pragma once

#include "host/storage/PreferenceStore.h"

// The game's two key-value stores: the plain one of the stored settings and counters, and the
// protected one of the named configuration documents. The application installs both at start;
// until then (and in tests that install none) each is a store kept in memory for the run.
class PreferenceStores {
  public:
    static host::PreferenceStore& Plain();
    static host::PreferenceStore& Protected();

    // Installs the stores for the process (null puts back the in-memory one). The stores must
    // outlive their use.
    static void Install(host::PreferenceStore* plain, host::PreferenceStore* protectedStore);

  private:
    struct Slots;
    static Slots& Current();
};
