#pragma once

#include <SDL.h>

#include <memory>
#include <ostream>

#include "host/core/Color.h"
#include "host/core/PictureSource.h"
#include "host/core/Transform2D.h"
#include "host/scene/Scene.h"
#include "host/sdl/ClipStack.h"
#include "host/sdl/FontSet.h"
#include "host/sdl/QuadPainter.h"
#include "host/sdl/SpriteTextures.h"
#include "host/sdl/TextTextures.h"

namespace host::sdl {

// Draws a scene's node tree with an SDL renderer, in hierarchy order: active nodes only, a
// node's graphics (Image, Text, RichText; active and enabled ones, in component order) before
// its children, later siblings over earlier ones, each through its world matrix into the
// screen's letterboxed viewport. Rectangle masks clip their descendants. Textures of pictures
// and text runs are cached (bounded) and dropped when the screen's pixel scale changes.
class SdlRenderer {
  public:
    // Images show the pictures of `pictures`, which outlives the renderer; unknown picture
    // names are reported once on `diagnostics`.
    SdlRenderer(SDL_Renderer* renderer, PictureSource& pictures, std::shared_ptr<FontSet> fonts,
                std::ostream& diagnostics);

    // The colour of the letterbox bars and of the screen behind the nodes (black by default).
    void SetClearColor(Color color) { clearColor_ = color; }

    // Clears the output and draws the scene at its screen's current window size (the
    // caller keeps Screen::SetWindowSize up to date and presents).
    void Draw(const Scene& scene);

    // Pixels per logical unit of the last drawn frame.
    float PixelScale() const { return sprites_.Scale(); }
    // Draw calls of the last frame.
    int LastDrawCalls() const { return lastDrawCalls_; }
    SpriteTextures& Sprites() { return sprites_; }
    TextTextures& Texts() { return texts_; }

  private:
    void Prepare(const Screen& screen);
    void DrawNode(const Node& node, const Transform2D& parentWorld, ClipStack& clips);
    void DrawGraphics(const Node& node, const Transform2D& toWindow);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    QuadPainter painter_;
    Transform2D worldToWindow_;
    Color clearColor_ = Color::Black();
    int lastDrawCalls_ = 0;
    bool scaleKnown_ = false;
};

}  // namespace host::sdl
