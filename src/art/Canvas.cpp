#include "art/Canvas.h"

#include <utility>

namespace art {

host::PixelImage Canvas::TakeImage() {
    for (host::PixelImage::Pixel& px : image_.Pixels()) {
        // Opaque and empty pixels read the same either way.
        if (px.a == 255 || px.a == 0) continue;
        const float unpremultiply = 255.0f / static_cast<float>(px.a);
        px.r = ToByte(px.r * unpremultiply);
        px.g = ToByte(px.g * unpremultiply);
        px.b = ToByte(px.b * unpremultiply);
    }
    return std::exchange(image_, host::PixelImage());
}

}  // namespace art
