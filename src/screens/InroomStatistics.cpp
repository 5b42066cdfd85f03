/*
 * Adds finished games to the player's settings and to the per-level records, keeping no state of
 * its own. A total is read, raised by one and written back, and a defeat or a draw puts the win
 * streak back to zero.
 */
#include "screens/InroomStatistics.h"

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"

namespace screens {

void InroomStatistics::CountFinished() {
    PlayerSettings& settings = PreferenceStores::Player();
    settings.SetTotalPlayCount(settings.TotalPlayCount() + 1);
}

void InroomStatistics::CountDefeat() {
    PlayerSettings& settings = PreferenceStores::Player();
    settings.SetTotalPlayLose(settings.TotalPlayLose() + 1);
    settings.SetWinStreak(0);
}

// The defeat count stays as it is here; ClearDefeats zeroes it in a call of its own.
void InroomStatistics::CountVictory() {
    PlayerSettings& settings = PreferenceStores::Player();
    settings.SetTotalPlayWin(settings.TotalPlayWin() + 1);
    settings.SetWinStreak(settings.WinStreak() + 1);
}

void InroomStatistics::CountDraw() {
    PreferenceStores::Player().SetWinStreak(0);
}

void InroomStatistics::ClearDefeats() {
    PreferenceStores::Player().SetTotalPlayLose(0);
}

void InroomStatistics::CountResult(int game, int level, LevelStatistics::Outcome outcome) {
    LevelStatistics(&PreferenceStores::Plain).Count(game, level, outcome);
}

LevelRecord InroomStatistics::RecordOf(int game, int level) {
    return LevelStatistics(&PreferenceStores::Plain).Of(game, level);
}

}  // namespace screens
