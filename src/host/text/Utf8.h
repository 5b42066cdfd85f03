#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// UTF-8 decoding for text layout. Malformed input (stray continuation bytes, truncated or
// overlong sequences, surrogates, values past U+10FFFF) decodes as U+FFFD one byte at a time,
// so any byte string can be laid out and drawn.
class Utf8 {
  public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point starting at `offset` (which must be inside `text`); moves `offset` past it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    // Appends the encoding of `codePoint` (U+FFFD for values that are not code points).
    static void Append(std::string& out, char32_t codePoint);
    static std::size_t CountCodePoints(std::string_view text);
};

}  // namespace host
