#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/sdl/FontFile.h"
#include "host/sdl/LruCache.h"
#include "host/sdl/SegmentShape.h"
#include "host/sdl/TextFontFamilies.h"
#include "host/sdl/TtfSession.h"

typedef struct _TTF_Font TTF_Font;

namespace host::sdl {

// How a face writes bold text: with its own bold face, by thickening its regular glyphs
// (SDL_ttf's synthetic bold), or not at all. Chinese faces are never thickened: their dense
// strokes run into each other, so without a bold face they write bold text as regular.
enum class BoldStyle { Drawn, Synthetic, None };

// A stretch of one line that one face writes.
struct FontSegment {
    std::size_t face = 0;
    std::string text;
};

// The faces texts are written in (TextFontFamilies), opened with SDL_ttf at pixel sizes on
// first use and kept in a bounded cache. Each character goes to the first face that has it
// (face 0 when none has), so one line may mix Latin, Vietnamese and Chinese; bold text is
// written as its face's BoldStyle says. Missing families
// are reported once; with none of them installed the set falls back to fontconfig's plain
// sans-serif face, and with no font at all it is empty (texts are then not drawn).
class FontSet {
  public:
    static constexpr std::size_t kOpenFontCapacity = 48;

    explicit FontSet(const TextFontFamilies& families, std::ostream& diagnostics);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool Empty() const { return faces_.empty(); }
    const std::vector<FontFile>& Faces() const { return faces_; }
    // How the face writes bold text, and the file of its bold face (the regular file when it
    // has none).
    BoldStyle BoldOf(std::size_t face);
    const FontFile* BoldFace(std::size_t face) const;

    // The face at `pixelSize` (at least 1), or null when it cannot be opened. Valid until the
    // next call (the cache may close it).
    TTF_Font* Font(std::size_t face, int pixelSize, bool bold);

    // The text cut where the face changes; spaces stay with the text before them.
    std::vector<FontSegment> Segments(std::string_view utf8);

    // Pixel metrics of face 0 at `pixelSize`: height from baseline to baseline, and from the
    // top of a line to its baseline. 0 for an empty set.
    int LineSkip(int pixelSize);
    int Ascent(int pixelSize);
    // How the segment is written at `pixelSize`, and the width it takes (SegmentShape); empty
    // when its face cannot be opened.
    SegmentShape Shape(const FontSegment& segment, int pixelSize, bool bold);
    // The advance of a segment in pixels: the width of its shape.
    int Advance(const FontSegment& segment, int pixelSize, bool bold);

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontKey = std::tuple<std::size_t, int, bool>;

    void Locate(const TextFontFamilies& families, std::ostream& diagnostics);
    std::size_t FaceFor(char32_t codePoint);

    TtfSession session_;
    std::vector<FontFile> faces_;
    std::vector<std::optional<FontFile>> boldFaces_;
    std::map<std::size_t, BoldStyle> boldStyles_;
    LruCache<FontKey, std::unique_ptr<TTF_Font, FontCloser>> fonts_{kOpenFontCapacity};
    std::map<char32_t, std::size_t> faceOf_;
};

}  // namespace host::sdl
