#include "app/game/GameStores.h"

#include "config/PreferenceStores.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/ProtectedStore.h"

namespace app::game {

GameStores::GameStores(const host::DataDirectory& directory, host::MessageLog log) {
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

GameStores::~GameStores() {
    PreferenceStores::Install(nullptr, nullptr);
}

std::unique_ptr<GameStores> GameStores::ForUser(host::MessageLog log) {
    host::Result<host::DataDirectory> directory = host::DataDirectory::FromEnvironment();
    if (!directory) {
        log("No data directory (" + directory.Error() + "); settings last for this run only");
        return nullptr;
    }
    return std::make_unique<GameStores>(directory.Value(), std::move(log));
}

}  // namespace app::game
