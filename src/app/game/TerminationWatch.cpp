/*
 * Polls for the signal on each update; the flag is set before the callback runs, so quitting is
 * requested once.
 */
#include "app/game/TerminationWatch.h"

#include "app/game/TerminationSignals.h"
#include "base/xDebug.h"

namespace app::game {

void TerminationWatch::Update() {
    const int signal = TerminationSignals::Received();
    if (signal == 0 || quitting_) return;
    quitting_ = true;
    Quorin::xDebug::Log(TerminationSignals::Name(signal) + " received: closing the window");
    if (quit_) quit_();
}

}  // namespace app::game
