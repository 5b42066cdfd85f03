#pragma once

#include <memory>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "screens/UIMainScreenView.h"

namespace screens {

// The main menu's look for a 720 x 1280 screen: a dark wooden background covering the screen,
// and inside the safe area the logo at the top, the three game buttons and the puzzle-solutions
// button in a column and the settings, statistics, other-games and share buttons along the bottom.
// Captions follow the chosen language.
struct MainScreenLayout {
    static constexpr host::Vector2 kLogoSize{300.0f, 300.0f};
    static constexpr host::Vector2 kModeButtonSize{460.0f, 118.0f};
    static constexpr host::Vector2 kFooterButtonSize{212.0f, 92.0f};
    static constexpr float kModeFontSize = 44.0f;

    // Node names below the screen, for finding the buttons: "SafeArea/Modes/ClassicButton".
    static constexpr std::string_view kSafeArea = "SafeArea";
    static constexpr std::string_view kModes = "Modes";
    static constexpr std::string_view kFooter = "Footer";
    static constexpr std::string_view kClassicButton = "ClassicButton";
    static constexpr std::string_view kHideButton = "HideButton";
    static constexpr std::string_view kHardButton = "HardButton";
    static constexpr std::string_view kHelpHardButton = "HelpHardButton";
    static constexpr std::string_view kSettingButton = "SettingButton";
    static constexpr std::string_view kOtherGameButton = "OtherGameButton";
    static constexpr std::string_view kShareButton = "ShareButton";
    static constexpr std::string_view kStatisticsButton = "StatisticsButton";
    // The footer's buttons narrow to keep the row within this width.
    static constexpr float kFooterWidth = 680.0f;

    // A detached screen named "UIMainScreenView" holding a UIMainScreenView with `services`,
    // its buttons bound to the screen's handlers.
    static std::unique_ptr<host::Node> Build(const UIMainScreenView::Services& services);
};

}  // namespace screens
