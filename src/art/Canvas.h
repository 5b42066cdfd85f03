#pragma once

#include <cstdint>
#include <utility>

#include "host/core/Color.h"
#include "host/core/PixelImage.h"

namespace art {

// A picture being drawn, in device pixels. It holds premultiplied RGBA8 while drawing (cheap
// to blend, a quarter of the memory of float pixels) and hands over straight alpha at the end.
class Canvas {
  public:
    Canvas(int width, int height) : image_(width, height) {}
    // A canvas that starts as a copy of another canvas's drawing (see Premultiplied).
    explicit Canvas(host::PixelImage premultiplied) : image_(std::move(premultiplied)) {}

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }

    // Source-over blending of `colour` (straight alpha) covering `coverage` (0 to 1) of the
    // pixel at (x, y), which must lie inside the canvas.
    void Blend(int x, int y, const host::Color& colour, float coverage) {
        const float alpha = colour.a * coverage;
        if (alpha <= 0.0f) return;
        host::PixelImage::Pixel& px = image_.At(x, y);
        const float keep = 1.0f - alpha;
        const float source = alpha * 255.0f;
        px.r = ToByte(colour.r * source + px.r * keep);
        px.g = ToByte(colour.g * source + px.g * keep);
        px.b = ToByte(colour.b * source + px.b * keep);
        px.a = ToByte(source + px.a * keep);
    }

    // The drawing so far, as premultiplied pixels, to start other canvases from.
    const host::PixelImage& Premultiplied() const { return image_; }
    // The finished picture with straight alpha; the canvas is left empty.
    host::PixelImage TakeImage();

  private:
    static uint8_t ToByte(float value) {
        return static_cast<uint8_t>(value >= 255.0f ? 255.0f : value <= 0.0f ? 0.0f : value + 0.5f);
    }

    host::PixelImage image_;
};

}  // namespace art
