#pragma once

#include <memory>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "room/RoomLayout.h"
#include "screens/UIHelpRoomView.h"

namespace screens {

// The help room's look for a 720 x 1280 screen: the game screen's dark wooden background and
// board (built by RoomLayout when the view joins its scene), along the top of the safe area
// the leave button, the puzzle title and the settings button, and along the bottom two rows:
// restart, puzzle choice and the solution marker above, and previous, play and next below,
// the board's play button moved between the step arrows. Captions follow the chosen language.
struct HelpRoomLayout {
    static constexpr float kBarHeight = 120.0f;
    static constexpr host::Vector2 kBarButtonSize{196.0f, 80.0f};
    static constexpr float kBarFontSize = 28.0f;
    static constexpr host::Vector2 kTitleSize{260.0f, 80.0f};
    static constexpr float kTitleFontSize = 36.0f;
    // The step row: the arrows beside the play button, just above the safe area's bottom.
    static constexpr float kStepBottom = 20.0f;
    static constexpr host::Vector2 kArrowSize{120.0f, 80.0f};
    static constexpr host::Vector2 kPlaySize{300.0f, 80.0f};
    static constexpr float kStepGap = 20.0f;
    static constexpr float kArrowFontSize = 40.0f;
    // The tool row above it, below the board's captured row.
    static constexpr float kToolBottom = 108.0f;
    static constexpr host::Vector2 kToolButtonSize{210.0f, 68.0f};
    static constexpr float kToolGap = 14.0f;
    static constexpr float kToolFontSize = 28.0f;
    static constexpr float kScreenHeight = 1280.0f;

    // Node names below the view: "SafeArea/Bar/LeaveButton", "SafeArea/Steps/NextButton",
    // "SafeArea/Tools/LevelButton"; the play button is "Room/ChessRoom/PlayButton".
    static constexpr std::string_view kRoom = "Room";
    static constexpr std::string_view kSafeArea = "SafeArea";
    static constexpr std::string_view kBar = "Bar";
    static constexpr std::string_view kSteps = "Steps";
    static constexpr std::string_view kTools = "Tools";
    static constexpr std::string_view kLeaveButton = "LeaveButton";
    static constexpr std::string_view kLevelTitle = "LevelTitle";
    static constexpr std::string_view kSettingButton = "SettingButton";
    static constexpr std::string_view kPreviousButton = "PreviousButton";
    static constexpr std::string_view kNextButton = "NextButton";
    static constexpr std::string_view kReloadButton = "ReloadButton";
    static constexpr std::string_view kLevelButton = "LevelButton";
    static constexpr std::string_view kHelpButton = "HelpButton";

    // A detached view named "UIHelpRoomView" holding a UIHelpRoomView with `logCustom`, its
    // buttons bound to the view's handlers.
    static std::unique_ptr<host::Node> Build(const UIHelpRoomView::EventLog& logCustom);
};

}  // namespace screens
