// The debug log's routes: a living Capture takes every message, else the installed sink gets
// it with its level, else it goes nowhere; any thread may log.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/xDebug.h"

namespace {

using Quorin::xDebug;
using Level = xDebug::Level;

// Owns a copy of the text, because the sink is handed a view. The defaulted equality compares
// level and text together, so whole vectors can go into one EXPECT_EQ.
struct Received {
    Level level;
    std::string message;
    bool operator==(const Received&) const = default;
};

// Collects what an installed sink was sent.
struct Collected {
    std::vector<Received> messages;
    // The returned sink holds a pointer to this object, so a Collected has to outlive the
    // Installation using it. The tests declare it first, and the installation is then destroyed
    // first.
    xDebug::LevelSink Sink() {
        return [this](Level level, std::string_view message) {
            messages.push_back({level, std::string(message)});
        };
    }
};

// Ties a log call to the level and the level name it has to produce; the same row drives the sink
// check and the LevelName check.
struct LevelCase {
    void (*log)(std::string_view);
    Level level;
    std::string_view name;
};

const LevelCase kLevels[] = {
    {&xDebug::Log, Level::Info, "INFO"},
    {&xDebug::LogWarning, Level::Warning, "WARNING"},
    {&xDebug::LogError, Level::Error, "ERROR"},
};

TEST(xDebugTest, EachCallReachesTheInstalledSinkWithItsLevel) {
    for (const LevelCase& entry : kLevels) {
        Collected collected;
        {
            // The inner block bounds the installation, so the second message is logged with no
            // sink in place and the expected list holds one entry.
            const xDebug::Installation installed(collected.Sink());
            entry.log("a message");
        }
        entry.log("after the installation ended");
        EXPECT_EQ(collected.messages, (std::vector<Received>{{entry.level, "a message"}}))
            << entry.name;
        EXPECT_EQ(xDebug::LevelName(entry.level), entry.name);
    }
}

TEST(xDebugTest, ACaptureTakesEveryMessageWhileItLives) {
    Collected collected;
    const xDebug::Installation installed(collected.Sink());
    std::vector<std::string> captured;
    {
        // While this lives, the installed sink is bypassed entirely: the error lands in captured
        // and is absent from collected, which receives just the later warning.
        const xDebug::Capture capture([&](std::string_view m) { captured.emplace_back(m); });
        xDebug::LogError("to the capture");
    }
    xDebug::LogWarning("to the installed sink");
    EXPECT_EQ(captured, (std::vector<std::string>{"to the capture"}));
    EXPECT_EQ(collected.messages,
              (std::vector<Received>{{Level::Warning, "to the installed sink"}}));
}

TEST(xDebugTest, ALaterInstallationStandsInForTheEarlierUntilItEnds) {
    Collected first;
    Collected second;
    const xDebug::Installation outer(first.Sink());
    {
        // Nested blocks end installations in reverse order, so the end of inner puts first back in
        // charge and "outer" goes there.
        const xDebug::Installation inner(second.Sink());
        xDebug::Log("inner");
    }
    xDebug::Log("outer");
    EXPECT_EQ(first.messages, (std::vector<Received>{{Level::Info, "outer"}}));
    EXPECT_EQ(second.messages, (std::vector<Received>{{Level::Info, "inner"}}));
}

TEST(xDebugTest, WithoutASinkMessagesGoNowhere) {
    // There is no output to compare here; the test passes if both calls return normally.
    xDebug::Log("nobody listens");
    xDebug::LogError("nobody listens either");
    SUCCEED();
}

// The sink keeps no lock of its own: the log hands it one message at a time.
TEST(xDebugTest, MessagesOfManyThreadsReachTheSinkOneAtATime) {
    // Eight threads with 500 messages each make 4000 calls that append to one plain vector, so
    // overlapping calls could lose or corrupt entries.
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    Collected collected;
    {
        const xDebug::Installation installed(collected.Sink());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < kEach; ++i)
                    xDebug::LogWarning("thread " + std::to_string(t) + " line " +
                                       std::to_string(i));
            });
        }
        // Joining inside the block keeps the sink installed until the last thread has logged;
        // ending the installation earlier could lose messages from the count.
        for (std::thread& thread : threads)
            thread.join();
    }
    ASSERT_EQ(collected.messages.size(), static_cast<std::size_t>(kThreads * kEach));
    // Holds the line number expected next from each thread. Threads may interleave in any way, but
    // the messages of one thread must arrive in the order it logged them.
    std::vector<int> next(kThreads, 0);
    for (const Received& received : collected.messages) {
        const int t = std::stoi(received.message.substr(7));
        EXPECT_EQ(received.message,
                  "thread " + std::to_string(t) + " line " + std::to_string(next[t]++));
    }
}

}  // namespace
