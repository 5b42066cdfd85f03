/*
 * Finds font files for two roles and turns text into alpha masks. The constructor builds one
 * ordered face list per role; Render walks that list, gets each font from Open's cache, and
 * returns the mask of the first face that has the glyphs and renders. Failures never throw here:
 * they lead to the next face and finally to an empty result, which callers must handle. Render
 * changes the font cache without a lock, so calls on one library must not overlap.
 */
#include "art/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/sdl/FontLocator.h"
#include "host/sdl/FontOpener.h"

namespace art {
namespace {

// Keeps the order of the names, which later decides which face is tried first. Names that are not
// found are skipped.
std::vector<host::sdl::FontFile> FindAll(const host::sdl::FontLocator& locator,
                                         const std::vector<std::string>& names) {
    std::vector<host::sdl::FontFile> found;
    for (const std::string& name : names) {
        if (auto file = locator.Find(name)) found.push_back(std::move(*file));
    }
    return found;
}

// The code points of UTF-8 text; a malformed byte counts as U+FFFD.
std::vector<uint32_t> CodePoints(std::string_view text) {
    std::vector<uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A stray continuation byte or a sequence cut off by the end of the text uses up one byte
        // only, so decoding resumes at the next byte and the loop always advances.
        if (i + static_cast<std::size_t>(length) > text.size() || (lead >= 0x80 && lead < 0xC0)) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E8 B1 A1 the length is 3 and the
        // mask 0x0F, giving 8; the next two bytes add 6 bits each, 0x231 and then 0x8C61.
        uint32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Spaces pass without a lookup since they need no ink. Empty text passes too, as there is nothing
// to check.
bool HasAllGlyphs(TTF_Font* font, std::string_view text) {
    const auto points = CodePoints(text);
    return std::all_of(points.begin(), points.end(), [font](uint32_t point) {
        return point == ' ' || TTF_GlyphIsProvided32(font, point) != 0;
    });
}

// The alpha channel of a rendered text surface.
AlphaMask MaskOf(SDL_Surface* surface) {
    AlphaMask mask;
    mask.width = surface->w;
    mask.height = surface->h;
    mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    const SDL_PixelFormat* format = surface->format;
    SDL_LockSurface(surface);
    for (int y = 0; y < mask.height; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < mask.width; ++x) {
            uint32_t value = 0;
            // Blended text surfaces have 32-bit pixels; copying the bytes avoids an unaligned or
            // wrongly typed read.
            SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            mask.alpha[static_cast<std::size_t>(y) * mask.width + x] =
                static_cast<uint8_t>((value & format->Amask) >> format->Ashift);
        }
    }
    SDL_UnlockSurface(surface);
    // Needs the filled alpha values, so it comes after the copy; Painter::FillMask relies on the
    // ink bounds.
    mask.FindInk();
    return mask;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "\"" : ", \"") + name + "\"";
    return text.empty() ? "(none)" : text;
}

}  // namespace

// unique_ptr calls this for non-null fonts only, so cached failures are never closed.
void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontLibrary::FontLibrary(const FontFamilies& families, std::ostream& diagnostics) {
    if (!session_.Ok()) {
        diagnostics << "art: SDL_ttf did not start (" << session_.Error()
                    << "); pictures are drawn without text\n";
        // Both face lists stay empty, so every Render call returns no mask.
        return;
    }
    const host::sdl::FontLocator locator;
    han_ = FindAll(locator, families.han);
    latin_ = FindAll(locator, families.latin);
    // Must run before the lists are joined, or a missing family would be hidden by the other
    // role's faces.
    ReportMissing(families, diagnostics);
    // Each role falls back to the other's faces; glyph checks pick the face that can write.
    const std::vector<host::sdl::FontFile> hanOnly = han_;
    han_.insert(han_.end(), latin_.begin(), latin_.end());
    latin_.insert(latin_.end(), hanOnly.begin(), hanOnly.end());
}

// Members are destroyed in reverse order of declaration, so the cached fonts close before session_
// goes.
FontLibrary::~FontLibrary() = default;

void FontLibrary::ReportMissing(const FontFamilies& families, std::ostream& diagnostics) const {
    if (!han_.empty() && !latin_.empty()) return;
    diagnostics << "art: fonts not found:";
    if (han_.empty()) diagnostics << " Chinese " << Join(families.han);
    if (latin_.empty())
        diagnostics << (han_.empty() ? ";" : "") << " Latin " << Join(families.latin);
    diagnostics << " (install fonts-arphic-ukai and fonts-dejavu-core); ";
    if (han_.empty() && latin_.empty()) {
        diagnostics << "pictures are drawn without text\n";
    } else if (han_.empty()) {
        diagnostics << "pieces show Latin letters instead of Chinese characters\n";
    } else {
        diagnostics << "Latin text uses the Chinese font\n";
    }
}

const std::vector<host::sdl::FontFile>& FontLibrary::Faces(FontRole role) const {
    return role == FontRole::Han ? han_ : latin_;
}

std::optional<AlphaMask> FontLibrary::Render(FontRole role, std::string_view text, float pixelSize,
                                             bool bold) {
    // Rounds to whole pixels and never below 1, so 0.3 gives size 1.
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    for (const host::sdl::FontFile& file : Faces(role)) {
        TTF_Font* font = Open(file, size, bold);
        if (font == nullptr || !HasAllGlyphs(font, text)) continue;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, owned.c_str(), {255, 255, 255, 255});
        if (surface == nullptr) continue;
        AlphaMask mask = MaskOf(surface);
        SDL_FreeSurface(surface);
        return mask;
    }
    return std::nullopt;
}

// The returned pointer stays owned by fonts_, so callers must not close it. A failed open is
// stored as null and not tried again for that key.
TTF_Font* FontLibrary::Open(const host::sdl::FontFile& file, int pixelSize, bool bold) {
    // Bold is part of the key because the style is set on the font object itself; sharing one
    // object would thicken the plain text as well.
    FontKey key{file.path, file.index, pixelSize, bold};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        TTF_Font* font = host::sdl::FontOpener::Open(file, pixelSize);
        if (font != nullptr && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        found = fonts_.emplace(std::move(key), std::unique_ptr<TTF_Font, FontCloser>(font)).first;
    }
    return found->second.get();
}

}  // namespace art
