#pragma once

#include "config/PreferenceStores.h"
#include "host/storage/PreferenceStore.h"

namespace xqtest {

// Installs fresh in-memory plain and protected stores for one test and puts the defaults back
// at its end.
class InstalledStores {
  public:
    InstalledStores() { PreferenceStores::Install(&plain_, &protected_); }
    ~InstalledStores() { PreferenceStores::Install(nullptr, nullptr); }
    InstalledStores(const InstalledStores&) = delete;
    InstalledStores& operator=(const InstalledStores&) = delete;

    host::PreferenceStore& Plain() { return plain_; }
    host::PreferenceStore& Protected() { return protected_; }

  private:
    host::PreferenceStore plain_ = host::PreferenceStore::InMemory();
    host::PreferenceStore protected_ = host::PreferenceStore::InMemory();
};

}  // namespace xqtest
