/*
 * Loads the key of the protected store from its file, or makes one and writes it there.
 * LoadOrCreate sorts the outcome of the read: good bytes go to KeyOf, a missing file to Create,
 * and something that is not a key to Replace, which moves it aside and then calls Create. A key is
 * answered only once it has been read from the file or written to it. Buffers that held file bytes
 * in KeyOf are wiped on both of its paths.
 */
#include "host/storage/SecretKeyFile.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "host/storage/AtomicFile.h"
#include "host/storage/CorruptFile.h"

namespace host {
namespace {

// A key file is tiny; anything much larger is not one and is not read whole.
constexpr std::size_t kMaxReadBytes = 4096;

// Wipes a buffer that held key bytes.
void Wipe(std::string& bytes) {
    // sodium_memzero is used because a plain memset on a buffer that is about to be freed may be
    // optimised away.
    sodium_memzero(bytes.data(), bytes.size());
}

}  // namespace

std::optional<SecretKey> SecretKeyFile::LoadOrCreate(const std::filesystem::path& file,
                                                     const MessageLog& log,
                                                     Helper::RegularFile::Opener open) {
    using Problem = Helper::RegularFile::Problem;
    Helper::RegularFile::Contents content =
        Helper::RegularFile::Read(file.string(), kMaxReadBytes, open);
    switch (content.problem) {
        case Problem::None:
            return KeyOf(content.bytes, file, log);
        case Problem::Missing:
            return Create(file, log);
        // No new key is made here: writing one over a file that may be good would lose the key for
        // the values already sealed.
        case Problem::Denied:
        case Problem::Failed:
            log("the protected store's key file cannot be read (" + content.error +
                "); it is left as it is and protected values of this run are kept in memory "
                "only");
            return std::nullopt;
        case Problem::NotRegular:
        case Problem::TooLarge:
            break;
    }
    return Replace(file, content.error, log);
}

std::optional<SecretKey> SecretKeyFile::KeyOf(std::string& bytes, const std::filesystem::path& file,
                                              const MessageLog& log) {
    // The length is the only check on the content: 31 or 33 bytes are refused, while any 32 bytes
    // are taken as a key.
    if (bytes.size() != SecretKey::kBytes) {
        const std::string problem = "it holds " + std::to_string(bytes.size()) +
                                    " bytes instead of " + std::to_string(SecretKey::kBytes);
        Wipe(bytes);
        return Replace(file, problem, log);
    }
    SecretKey::Bytes keyBytes{};
    std::memcpy(keyBytes.data(), bytes.data(), keyBytes.size());
    Wipe(bytes);
    SecretKey key(keyBytes);
    // The key object now has its own copy, which its destructor wipes; this local array has to be
    // cleared by hand.
    sodium_memzero(keyBytes.data(), keyBytes.size());
    struct stat info {};
    // The mask 077 picks the group and other bits: 0644 leaves 044 and is restricted, 0600 leaves
    // 0 and is left alone. The key is used even when restricting fails.
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) RestrictToOwner(file, log);
    return key;
}

std::optional<SecretKey> SecretKeyFile::Create(const std::filesystem::path& file,
                                               const MessageLog& log) {
    SecretKey key = SecretKey::Generate();
    const auto& bytes = key.GetBytes();
    const Status written = AtomicFile::Write(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0600);
    // A key that could not be written is dropped, since values sealed with it would be unreadable
    // in the next run.
    if (!written) {
        log("cannot keep the protected store's key (" + written.Error() +
            "); protected values will not be saved in this run");
        return std::nullopt;
    }
    return key;
}

std::optional<SecretKey> SecretKeyFile::Replace(const std::filesystem::path& file,
                                                const std::string& problem, const MessageLog& log) {
    // The old file must be out of the way before Create writes to the same path, so its bytes are
    // kept under the new name. If the move fails, no key is made and the file stays.
    const auto aside = CorruptFile::MoveAside(file);
    if (!aside) {
        log("the protected store's key file " + file.string() + " is unusable (" + problem +
            ") and cannot be moved aside (" + aside.Error() +
            "); protected values will not be saved in this run");
        return std::nullopt;
    }
    log("the protected store's key file " + file.string() + " is unusable (" + problem +
        "); moved it to " + aside.Value().string() +
        " and made a new key, so values protected with the old key cannot be read");
    return Create(file, log);
}

void SecretKeyFile::RestrictToOwner(const std::filesystem::path& file, const MessageLog& log) {
    if (::chmod(file.c_str(), 0600) == 0) {
        log("the protected store's key file " + file.string() +
            " was readable by other users; it is now readable by its owner only");
    } else {
        log("the protected store's key file " + file.string() +
            " is readable by other users and cannot be restricted: " +
            std::generic_category().message(errno));
    }
}

}  // namespace host
