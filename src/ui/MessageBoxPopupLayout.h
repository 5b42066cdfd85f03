#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Template.h"

namespace Quorin::MiniPopup {

// The message box: a dimmed screen, a light panel that pops in (ScaleShowEffect) with the
// title on top, the close button in its upper right corner, the wrapped body, and a row of
// action buttons along the bottom holding one button.
struct MessageBoxPopupLayout {
    static constexpr host::Vector2 kPanelSize{640.0f, 640.0f};

    // Named "UIMessageBoxPopup": plain texts (UIMessageBoxPopup), or rich texts
    // (RichUIMessageBoxPopup).
    static host::Template Plain();
    static host::Template Rich();
};

}  // namespace Quorin::MiniPopup
