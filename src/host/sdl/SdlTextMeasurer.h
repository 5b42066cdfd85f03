#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "host/sdl/FontSet.h"
#include "host/sdl/LruCache.h"
#include "host/text/FixedTextMeasurer.h"
#include "host/text/TextMeasurer.h"

namespace host::sdl {

// Font metrics from SDL_ttf, so that layout matches what is drawn: sizes are measured in the
// pixels they are drawn at (font size times the screen scale, rounded, as TextTextures renders
// them) and given back in logical units. Without any font it measures as FixedTextMeasurer.
// Advances are cached (bounded).
class SdlTextMeasurer : public TextMeasurer {
  public:
    static constexpr std::size_t kAdvanceCapacity = 4096;

    SdlTextMeasurer(std::shared_ptr<FontSet> fonts, float pixelScale);

    float PixelScale() const { return scale_; }

    float Advance(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;

    // The pixel size a font size is drawn at for a pixel scale (at least 1).
    static int PixelSize(float size, float pixelScale);

  private:
    // Logical units per pixel at a font size.
    float UnitsPerPixel(float size) const;

    std::shared_ptr<FontSet> fonts_;
    float scale_;
    FixedTextMeasurer fallback_;
    mutable LruCache<std::tuple<std::string, int, bool>, float> advances_{kAdvanceCapacity};
};

}  // namespace host::sdl
