#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "art/AlphaMask.h"
#include "art/FontFamilies.h"
#include "art/FontRole.h"
#include "host/sdl/FontFile.h"
#include "host/sdl/TtfSession.h"

namespace art {

// The fonts the art writes with: looked up once through fontconfig, opened with SDL_ttf at each
// size on first use and kept open. A missing family is reported once on `diagnostics` and its
// role falls back to the other role's fonts; text no font can show is left out by the callers.
class FontLibrary {
  public:
    explicit FontLibrary(const FontFamilies& families, std::ostream& diagnostics);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // `text` (UTF-8) at an em size of `pixelSize` device pixels, in the first face of `role`
    // that has all its characters; none when no face has them. `bold` thickens the strokes.
    std::optional<AlphaMask> Render(FontRole role, std::string_view text, float pixelSize,
                                    bool bold = false);

    // The faces of `role` in the order they are tried.
    const std::vector<host::sdl::FontFile>& Faces(FontRole role) const;

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontKey = std::tuple<std::string, int, int, bool>;

    TTF_Font* Open(const host::sdl::FontFile& file, int pixelSize, bool bold);
    void ReportMissing(const FontFamilies& families, std::ostream& diagnostics) const;

    host::sdl::TtfSession session_;
    std::vector<host::sdl::FontFile> han_;
    std::vector<host::sdl::FontFile> latin_;
    std::map<FontKey, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace art
