#pragma once

#include <string>

namespace app::game {

// How the game ends on SIGTERM, SIGINT and SIGHUP. Two phases:
// - Start-up (and shut-down): the signal ends the program at once, by that signal, whatever
//   synchronous step (reading assets, building the first scene) is running: nothing is lost,
//   since the stores' writes are durable once acknowledged.
// - The frame loop (BeginFrameLoop to EndFrameLoop): the signal is only noted (Received), and
//   the frame loop closes the window as a quit would. Should no frame end within
//   kGraceSeconds (a step of the splash that runs long, a hang), or a second signal come, the
//   program ends at once by the signal.
// After a window closed on a signal, EndIfReceived ends the program by that same signal once
// everything is closed, so whoever started it sees how it ended.
//
// The handlers only read and write lock-free atomics and call sigaction, raise and alarm,
// which are async-signal-safe. A signal the parent left ignored (nohup's SIGHUP) stays
// ignored. SDL must not install its own handlers (SDL_HINT_NO_SIGNAL_HANDLERS): it would turn
// the signal into a quit event that only the frame loop reads.
class TerminationSignals {
  public:
    static constexpr unsigned kGraceSeconds = 2;

    // Installs the handlers (the start-up phase); once, first thing in main.
    static void Install();
    static void BeginFrameLoop();
    // Back to ending at once; a grace period running is cancelled.
    static void EndFrameLoop();

    // The signal received during the frame loop, or 0.
    static int Received();
    // Ends the program by the received signal (its default action), when there is one.
    static void EndIfReceived();

    // "SIGTERM", "SIGINT", "SIGHUP", else "signal <n>".
    static std::string Name(int signal);
};

}  // namespace app::game
