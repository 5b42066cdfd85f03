#pragma once

#include <memory>

#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

// The scrolling notices: a dark strip across the top of the screen with a gold edge (both
// shown only while notices run) and one unwrapped line of rich text that scrolls over them,
// driven by a UIMessageTopFloatController.
struct TopNoticeLayout {
    static constexpr float kStripHeight = 72.0f;
    // Distance of the strip from the top of the screen (below the status bar).
    static constexpr float kTopInset = 96.0f;

    static std::unique_ptr<host::Node> Make();
};

}  // namespace Quorin::MiniPopup
