/*
 * Walks the scene's node tree depth first, passing each node's world matrix down to its children
 * and handing images and texts to their drawers with a local-to-window map. Before the walk, the
 * world-to-window map is refreshed and cached textures are renewed if the pixel scale changed. The
 * sprite cache also holds the current scale, which text drawing and later scale checks read back.
 */
#include "host/sdl/SdlRenderer.h"

#include <utility>

#include "host/scene/Node.h"
#include "host/sdl/ImageDrawer.h"
#include "host/sdl/TextDrawer.h"
#include "host/sdl/WindowSpace.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/Text.h"

namespace host::sdl {
namespace {

bool IsMasking(const Node& node) {
    const RectMask* mask = node.GetComponent<RectMask>();
    return mask != nullptr && mask->Enabled();
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, PictureSource& pictures,
                         std::shared_ptr<FontSet> fonts, std::ostream& diagnostics)
    : renderer_(renderer),
      sprites_(renderer, pictures, diagnostics),
      texts_(renderer, std::move(fonts)),
      painter_(renderer) {}

void SdlRenderer::Draw(const Scene& scene) {
    const Screen& screen = scene.GetScreen();
    Prepare(screen);
    const int callsBefore = painter_.DrawCalls();
    const SDL_Color clear = ToBytes(clearColor_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    {
        ClipStack clips(renderer_, screen);
        const Node& root = scene.Root();
        // DrawNode multiplies in the node's own local matrix, so the walk starts from the matrix
        // above the root, or from a default transform when there is no parent.
        const Transform2D parentWorld =
            root.Parent() != nullptr ? root.Parent()->WorldMatrix() : Transform2D{};
        DrawNode(root, parentWorld, clips);
    }
    // The painter's counter runs on across frames, so the frame's share is the difference: 120
    // before and 135 after gives 15.
    lastDrawCalls_ = painter_.DrawCalls() - callsBefore;
}

void SdlRenderer::Prepare(const Screen& screen) {
    worldToWindow_ = WorldToWindow(screen);
    const float scale = screen.Scale();
    // The flag forces the first frame through, even if the sprite cache's initial scale happens to
    // equal the screen's.
    if (scaleKnown_ && scale == sprites_.Scale()) return;
    // A new pixel scale: pictures and text runs are drawn again at the new size.
    sprites_.SetScale(scale);
    texts_.Clear();
    scaleKnown_ = true;
}

void SdlRenderer::DrawNode(const Node& node, const Transform2D& parentWorld, ClipStack& clips) {
    // An inactive node ends the walk here, so its whole subtree is left out.
    if (!node.ActiveSelf()) return;
    const Transform2D world = parentWorld * node.LocalMatrix();
    // Drawn before the node's own mask is pushed, so that mask clips the children but not this
    // node's graphics.
    DrawGraphics(node, worldToWindow_ * world);
    const bool masking = IsMasking(node);
    if (masking) clips.Push(node.WorldRect());
    // When no visible area is left the subtree is skipped, but the pop below still runs to match
    // the push.
    if (!clips.IsEmpty()) {
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            DrawNode(node.Child(i), world, clips);
    }
    if (masking) clips.Pop();
}

void SdlRenderer::DrawGraphics(const Node& node, const Transform2D& toWindow) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        // Components that are neither images nor texts draw nothing; the casts also accept derived
        // classes.
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            ImageDrawer(sprites_, painter_).Draw(*image, toWindow);
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            TextDrawer(texts_, painter_).Draw(*text, toWindow, sprites_.Scale());
        }
    }
}

}  // namespace host::sdl
