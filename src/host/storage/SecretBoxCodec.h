#pragma once

#include "host/storage/SecretKey.h"
#include "host/storage/ValueCodec.h"

namespace host {

// Obscures values with libsodium's crypto_secretbox (XSalsa20-Poly1305): each value is stored
// as a fresh random nonce followed by the sealed text, so equal values look different on disk
// and any change to the bytes is detected when they are read.
class SecretBoxCodec final : public ValueCodec {
  public:
    // "XQKS" in ASCII.
    static constexpr int32_t kFileFormatId = 0x58514B53;

    explicit SecretBoxCodec(const SecretKey& key);

    int32_t FileFormatId() const override { return kFileFormatId; }
    std::string Encode(std::string_view text) const override;
    std::optional<std::string> Decode(std::string_view stored) const override;

  private:
    SecretKey key_;
};

}  // namespace host
