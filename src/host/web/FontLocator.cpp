// The browser's font locator: the page ships a fixed set of fonts (subset to the characters the
// game can show) in its file system, so families are looked up in a table, not fontconfig.
#include "host/sdl/FontLocator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

#include "host/sdl/AssetFolder.h"

namespace host::sdl {
namespace {

struct ShippedFamily {
    std::string_view family;
    std::string_view regular;
    // Empty when the family has no drawn bold face.
    std::string_view bold;
};

// The families the game asks for. The page ships one sans and one brush face for Chinese, so
// the desktop's other Chinese families are answered with the shipped face of their style.
constexpr std::array<ShippedFamily, 5> kShipped = {{
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
    {"WenQuanYi Micro Hei", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
    {"AR PL UKai CN", "ukai.ttf", ""},
    {"AR PL UKai TW", "ukai.ttf", ""},
}};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

FontLocator::FontLocator() = default;

FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::Find(std::string_view family) const {
    return Match(family, false);
}

std::optional<FontFile> FontLocator::FindBold(std::string_view family) const {
    return Match(family, true);
}

std::optional<FontFile> FontLocator::Match(std::string_view family, bool bold) const {
    for (const ShippedFamily& shipped : kShipped) {
        if (!SameName(shipped.family, family)) continue;
        const std::string_view file = bold ? shipped.bold : shipped.regular;
        if (file.empty()) return std::nullopt;
        const std::filesystem::path path = AssetFolder::Root() / "fonts" / file;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
        return FontFile{std::string(shipped.family), path.string(), 0};
    }
    return std::nullopt;
}

}  // namespace host::sdl
