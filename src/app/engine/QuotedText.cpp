/*
 * Quotes text byte by byte, so a two-byte UTF-8 character shows as two question marks.
 */
#include "app/engine/QuotedText.h"

namespace engine_cli {

std::string QuotedText::of(std::string_view text) {
    std::string shown = "\"";
    for (size_t i = 0; i < text.size() && i < MAX_SHOWN; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        shown += (byte >= 0x20 && byte < 0x7f) ? static_cast<char>(byte) : '?';
    }
    // Exactly 40 bytes fit without dots.
    if (text.size() > MAX_SHOWN) shown += "...";
    return shown + "\"";
}

}  // namespace engine_cli
