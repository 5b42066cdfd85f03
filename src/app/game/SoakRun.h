#pragma once

#include <ostream>

#include "app/game/SoakOptions.h"

namespace app::game {

// The soak mode: the real screens on SDL's offscreen driver with the user's data directory,
// frames run as fast as they go, and a scripted player (ScriptedPlayer) playing games against
// the bot from the main menu through taps (GamePilot), taking the forced language choice of
// a first start as it comes, and answering the offer to continue a game kept from an earlier
// run (yes for a kept game of an even number of plies, no for an odd one; a continued game is
// game 1). It writes, on `out`:
//   start language <id> popup <shown|none> played <count> won <count>
//   continue offer <accepted|declined> plies <P>      (only when a game was kept)
//   game <i> <win|lose|draw> plies <P> rss <kB>     (resident memory after the game)
//   stored language <id> played <count> won <count>
//   soak: N games, W won, L lost, D drawn, max rss <kB> kB
// "played" and "won" are the stored counters, at the start and at the end.
class SoakRun {
  public:
    // The exit status: 0 when every game reached a result, else 1 (with the reason on `out`).
    static int Run(const SoakOptions& options, std::ostream& out);
};

}  // namespace app::game
