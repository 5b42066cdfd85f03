#pragma once

#include <memory>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

// The loading overlay: a dimmed screen that blocks taps, a dark panel with a turning piece, a
// row of popping dots (LoadingAnimation) and a message line. Built hidden.
struct LoadingOverlayLayout {
    static constexpr host::Vector2 kPanelSize{440.0f, 340.0f};
    static constexpr int kDotCount = 3;

    // Top node "UILoading" with a UILoadingController (plain message) or a
    // RichUILoadingController (rich message).
    static std::unique_ptr<host::Node> Plain();
    static std::unique_ptr<host::Node> Rich();
};

}  // namespace Quorin::MiniPopup
