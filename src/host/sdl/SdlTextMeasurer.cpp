/*
 * Measures text in whole font pixels and converts the results to logical units. The three
 * overrides share one path: PixelSize picks the pixel size, FontSet measures at it, and
 * UnitsPerPixel scales the result back. Only Advance caches its results.
 */
#include "host/sdl/SdlTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/text/TextStyle.h"

namespace host::sdl {

// A zero, negative or NaN scale fails the comparison and becomes 1.
SdlTextMeasurer::SdlTextMeasurer(std::shared_ptr<FontSet> fonts, float pixelScale)
    : fonts_(std::move(fonts)), scale_(pixelScale > 0.0f ? pixelScale : 1.0f) {}

int SdlTextMeasurer::PixelSize(float size, float pixelScale) {
    const float pixels = TextStyle::ClampSize(size) * pixelScale;
    // The floor of 1 also keeps UnitsPerPixel from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

// Divides by the rounded size, not by the scale: if clamping leaves 15 unchanged, scale 1.5 gives
// 22.5, rounded to 23, so 15/23 units per pixel.
float SdlTextMeasurer::UnitsPerPixel(float size) const {
    return TextStyle::ClampSize(size) / static_cast<float>(PixelSize(size, scale_));
}

float SdlTextMeasurer::Advance(std::string_view utf8, float size, bool bold) const {
    if (!fonts_ || fonts_->Empty()) return fallback_.Advance(utf8, size, bold);
    const int pixels = PixelSize(size, scale_);
    auto key = std::make_tuple(std::string(utf8), pixels, bold);
    if (const float* cached = advances_.Find(key)) return *cached;
    int width = 0;
    for (const FontSegment& segment : fonts_->Segments(utf8))
        width += fonts_->Advance(segment, pixels, bold);
    const float advance = static_cast<float>(width) * UnitsPerPixel(size);
    advances_.Put(key, advance);
    return advance;
}

float SdlTextMeasurer::LineHeight(float size) const {
    if (!fonts_ || fonts_->Empty()) return fallback_.LineHeight(size);
    return static_cast<float>(fonts_->LineSkip(PixelSize(size, scale_))) * UnitsPerPixel(size);
}

float SdlTextMeasurer::Ascent(float size) const {
    if (!fonts_ || fonts_->Empty()) return fallback_.Ascent(size);
    return static_cast<float>(fonts_->Ascent(PixelSize(size, scale_))) * UnitsPerPixel(size);
}

}  // namespace host::sdl
