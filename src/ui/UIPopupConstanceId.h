#pragma once

#include <string_view>

namespace Quorin::MiniPopup {

// Ids of the dialogs; each id is the name of its template and of its instances.
struct UIPopupConstanceId {
    // Title, content, close-button flag and optionally the button options.
    static constexpr std::string_view UIMessageBoxPopup = "UIMessageBoxPopup";
    // Title, content and the action of the yes button.
    static constexpr std::string_view UIYesNoMessageBoxPopup = "UIYesNoMessageBoxPopup";
    static constexpr std::string_view UISplashScreenPopup = "UISplashScreenPopup";
    static constexpr std::string_view UISettingPopup = "UISettingPopup";
    // No arguments: close button shown; any one element: hidden (first-run choice).
    static constexpr std::string_view UIChooseLanguagePopup = "UIChooseLanguagePopup";
    static constexpr std::string_view UIChooseChessColorPopup = "UIChooseChessColorPopup";
    static constexpr std::string_view UIOtherGamePopup = "UIOtherGamePopup";
    // The game (int) and the bot level (int) whose statistics open first.
    static constexpr std::string_view UIStatisticsPopup = "UIStatisticsPopup";
};

}  // namespace Quorin::MiniPopup
