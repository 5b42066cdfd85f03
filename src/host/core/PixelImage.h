#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host {

// A plain RGBA8 picture with straight (not premultiplied) alpha. Rows run top to bottom, each
// pixel is four bytes in the order R, G, B, A (SDL_PIXELFORMAT_RGBA32), with no row padding.
class PixelImage {
  public:
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };
    static_assert(sizeof(Pixel) == 4, "pixels are packed RGBA bytes");

    PixelImage() = default;
    // A fully transparent picture; negative sizes count as zero.
    PixelImage(int width, int height)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    // Bytes from one row to the next.
    int Pitch() const { return width_ * 4; }

    // (x, y) must lie inside the picture; (0, 0) is the top-left pixel.
    const Pixel& At(int x, int y) const { return pixels_[Offset(x, y)]; }
    Pixel& At(int x, int y) { return pixels_[Offset(x, y)]; }

    std::span<const Pixel> Pixels() const { return pixels_; }
    std::span<Pixel> Pixels() { return pixels_; }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

  private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace host
