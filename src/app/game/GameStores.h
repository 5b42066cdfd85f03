#pragma once

#include <cstddef>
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
    // The events' outbox, the longest-named SQLite file of the data directory.
    static constexpr const char* kOutboxName = "analytics-outbox.sqlite";

    // Opens and installs the stores of `directory`, after removing the temporary files that
    // interrupted writes left there (one message when there were any). A store that cannot use
    // its file keeps its values in memory for the run, with a message to `log`. A directory
    // whose path is longer than MaxDirectoryLength() is not used at all: one message says so,
    // and both stores live in memory, telling the player that changes cannot be saved.
    GameStores(const host::DataDirectory& directory, host::MessageLog log);
    ~GameStores();
    GameStores(const GameStores&) = delete;
    GameStores& operator=(const GameStores&) = delete;

    // The stores of this user's data directory; when it cannot be found, the reason goes to
    // `log` and stores in memory are installed, telling the player that changes cannot be saved.
    static std::unique_ptr<GameStores> ForUser(host::MessageLog log);

    // The longest data directory path whose SQLite files (the stores and the outbox) SQLite
    // can open: about 480 characters.
    static std::size_t MaxDirectoryLength();

    host::PreferenceStore& Plain() { return *plain_; }
    host::PreferenceStore& Protected() { return *protected_; }

  private:
    GameStores() = default;
    // Both stores in memory, standing in for files that cannot be used.
    void InstallUnsaved(const host::MessageLog& log);
    static void RemoveStaleWrites(const std::filesystem::path& root, const host::MessageLog& log);

    std::unique_ptr<host::PreferenceStore> plain_;
    std::unique_ptr<host::PreferenceStore> protected_;
};

}  // namespace app::game
