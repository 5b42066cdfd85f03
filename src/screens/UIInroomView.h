#pragma once

#include <string>
#include <string_view>

// The game screen. Its stored values: the level and side choices, the play statistics, the
// review flag and the solved marker of each hard puzzle.
class UIInroomView {
  public:
    static constexpr std::string_view kLevelKey = "UIInroomView_LEVEL";
    static constexpr std::string_view kLevelHardKey = "UIInroomView_LEVEL_HARD";
    static constexpr std::string_view kColorKey = "UIInroomView_COLOR";
    static constexpr std::string_view kFirstClassicKey = "UIInroomView_FIRST_CLASSIC";
    static constexpr std::string_view kFirstHideKey = "UIInroomView_FIRST_HIDE";
    static constexpr std::string_view kTotalPlayCountKey = "UIInroomView_TOTAL_PLAY_COUNT";
    static constexpr std::string_view kTotalPlayWinKey = "UIInroomView_TOTAL_PLAY_WIN";
    static constexpr std::string_view kTotalPlayLoseKey = "UIInroomView_TOTAL_PLAY_LOSE";
    static constexpr std::string_view kIsReviewKey = "UIInroomView_IS_REVIEW";
    static constexpr std::string_view kHardModeKeyPrefix = "UIInroomView_HardMode";

    static constexpr int kDefaultLevel = 4;

    // Bot level index of Classic and Hide games.
    static int LEVEL();
    static void SetLEVEL(int level);
    // Id of the current hard puzzle.
    static int LEVEL_HARD();
    static void SetLEVEL_HARD(int id);
    // The player's side: 0 Red, 1 Black.
    static int COLOR();
    static void SetCOLOR(int side);
    // Who moves first: 0 the player, 1 the bot.
    static int FIRST_CLASSIC();
    static void SetFIRST_CLASSIC(int first);
    static int FIRST_HIDE();
    static void SetFIRST_HIDE(int first);
    static int TOTAL_PLAY_COUNT();
    static void SetTOTAL_PLAY_COUNT(int count);
    static int TOTAL_PLAY_WIN();
    static void SetTOTAL_PLAY_WIN(int count);
    // Games lost since the last win.
    static int TOTAL_PLAY_LOSE();
    static void SetTOTAL_PLAY_LOSE(int count);
    // Whether the store-review flow has completed once.
    static bool IS_REVIEW();
    static void SetIS_REVIEW(bool done);

    // The key of a hard puzzle's solved marker: the prefix and the id in plain decimal.
    static std::string HardModeKey(int hardId);
};
