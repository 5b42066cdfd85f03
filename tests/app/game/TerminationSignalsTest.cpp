// How termination signals end the game, each in a child process that is then watched: during
// the start-up at once by the signal; in the frame loop the signal is noted for the window to
// close, and a frame that never ends or a second signal ends it at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/game/TerminationSignals.h"
#include "tests/support/ChildProcess.h"

namespace {

using app::game::TerminationSignals;

// What a forked child reported and how it ended.
struct Outcome {
    // Raw wait status, to be read with the WIF macros. It stays empty when the pipe or the fork
    // failed, or when the child had to be killed for hanging, so check for a value before decoding
    // it.
    std::optional<int> status;
    std::string reported;
};

// Runs `body` in a child that starts with the signals at their defaults, then _exit(0)s;
// the child writes what it reports to `report` (a pipe).
Outcome RunChild(const std::function<void(int report)>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Dispositions pass through fork, so a test runner started with SIGHUP ignored, for
        // example, would otherwise change what the body observes.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGALRM})
            ::signal(signal, SIG_DFL);
        // The signal mask is inherited too. A blocked signal would stay pending after raise, and
        // the child would run on as if nothing had been sent.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        body(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Outcome outcome;
    const auto giveUp = std::chrono::steady_clock::now() + ChildProcess::kHangGuard;
    // Polling with WNOHANG instead of a blocking wait lets the parent give up on a hung child.
    // After a failed fork child is -1 and the loop is skipped.
    while (child > 0 && std::chrono::steady_clock::now() < giveUp) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            outcome.status = status;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The kill leaves status empty on purpose: a SIGKILL sent from here must not look like the
    // child's own ending. The blocking waitpid then reaps the child.
    if (!outcome.status && child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    // Reading starts after the child is gone, so its reports have to fit into the pipe's buffer; a
    // body that wrote more would block until the hang guard. The loop ends at end of file, which
    // needs the parent's own write end closed as well.
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.reported.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    return outcome;
}

// Writes straight to the pipe with no user-space buffer, so text reported just before a deadly
// signal still reaches the parent.
void Report(int report, const char* text) {
    const ssize_t ignored = ::write(report, text, std::char_traits<char>::length(text));
    (void)ignored;
}

// True just for a death by this very signal. A normal exit, whatever its code, and an empty status
// both give false.
bool EndedBy(const std::optional<int>& status, int signal) {
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

class DuringTheStartUp : public ::testing::TestWithParam<int> {};

TEST_P(DuringTheStartUp, ASignalEndsTheProgramAtOnceByIt) {
    const int signal = GetParam();
    const Outcome outcome = RunChild([signal](int report) {
        // Without BeginFrameLoop the process still counts as starting up, so raise must not
        // return; "went on;" in the report would show that it did.
        TerminationSignals::Install();
        Report(report, "installed;");
        ::raise(signal);
        Report(report, "went on;");
    });
    EXPECT_TRUE(EndedBy(outcome.status, signal)) << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(outcome.reported, "installed;");
}

// The signal's name becomes the test's suffix, as in ".../SIGTERM". GoogleTest accepts letters,
// digits and underscores there, so a signal that Name renders as "signal N" could not be listed.
INSTANTIATE_TEST_SUITE_P(Signals, DuringTheStartUp, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return TerminationSignals::Name(info.param); });

TEST(TerminationSignalsTest, InTheFrameLoopASignalIsNotedAndEndsTheProgramOnceAllIsClosed) {
    const Outcome outcome = RunChild([](int report) {
        TerminationSignals::Install();
        TerminationSignals::BeginFrameLoop();
        ::raise(SIGTERM);
        // The frame loop sees it and closes the window.
        if (TerminationSignals::Received() == SIGTERM) Report(report, "noted;");
        // "closed;" in the report proves that leaving the loop does not itself end the process.
        // That happens in EndIfReceived, after the window's clean-up had its turn.
        TerminationSignals::EndFrameLoop();
        Report(report, "closed;");
        TerminationSignals::EndIfReceived();
        Report(report, "went on;");
    });
    EXPECT_TRUE(EndedBy(outcome.status, SIGTERM)) << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(outcome.reported, "noted;closed;");
}

TEST(TerminationSignalsTest, AFrameThatNeverEndsIsCutShortAfterTheGrace) {
    const Outcome outcome = RunChild([](int report) {
        TerminationSignals::Install();
        TerminationSignals::BeginFrameLoop();
        ::raise(SIGINT);
        // Being able to report after raise shows the signal was merely noted. The pause sits in a
        // loop because it returns whenever a handler has run.
        Report(report, "noted;");
        // A step that never gives the frame loop a turn.
        for (;;)
            ::pause();
    });
    // The grace has to be shorter than RunChild's hang guard; otherwise the child is killed from
    // outside and the status is empty.
    EXPECT_TRUE(EndedBy(outcome.status, SIGINT)) << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(outcome.reported, "noted;");
}

TEST(TerminationSignalsTest, ASecondSignalEndsTheProgramAtOnce) {
    const Outcome outcome = RunChild([](int report) {
        TerminationSignals::Install();
        TerminationSignals::BeginFrameLoop();
        ::raise(SIGHUP);
        Report(report, "first noted;");
        ::raise(SIGTERM);
        Report(report, "went on;");
    });
    // Two different signals are raised so that the status tells them apart: the second one,
    // SIGTERM, is what ends the process.
    EXPECT_TRUE(EndedBy(outcome.status, SIGTERM)) << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(outcome.reported, "first noted;");
}

TEST(TerminationSignalsTest, AQuitWithoutASignalEndsNormally) {
    const Outcome outcome = RunChild([](int report) {
        TerminationSignals::Install();
        TerminationSignals::BeginFrameLoop();
        TerminationSignals::EndFrameLoop();
        // With nothing noted this call returns, and the body runs on to RunChild's _exit(0).
        TerminationSignals::EndIfReceived();
        Report(report, "ended;");
    });
    ASSERT_TRUE(outcome.status && WIFEXITED(*outcome.status))
        << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(WEXITSTATUS(*outcome.status), 0);
    EXPECT_EQ(outcome.reported, "ended;");
}

TEST(TerminationSignalsTest, ASignalTheParentIgnoresStaysIgnored) {
    const Outcome outcome = RunChild([](int report) {
        ::signal(SIGHUP, SIG_IGN);
        // SIGHUP is set to ignored inside the body, since RunChild has just reset it, and before
        // Install, which must find it ignored and leave it so, as for a program started under
        // nohup.
        TerminationSignals::Install();
        ::raise(SIGHUP);
        Report(report, "went on;");
    });
    ASSERT_TRUE(outcome.status && WIFEXITED(*outcome.status))
        << ChildProcess::Describe(outcome.status);
    EXPECT_EQ(outcome.reported, "went on;");
}

TEST(TerminationSignalsTest, NamesTheSignals) {
    EXPECT_EQ(TerminationSignals::Name(SIGTERM), "SIGTERM");
    EXPECT_EQ(TerminationSignals::Name(SIGINT), "SIGINT");
    EXPECT_EQ(TerminationSignals::Name(SIGHUP), "SIGHUP");
    // The number is formatted at run time because SIGUSR1 differs between platforms.
    EXPECT_EQ(TerminationSignals::Name(SIGUSR1), "signal " + std::to_string(SIGUSR1));
}

}  // namespace
