/*
 * Asks fontconfig for its best match to a generic family and copies out the face's file, family
 * and index. Configuration and patterns are held by owning pointers, so each early return releases
 * them.
 */
#include "host/sdl/FallbackFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace host::sdl {
namespace {

struct FontconfigDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

}  // namespace

std::optional<FontFile> FindFallbackFont() {
    std::unique_ptr<FcConfig, FontconfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    std::unique_ptr<FcPattern, FontconfigDeleter> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
    if (!pattern) return std::nullopt;
    // Matching expects both substitutions first: the configuration's rules turn the generic name
    // into real families, then defaults fill in what is still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, FontconfigDeleter> match(
        FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    // A face without a file cannot be opened, so it counts as no match.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcChar8* family = nullptr;
    // Family and index are optional: if either is absent, its initial value stands. The strings
    // belong to the match, so they are copied into the result before it is destroyed.
    FcPatternGetString(match.get(), FC_FAMILY, 0, &family);
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{family != nullptr ? reinterpret_cast<const char*>(family) : "",
                    reinterpret_cast<const char*>(file), index};
}

}  // namespace host::sdl
