#pragma once

#include "config/LevelStatistics.h"

namespace screens {

// The play statistics a counted game adds to when it ends, kept in the player's settings: the
// games finished, won, and lost since the last win, and the wins in a row of this run.
class InroomStatistics {
  public:
    // One more game finished.
    static void CountFinished();
    // One more game lost since the last win; the run of wins ends.
    static void CountDefeat();
    // One more game won, and one more in a row.
    static void CountVictory();
    // A draw ends the run of wins.
    static void CountDraw();
    // After a victory (and its review decision, which reads them): no defeat since.
    static void ClearDefeats();
    // The record of one game and level: a finished game with its outcome, and how it stands.
    static void CountResult(int game, int level, LevelStatistics::Outcome outcome);
    static LevelRecord RecordOf(int game, int level);
};

}  // namespace screens
