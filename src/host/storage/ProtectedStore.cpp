#include "host/storage/ProtectedStore.h"

#include "host/storage/SecretBoxCodec.h"
#include "host/storage/SecretKeyFile.h"

namespace host {

ProtectedStore::ProtectedStore(const std::filesystem::path& file,
                               const std::filesystem::path& keyFile, MessageLog log)
    : ProtectedStore(file, SecretKeyFile::LoadOrCreate(keyFile, log ? log : StderrLog()), log) {}

ProtectedStore::ProtectedStore(const std::filesystem::path& file, std::optional<SecretKey> key,
                               MessageLog log)
    // Without a key that is kept, a throwaway key and an in-memory store.
    : PreferenceStore(key ? file : std::filesystem::path(),
                      std::make_unique<SecretBoxCodec>(key ? *key : SecretKey::Generate()),
                      std::move(log)) {
    if (!key) MarkChangesLost();
}

}  // namespace host
