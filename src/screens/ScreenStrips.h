#pragma once

#include <string_view>

#include "host/scene/Node.h"
#include "host/widgets/Button.h"

namespace screens {

// The pieces the game screens lay their bars and footers out with: a node filling its parent,
// a strip along the top or bottom edge, and placing a button in a strip.
struct ScreenStrips {
    static host::Node& AddFilling(host::Node& parent, std::string_view name);
    // A strip across its parent, `height` high, `offset` in from its top (`top`) or bottom edge.
    static host::Node& AddStrip(host::Node& parent, std::string_view name, float height, bool top,
                                float offset);
    // Places a button in its strip at `anchorX` (0 left, 0.5 centre, 1 right), `x` from there.
    static void Place(host::Button& button, float anchorX, float x);
};

}  // namespace screens
