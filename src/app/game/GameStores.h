#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "host/core/MessageLog.h"
#include "host/storage/DataDirectory.h"
#include "host/storage/PreferenceStore.h"

namespace app::game {

// The game's two stores in its data directory, installed as the process's stores while this
// object lives: the plain store "preferences" and the protected store "protected" with its key
// file "protected.key". The in-memory stores are put back when it ends.
class GameStores {
  public:
    static constexpr const char* kPlainName = "preferences";
    static constexpr const char* kProtectedName = "protected";
    static constexpr const char* kKeyName = "protected.key";

    // Opens and installs the stores of `directory`, after removing the temporary files that
    // interrupted writes left there (one message when there were any). A store that cannot use
    // its file keeps its values in memory for the run, with a message to `log`.
    GameStores(const host::DataDirectory& directory, host::MessageLog log);
    ~GameStores();
    GameStores(const GameStores&) = delete;
    GameStores& operator=(const GameStores&) = delete;

    // The stores of this user's data directory; when it cannot be found, nothing is installed
    // (the in-memory stores stay) and the reason goes to `log`.
    static std::unique_ptr<GameStores> ForUser(host::MessageLog log);

    host::PreferenceStore& Plain() { return *plain_; }
    host::PreferenceStore& Protected() { return *protected_; }

  private:
    static void RemoveStaleWrites(const std::filesystem::path& root, const host::MessageLog& log);

    std::unique_ptr<host::PreferenceStore> plain_;
    std::unique_ptr<host::PreferenceStore> protected_;
};

}  // namespace app::game
