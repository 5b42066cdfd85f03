/*
 * Asks fontconfig for the closest face to a family and keeps the answer only if it carries that
 * family's name. Find and FindBold both go through Match, which reads the configuration loaded
 * once in the constructor; without one, every lookup gives nothing. FindBold matches twice and
 * compares the two faces.
 */
#include "host/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace host::sdl {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* AsFcString(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* value = nullptr;
    // A face may list several family names, for example in different languages, so they are
    // compared in turn until the index runs past the last.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, AsFcString(family)) == 0) return true;
    }
    return false;
}

FcConfig* AsConfig(const std::shared_ptr<void>& config) {
    return static_cast<FcConfig*>(config.get());
}

}  // namespace

FontLocator::FontLocator() {
    // The caller owns the loaded configuration, so the deleter destroys it; on failure config_
    // stays null and Match returns early.
    if (FcConfig* config = FcInitLoadConfigAndFonts())
        config_ = std::shared_ptr<void>(
            config, [](void* c) { FcConfigDestroy(static_cast<FcConfig*>(c)); });
}

FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::Find(std::string_view family) const {
    return Match(family, false);
}

std::optional<FontFile> FontLocator::FindBold(std::string_view family) const {
    std::optional<FontFile> bold = Match(family, true);
    const std::optional<FontFile> regular = Match(family, false);
    // fontconfig answers with the regular face (to be thickened) when there is no bold one.
    if (bold && regular && bold->path == regular->path && bold->index == regular->index)
        return std::nullopt;
    return bold;
}

std::optional<FontFile> FontLocator::Match(std::string_view family, bool bold) const {
    if (config_ == nullptr || family.empty()) return std::nullopt;
    const std::string name(family);
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, AsFcString(name));
    if (bold) FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in unset properties.
    FcConfigSubstitute(AsConfig(config_), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(AsConfig(config_), pattern.get(), &result));
    if (!match || !HasFamily(match.get(), name)) return std::nullopt;
    FcBool embolden = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    if (bold && embolden == FcTrue) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path is copied here because fontconfig's string dies with match; the family keeps the
    // caller's spelling.
    return FontFile{name, reinterpret_cast<const char*>(file), index};
}

}  // namespace host::sdl
