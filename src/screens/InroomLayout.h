#pragma once

#include <memory>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "room/RoomLayout.h"
#include "screens/UIInroomView.h"

namespace screens {

// The game screen's look for a 720 x 1280 screen: a dark wooden background, the board in the
// middle (built by RoomLayout when the screen joins its scene), along the top of the safe area
// the leave button, the level title and the settings button, along the bottom the restart,
// level and (hard puzzles only) solution buttons, and over everything the result layer with
// the victory, the defeat and the draw banners. Captions follow the chosen language.
struct InroomLayout {
    static constexpr float kBarHeight = 120.0f;
    static constexpr host::Vector2 kBarButtonSize{196.0f, 80.0f};
    static constexpr float kBarFontSize = 28.0f;
    static constexpr host::Vector2 kTitleSize{260.0f, 80.0f};
    static constexpr host::Vector2 kFooterButtonSize{200.0f, 90.0f};
    static constexpr float kFooterBottom = 60.0f;
    static constexpr float kFooterGap = 24.0f;
    // The footer's row of buttons keeps within this width, its buttons narrowing as needed.
    static constexpr float kFooterWidth = 680.0f;
    static constexpr float kFooterTightGap = 10.0f;
    // The hint level badge: about as wide as the hint button in the full footer, its centre
    // kBadgeDrop below the button's top edge.
    static constexpr host::Vector2 kBadgeSize{96.0f, 46.0f};
    static constexpr float kBadgeDrop = 10.0f;
    static constexpr float kBadgeFontSize = 28.0f;
    static constexpr host::Vector2 kCountsSize{420.0f, 52.0f};
    static constexpr float kCountsFontSize = 26.0f;
    static constexpr float kTitleFontSize = 36.0f;
    // The puzzle's goal, in the strip below the bar.
    static constexpr float kGoalHeight = 72.0f;
    static constexpr float kGoalFontSize = 30.0f;
    // The result plates say who won above the level played. They sit just below the board's
    // checkmate banner at the board centre, so both read top to bottom; the plate keeps the
    // button picture's 3:1 shape so the defeat plate can be drawn whole while it rocks.
    static constexpr host::Vector2 kResultSize{420.0f, 140.0f};
    static constexpr float kResultGap = 20.0f;
    static constexpr float kResultY = room::RoomLayout::kBoardCentreY -
                                      0.5f * room::RoomLayout::kBannerSize.y - kResultGap -
                                      0.5f * kResultSize.y;
    static constexpr float kResultTitleFontSize = 46.0f;
    static constexpr float kResultLevelFontSize = 30.0f;
    // The result's choices in two rows below the counts: play again and the next level or
    // puzzle, then the move list, undo and the statistics.
    static constexpr host::Vector2 kActionSize{280.0f, 80.0f};
    static constexpr host::Vector2 kSmallActionSize{204.0f, 80.0f};
    static constexpr float kActionGap = 14.0f;
    static constexpr float kActionFontSize = 30.0f;
    static constexpr float kActionsPadding = 14.0f;
    static constexpr float kActionsTop =
        kResultY - 0.5f * kResultSize.y - 8.0f - kCountsSize.y - 12.0f;
    // The two rows on a dark plate, the padding around them.
    static constexpr host::Vector2 kActionsSize{
        kFooterWidth, 2.0f * kActionSize.y + kActionGap + 2.0f * kActionsPadding};
    // The victory light turns around the plate, clipped below the checkmate banner.
    static constexpr float kLightSize = 440.0f;
    static constexpr float kLightTop = 0.5f * kResultSize.y + 0.5f * kResultGap;

    // Node names below the screen: "SafeArea/Bar/LeaveButton", "SafeArea/Footer/HelpButton",
    // "GameOver/Victory/Icon/Title", "GameOver/Actions/PlayAgainButton".
    static constexpr std::string_view kRoom = "Room";
    static constexpr std::string_view kSafeArea = "SafeArea";
    static constexpr std::string_view kBar = "Bar";
    static constexpr std::string_view kFooter = "Footer";
    static constexpr std::string_view kLeaveButton = "LeaveButton";
    static constexpr std::string_view kLevelTitle = "LevelTitle";
    static constexpr std::string_view kGoal = "Goal";
    static constexpr std::string_view kSettingButton = "SettingButton";
    static constexpr std::string_view kReloadButton = "ReloadButton";
    static constexpr std::string_view kLevelButton = "LevelButton";
    static constexpr std::string_view kHelpButton = "HelpButton";
    static constexpr std::string_view kMovesButton = "MovesButton";
    static constexpr std::string_view kUndoButton = "UndoButton";
    static constexpr std::string_view kHintButton = "HintButton";
    static constexpr std::string_view kHintLevelBadge = "HintLevel";
    static constexpr std::string_view kCounts = "Counts";
    static constexpr std::string_view kGameOver = "GameOver";
    static constexpr std::string_view kVictory = "Victory";
    static constexpr std::string_view kLose = "Lose";
    static constexpr std::string_view kDraw = "Draw";
    static constexpr std::string_view kLight = "Light";
    static constexpr std::string_view kGlow = "Glow";
    static constexpr std::string_view kIcon = "Icon";
    static constexpr std::string_view kResultActions = "Actions";
    static constexpr std::string_view kPlayAgainButton = "PlayAgainButton";
    static constexpr std::string_view kNextLevelButton = "NextLevelButton";
    static constexpr std::string_view kNextPuzzleButton = "NextPuzzleButton";
    static constexpr std::string_view kReviewButton = "ReviewButton";
    static constexpr std::string_view kResultUndoButton = "UndoButton";
    static constexpr std::string_view kStatisticsButton = "StatisticsButton";

    // A detached screen named "UIInroomView" holding a UIInroomView with `services`, its
    // buttons bound to the screen's handlers.
    static std::unique_ptr<host::Node> Build(const UIInroomView::Services& services);
    // Centres the footer's shown buttons in a row (the help button shows only in hard games).
    static void PlaceFooter(const UIInroomView::Parts& parts);
    // Centres each row of the result's shown choices.
    static void PlaceResultActions(const UIInroomView::Parts& parts);
};

}  // namespace screens
