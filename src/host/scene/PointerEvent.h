#pragma once

#include "host/core/Vector2.h"

namespace host {

// One pointer event in world coordinates, queued by Input and routed by PointerRouter.
struct PointerEvent {
    enum class Kind { Down, Up, Move, Leave };
    Kind kind = Kind::Move;
    Vector2 point{};
};

}  // namespace host
