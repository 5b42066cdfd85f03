#pragma once

#include "host/core/Transform2D.h"
#include "host/sdl/QuadPainter.h"
#include "host/sdl/TextTextures.h"
#include "host/widgets/Text.h"

namespace host::sdl {

// Draws the laid-out runs of a Text or RichText, each in its colour (Text::RunColor), rendered
// at the pixel size the font size has at the screen's scale.
class TextDrawer {
  public:
    TextDrawer(TextTextures& texts, const QuadPainter& painter)
        : texts_(texts), painter_(painter) {}

    // `toWindow` maps the text node's local space to window pixels; `pixelScale` is the
    // screen's pixels per logical unit.
    void Draw(const Text& text, const Transform2D& toWindow, float pixelScale) const;

  private:
    void Run(const Text& text, const TextRun& run, const Transform2D& toWindow,
             float pixelScale) const;

    TextTextures& texts_;
    const QuadPainter& painter_;
};

}  // namespace host::sdl
