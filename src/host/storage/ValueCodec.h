#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// How a preference store turns the text form of a value into the bytes it keeps on disk, and
// back. The plain store keeps the text as it is; the protected store encrypts it.
class ValueCodec {
  public:
    virtual ~ValueCodec() = default;

    // Marks store files written with this codec (kept as the SQLite application id), so a
    // file of another kind is recognised instead of misread.
    virtual int32_t FileFormatId() const = 0;

    virtual std::string Encode(std::string_view text) const = 0;
    // Nothing when the bytes were not made by Encode of this codec (damaged or foreign data).
    virtual std::optional<std::string> Decode(std::string_view stored) const = 0;
};

}  // namespace host
