#include "host/storage/SecretKey.h"

#include <sodium.h>

namespace host {

static_assert(SecretKey::kBytes == crypto_secretbox_KEYBYTES);

SecretKey::~SecretKey() {
    sodium_memzero(bytes_.data(), bytes_.size());
}

SecretKey SecretKey::Generate() {
    Bytes bytes{};
    [[maybe_unused]] const int ready =
        sodium_init();  // Idempotent and thread-safe; picks the random source.
    // Cannot fail; blocks only until the kernel's random source is seeded.
    randombytes_buf(bytes.data(), bytes.size());
    SecretKey key(bytes);
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

}  // namespace host
