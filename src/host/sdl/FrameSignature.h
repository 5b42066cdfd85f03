#pragma once

#include <cstdint>

#include "host/scene/Scene.h"

namespace host::sdl {

// A 64-bit digest of everything SdlRenderer reads from a scene to draw it: the window's pixel
// size, and for each active node in drawing order its world matrix
// and rectangle, its rectangle mask, and the state of its active and enabled Images (picture,
// draw colour, fitting, slicing, fill) and Texts (every laid-out run with its colour). Two
// frames with the same signature draw the same picture, so the frame loop can skip drawing
// when it has not changed. Computing it costs a walk of the tree, far less than drawing.
class FrameSignature {
  public:
    static std::uint64_t Of(const Scene& scene);
};

}  // namespace host::sdl
