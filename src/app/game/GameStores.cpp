#include "app/game/GameStores.h"

#include "config/PreferenceStores.h"
#include "host/storage/ProtectedStore.h"

namespace game {

GameStores::GameStores(const host::DataDirectory& directory, host::MessageLog log) {
    // A failure here only means the stores fall back to memory, which they report themselves.
    if (const host::Status made = directory.EnsureExists(); !made) log(made.Error());
    const std::filesystem::path root = directory.Root();
    plain_ = std::make_unique<host::PreferenceStore>(root / kPlainName, log);
    protected_ =
        std::make_unique<host::ProtectedStore>(root / kProtectedName, root / kKeyName, log);
    PreferenceStores::Install(plain_.get(), protected_.get());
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

}  // namespace game
