#include "app/game/TerminationSignals.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>

namespace app::game {
namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

// The process's signal state, shared with the handlers.
std::atomic<bool> inFrameLoop{false};
std::atomic<int> received{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

// Ends the program by `signal` with its default action: reset, then raised. Inside a handler
// the signal is blocked, so it strikes as the handler returns. Async-signal-safe.
void EndBy(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

extern "C" void OnTerminationSignal(int signal) {
    int none = 0;
    if (!inFrameLoop.load() || !received.compare_exchange_strong(none, signal)) {
        EndBy(signal);
        return;
    }
    // The frame loop has this long to close the window.
    alarm(TerminationSignals::kGraceSeconds);
}

extern "C" void OnGraceOver(int) {
    const int signal = received.load();
    EndBy(signal != 0 ? signal : SIGTERM);
}

// Every handler blocks the other signals, so they never interrupt one another.
void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int other : kSignals)
        sigaddset(&action.sa_mask, other);
    sigaddset(&action.sa_mask, SIGALRM);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

bool IgnoredByTheParent(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void TerminationSignals::Install() {
    for (const int signal : kSignals) {
        if (!IgnoredByTheParent(signal)) Handle(signal, &OnTerminationSignal);
    }
    Handle(SIGALRM, &OnGraceOver);
}

void TerminationSignals::BeginFrameLoop() {
    inFrameLoop.store(true);
}

void TerminationSignals::EndFrameLoop() {
    inFrameLoop.store(false);
    alarm(0);
}

int TerminationSignals::Received() {
    return received.load();
}

void TerminationSignals::EndIfReceived() {
    if (const int signal = received.load(); signal != 0) EndBy(signal);
}

std::string TerminationSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace app::game
