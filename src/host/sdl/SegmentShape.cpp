#include "host/sdl/SegmentShape.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>

#include "host/text/Utf8.h"

namespace host::sdl {
namespace {

// Marks that are drawn onto the character before them.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D;
}

// A character with its combining marks, and the code point that sets its advance.
struct Cluster {
    std::string text;
    char32_t base = 0;
};

std::vector<Cluster> Clusters(std::string_view utf8) {
    std::vector<Cluster> clusters;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        const char32_t c = Utf8::Next(utf8, offset);
        const std::string_view bytes = utf8.substr(start, offset - start);
        if (!clusters.empty() && IsCombining(c)) {
            clusters.back().text.append(bytes);
        } else {
            clusters.push_back({std::string(bytes), c});
        }
    }
    return clusters;
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    return TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 ? width : 0;
}

// The pen advance of a cluster: its base glyph's (which counts the bold thickening), else the
// width SDL_ttf gives the cluster's text.
int Advance(TTF_Font* font, const Cluster& cluster) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, cluster.base, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return TextWidth(font, cluster.text);
    return advance;
}

SegmentShape ByCharacter(TTF_Font* font, std::string_view utf8) {
    SegmentShape shape;
    int pen = 0;
    char32_t previous = 0;
    for (Cluster& cluster : Clusters(utf8)) {
        if (previous != 0)
            pen = std::max(0, pen + TTF_GetFontKerningSizeGlyphs32(font, previous, cluster.base));
        // A glyph reaching past its advance still fits in the width.
        shape.width = std::max(shape.width, pen + TextWidth(font, cluster.text));
        const int advance = Advance(font, cluster);
        shape.pieces.push_back({std::move(cluster.text), pen});
        pen += advance;
        previous = cluster.base;
    }
    shape.width = std::max(shape.width, pen);
    return shape;
}

}  // namespace

SegmentShape SegmentShape::Of(TTF_Font* font, std::string_view utf8, bool bold) {
    if (font == nullptr || utf8.empty()) return {};
    if (bold) return ByCharacter(font, utf8);
    SegmentShape shape;
    shape.pieces.push_back({std::string(utf8), 0});
    shape.width = TextWidth(font, shape.pieces.back().text);
    return shape;
}

}  // namespace host::sdl
