/*
 * Keeps a stack of clip rectangles in window pixels and hands the top one to the renderer after
 * each change. Each entry is already intersected with those below it, so the top alone describes
 * the clip in force.
 */
#include "host/sdl/ClipStack.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {
namespace {

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    // Disjoint spans such as 0..10 and 20..30 give left 20 and right 10; the clamp makes that
    // width 0 rather than -10.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

ClipStack::ClipStack(SDL_Renderer* renderer, const Screen& screen)
    : renderer_(renderer), screen_(screen) {
    clips_.push_back(ToWindow(screen, screen.LogicalRect()));
    Apply();
}

ClipStack::~ClipStack() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void ClipStack::Push(const Rect& worldRect) {
    clips_.push_back(Intersection(clips_.back(), ToWindow(screen_, worldRect)));
    Apply();
}

void ClipStack::Pop() {
    // The viewport entry at the bottom stays, so back() is valid even after an unmatched Pop.
    if (clips_.size() > 1) clips_.pop_back();
    Apply();
}

SDL_Rect ClipStack::ToWindow(const Screen& screen, const Rect& worldRect) {
    // World y grows upwards, so the rectangle's top edge is its maximum y.
    const Vector2 topLeft = screen.LogicalToWindow({worldRect.x, worldRect.y + worldRect.height});
    const Vector2 bottomRight =
        screen.LogicalToWindow({worldRect.x + worldRect.width, worldRect.y});
    // Rounding outwards keeps partly covered pixels: edges at 10.4 and 15.6 become 10 and 16.
    const int left = static_cast<int>(std::floor(topLeft.x));
    const int top = static_cast<int>(std::floor(topLeft.y));
    const int right = static_cast<int>(std::ceil(bottomRight.x));
    const int bottom = static_cast<int>(std::ceil(bottomRight.y));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void ClipStack::Apply() const {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

}  // namespace host::sdl
