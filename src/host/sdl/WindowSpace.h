#pragma once

#include "host/core/Transform2D.h"
#include "host/scene/Screen.h"

namespace host::sdl {

// The map from world space (logical units, y up) to window pixels (y down) for the screen's
// letterboxed viewport; compose it with a node's world matrix to draw the node.
inline Transform2D WorldToWindow(const Screen& screen) {
    const float scale = screen.Scale();
    const Rect viewport = screen.Viewport();
    return {scale, 0.0f, 0.0f, -scale, viewport.x, viewport.y + Screen::kLogicalHeight * scale};
}

}  // namespace host::sdl
