#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace host::sdl {

// A stretch of a segment that SDL_ttf writes in one call, `x` pixels from the segment's start.
struct ShapedPiece {
    std::string text;
    int x = 0;
};

// How one face writes a segment: the pieces to render and the segment's width in pixels, which
// is both its advance and the width of what is drawn for it.
//
// SDL_ttf places the glyphs of a string at the advances of the regular face even when its bold
// style thickens them, so bold glyphs run into the next ones. A bold segment is therefore
// written character by character (a character with its combining marks), each advanced by its
// bold glyph advance and the face's kerning; other segments are written in one piece.
struct SegmentShape {
    std::vector<ShapedPiece> pieces;
    int width = 0;

    // `font` is the face at the size and style it is drawn in; null gives an empty shape.
    static SegmentShape Of(TTF_Font* font, std::string_view utf8, bool bold);
};

}  // namespace host::sdl
