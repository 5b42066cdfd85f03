#pragma once

#include "host/storage/ValueCodec.h"

namespace host {

// Keeps values readable on disk, as their text form.
class PlainCodec final : public ValueCodec {
  public:
    // "XQKV" in ASCII.
    static constexpr int32_t kFileFormatId = 0x58514B56;

    int32_t FileFormatId() const override { return kFileFormatId; }
    std::string Encode(std::string_view text) const override { return std::string(text); }
    std::optional<std::string> Decode(std::string_view stored) const override {
        return std::string(stored);
    }
};

}  // namespace host
