/*
 * Opens the plain and the protected store and registers them with PreferenceStores as raw
 * pointers, while the GameStores object keeps ownership. Without a data directory, or with one
 * whose path is too long, both stores live in memory and are marked as losing their changes;
 * otherwise the directory is created, leftovers of interrupted writes are removed and the
 * file-backed stores are opened. The installed pointers are valid only while this object lives.
 */
#include "app/game/GameStores.h"

#include <string>

#include "config/PreferenceStores.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/ProtectedStore.h"
#include "host/storage/SqliteDatabase.h"

namespace app::game {

// The outbox name has 23 characters, so 24 are set aside with the slash: a path limit of 504 would
// leave 480 for the directory. A limit of 24 or less gives 0, since the unsigned subtraction must
// not wrap around.
std::size_t GameStores::MaxDirectoryLength() {
    const std::size_t file = host::SqliteDatabase::MaxPathLength();
    // The directory, a "/" and the longest name.
    const std::size_t room = std::char_traits<char>::length(kOutboxName) + 1;
    return file > room ? file - room : 0;
}

void GameStores::InstallUnsaved(const host::MessageLog& log) {
    plain_ = std::make_unique<host::PreferenceStore>(host::PreferenceStore::InMemory(log));
    protected_ = std::make_unique<host::PreferenceStore>(host::PreferenceStore::InMemory(log));
    plain_->MarkChangesLost();
    protected_->MarkChangesLost();
    PreferenceStores::Install(plain_.get(), protected_.get());
}

GameStores::GameStores(const host::DataDirectory& directory, host::MessageLog log) {
    const std::size_t length = directory.Root().string().size();
    if (length > MaxDirectoryLength()) {
        log("The data directory " + directory.Root().string() + " is " + std::to_string(length) +
            " characters long; the settings stores can be kept only in a directory of at most " +
            std::to_string(MaxDirectoryLength()) +
            " characters (SQLite's limit on a file's path), so settings and statistics of this "
            "run are kept in memory only: set XDG_DATA_HOME to a shorter folder");
        // Returns before the directory is created or cleaned, so an unusable path is left
        // untouched on disk.
        InstallUnsaved(log);
        return;
    }
    // A failure here only means the stores fall back to memory, which they report themselves.
    if (const host::Status made = directory.EnsureExists(); !made) log(made.Error());
    const std::filesystem::path root = directory.Root();
    RemoveStaleWrites(root, log);
    plain_ = std::make_unique<host::PreferenceStore>(root / kPlainName, log);
    protected_ =
        std::make_unique<host::ProtectedStore>(root / kProtectedName, root / kKeyName, log);
    PreferenceStores::Install(plain_.get(), protected_.get());
}

void GameStores::RemoveStaleWrites(const std::filesystem::path& root, const host::MessageLog& log) {
    const host::Result<std::size_t> removed = host::AtomicFile::RemoveStaleWrites(root);
    if (!removed) {
        log("Temporary files of interrupted writes are kept: " + removed.Error());
    } else if (removed.Value() > 0) {
        log("Removed " + std::to_string(removed.Value()) +
            " temporary file(s) left by interrupted writes in " + root.string());
    }
}

// The destructor's body runs before the members are destroyed, so the stores are uninstalled while
// both still exist.
GameStores::~GameStores() {
    PreferenceStores::Install(nullptr, nullptr);
}

std::unique_ptr<GameStores> GameStores::ForUser(host::MessageLog log) {
    host::Result<host::DataDirectory> directory = host::DataDirectory::FromEnvironment();
    if (!directory) {
        log("No data directory (" + directory.Error() + "); settings last for this run only");
        // The default constructor is private, so std::make_unique could not call it.
        std::unique_ptr<GameStores> unsaved(new GameStores());
        unsaved->InstallUnsaved(log);
        return unsaved;
    }
    return std::make_unique<GameStores>(directory.Value(), std::move(log));
}

}  // namespace app::game
