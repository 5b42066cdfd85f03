/*
 * Seals and opens single values with libsodium's secretbox. Encode lays out one buffer as nonce,
 * authentication tag and ciphertext; Decode takes the same layout apart, so the two must change
 * together.
 */
#include "host/storage/SecretBoxCodec.h"

#include <sodium.h>

namespace host {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

SecretBoxCodec::SecretBoxCodec(const SecretKey& key) : key_(key) {
    // Safe to call repeatedly and from several threads; it prepares libsodium's fast paths.
    [[maybe_unused]] const int ready = sodium_init();
}

std::string SecretBoxCodec::Encode(std::string_view text) const {
    // The nonce takes 24 bytes and the tag 16, so a text of 5 bytes is stored as 45.
    std::string stored(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size(), '\0');
    unsigned char* nonce = Bytes(stored);
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(text), text.size(), nonce,
                          key_.GetBytes().data());
    return stored;
}

std::optional<std::string> SecretBoxCodec::Decode(std::string_view stored) const {
    constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything shorter cannot hold a nonce and a tag, and the subtraction below would wrap around.
    // Exactly the overhead is valid and stands for an empty text.
    if (stored.size() < overhead) return std::nullopt;
    std::string text(stored.size() - overhead, '\0');
    const unsigned char* nonce = Bytes(stored);
    // The tag is checked before the text is used; a wrong key or a changed byte gives no value.
    if (crypto_secretbox_open_easy(Bytes(text), nonce + crypto_secretbox_NONCEBYTES,
                                   stored.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   key_.GetBytes().data()) != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace host
