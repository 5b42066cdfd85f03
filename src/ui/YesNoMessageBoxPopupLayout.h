#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Template.h"

namespace Quorin::MiniPopup {

// The confirmation: a dimmed screen and a light panel that pops in (ScaleShowEffect) with the
// title, the wrapped body, and a no (cancel) and a yes (agree) button side by side; the button
// captions follow the chosen language.
struct YesNoMessageBoxPopupLayout {
    static constexpr host::Vector2 kPanelSize{640.0f, 560.0f};

    // Named "UIYesNoMessageBoxPopup".
    static host::Template Make();
};

}  // namespace Quorin::MiniPopup
