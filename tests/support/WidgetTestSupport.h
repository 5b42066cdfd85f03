#pragma once

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "host/core/Vector2.h"
#include "host/scene/Scene.h"

namespace hosttest {

// The centre of the logical screen, where the widgets of the tests sit.
inline constexpr host::Vector2 kScreenCentre{360.0f, 640.0f};

// Taps at `point`, runs one frame, and returns what the log got meanwhile.
inline std::vector<std::string> TapAndTake(host::Scene& scene, Log& log, host::Vector2 point) {
    scene.GetInput().PushTap(point);
    scene.Frame(0.1f);
    return log.Take();
}

}  // namespace hosttest
