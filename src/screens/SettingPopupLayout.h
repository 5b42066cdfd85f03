#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Template.h"
#include "screens/UISettingPopup.h"

namespace screens {

// The settings popup's look: a dimmed screen and a light panel that pops in, with the title
// and the close button on top, five rows of icon, label and switch, a row with the current
// flag and the language button, a row with the Black King of the chosen set and the colour
// button, and the version along the bottom.
//
// Node names (below "UISettingPopup/Panel"): "CloseButton"; "Notification", "Vibrate",
// "Sound", "Music" and "Statistics", each with "Icon/Off", "Icon/On", "Label" and "Switch";
// "Language" with "Flag" and "Button"; "PieceColor" with "Preview" and "Button"; "Version".
struct SettingPopupLayout {
    static constexpr host::Vector2 kPanelSize{664.0f, 900.0f};
    static constexpr host::Vector2 kSwitchSize{180.0f, 76.0f};

    // Named "UISettingPopup"; the popup reports its presses to `logCustom`.
    static host::Template Make(UISettingPopup::EventLog logCustom);
};

}  // namespace screens
