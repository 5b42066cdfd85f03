#pragma once

#include "host/core/Transform2D.h"
#include "host/sdl/QuadPainter.h"
#include "host/sdl/SpriteTextures.h"
#include "host/widgets/Image.h"

namespace host::sdl {

// Draws an Image: its picture (from the art library, tinted with DrawColor()), fitted when it
// preserves its aspect, nine-sliced when it is a sliced panel, and cut by its fill (a strip or
// a pie); an empty or unknown picture name draws a plain rectangle of the colour.
class ImageDrawer {
  public:
    ImageDrawer(SpriteTextures& sprites, const QuadPainter& painter)
        : sprites_(sprites), painter_(painter) {}

    // `toWindow` maps the image node's local space to window pixels.
    void Draw(const Image& image, const Transform2D& toWindow) const;

  private:
    void Whole(const SpriteTexture* sprite, const Transform2D& toWindow, const Rect& drawn,
               Color color) const;
    void Strip(const Image& image, const SpriteTexture* sprite, const Transform2D& toWindow,
               const Rect& drawn, Color color) const;
    void Pie(const Image& image, const SpriteTexture* sprite, const Transform2D& toWindow,
             const Rect& drawn, Color color) const;
    void Sliced(const SpriteTexture& sprite, const Transform2D& toWindow, const Rect& drawn,
                Color color) const;

    SpriteTextures& sprites_;
    const QuadPainter& painter_;
};

// The texture part covering all of a sprite.
TexturePart WholeTexture(const SpriteTexture& sprite);

}  // namespace host::sdl
