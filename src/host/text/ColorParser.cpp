/*
 * Reads a colour from markup text: a leading "#" sends the rest to the hexadecimal reader,
 * anything else goes to a lookup in a fixed name table, and neither falls back on the other.
 */
#include "host/text/ColorParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace host {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be lower case here, since ParseName lowers its input before comparing.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", 0xFF0000},     {"green", 0x008000},     {"blue", 0x0000FF},     {"white", 0xFFFFFF},
    {"black", 0x000000},   {"yellow", 0xFFFF00},    {"cyan", 0x00FFFF},     {"magenta", 0xFF00FF},
    {"grey", 0x808080},    {"gray", 0x808080},      {"orange", 0xFFA500},   {"purple", 0x800080},
    {"brown", 0xA52A2A},   {"lime", 0x00FF00},      {"navy", 0x000080},     {"teal", 0x008080},
    {"silver", 0xC0C0C0},  {"maroon", 0x800000},    {"olive", 0x808000},    {"aqua", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"lightblue", 0xADD8E6}, {"darkblue", 0x0000A0},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is replaced only when there are eight digits: "FF8000" gives 255,
    // 128, 0, 255, while "FF800080" ends in 128. The even length checked above keeps digits[i + 1]
    // in range.
    std::array<int, 4> bytes = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = high * 16 + low;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> ParseName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            // Unpacks red, green and blue from the top byte down: orange, 0xFFA500, gives 255, 165
            // and 0.
            return Color::FromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF,
                                    named.rgb & 0xFF);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> ColorParser::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    return ParseName(text);
}

}  // namespace host
