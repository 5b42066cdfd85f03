// What each end of a counted game adds to the play statistics in the player's settings.
#include <gtest/gtest.h>

#include <functional>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "screens/InroomStatistics.h"
#include "tests/support/InstalledStores.h"

namespace {

// Field order matters, because the table below fills these by position: {6, 4, 3, 0} reads as 6
// finished, 4 won, 3 lost and a streak of 0.
struct Counters {
    int finished;
    int won;
    int lost;
    int streak;
};

struct StatisticsCase {
    const char* name;
    std::function<void()> count;
    Counters after;
};

// Every case starts from {6, 4, 2, 3}. A defeat gives {6, 4, 3, 0}: the finished count stays at 6
// because CountFinished is what raises it. A draw ends the streak without touching wins or losses.
TEST(InroomStatistics, EachEndCountsOnlyItsOwn) {
    const Counters before{6, 4, 2, 3};
    const StatisticsCase cases[] = {
        {"finished", screens::InroomStatistics::CountFinished, {7, 4, 2, 3}},
        {"defeat", screens::InroomStatistics::CountDefeat, {6, 4, 3, 0}},
        {"victory", screens::InroomStatistics::CountVictory, {6, 5, 2, 4}},
        {"draw", screens::InroomStatistics::CountDraw, {6, 4, 2, 0}},
        {"defeats cleared", screens::InroomStatistics::ClearDefeats, {6, 4, 0, 3}},
    };
    PlayerSettings& settings = PreferenceStores::Player();
    for (const StatisticsCase& c : cases) {
        xqtest::InstalledStores stores;
        settings.SetTotalPlayCount(before.finished);
        settings.SetTotalPlayWin(before.won);
        settings.SetTotalPlayLose(before.lost);
        settings.SetWinStreak(before.streak);
        c.count();
        EXPECT_EQ(settings.TotalPlayCount(), c.after.finished) << c.name;
        EXPECT_EQ(settings.TotalPlayWin(), c.after.won) << c.name;
        EXPECT_EQ(settings.TotalPlayLose(), c.after.lost) << c.name;
        EXPECT_EQ(settings.WinStreak(), c.after.streak) << c.name;
    }
    // The last case leaves a streak of 3 in the settings, so it is zeroed to keep later tests in
    // the process from starting with it.
    settings.SetWinStreak(0);
}

}  // namespace
