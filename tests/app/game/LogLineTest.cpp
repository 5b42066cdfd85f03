// A message of the game's log as one line: time, level, the message with its control
// characters escaped, cut when very long.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/game/LogLine.h"

namespace {

using app::game::LogLine;
using Level = Quorin::xDebug::Level;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// 2026-12-25T08:22:49.123Z
const system_clock::time_point kChristmas{milliseconds(1798186969123LL)};

// One message with the whole line expected for it at kChristmas, the line end included. The name
// becomes part of the test's name, so it must be unique and use letters, digits or underscores
// only.
struct LineCase {
    const char* name;
    Level level;
    std::string message;
    std::string expected;
};

// In the expected texts a doubled backslash is a real backslash in the log, so only the last \n
// ends a line. The bytes 0x1b and 0x7f have no short escape and become \x1b and \x7f. An empty
// message still leaves the space after its level.
const LineCase kLines[] = {
    {"Info", Level::Info, "The game starts", "2026-12-25T08:22:49.123Z INFO The game starts\n"},
    {"Warning", Level::Warning, "Sound clip Tap has no sound file",
     "2026-12-25T08:22:49.123Z WARNING Sound clip Tap has no sound file\n"},
    {"Error", Level::Error, "Hard puzzles: bad pack",
     "2026-12-25T08:22:49.123Z ERROR Hard puzzles: bad pack\n"},
    {"NewlinesCannotForgeALine", Level::Error, "first\n2026-12-25T00:00:00.000Z INFO forged",
     "2026-12-25T08:22:49.123Z ERROR first\\n2026-12-25T00:00:00.000Z INFO forged\n"},
    {"OtherControlCharacters", Level::Info, "a\rb\tc\x1b[31md\x7f",
     "2026-12-25T08:22:49.123Z INFO a\\rb\\tc\\x1b[31md\\x7f\n"},
    {"Utf8StaysAsItIs", Level::Info, "Tiếng Việt 象棋",
     "2026-12-25T08:22:49.123Z INFO Tiếng Việt 象棋\n"},
    {"Empty", Level::Warning, "", "2026-12-25T08:22:49.123Z WARNING \n"},
};

class LogLineFormat : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLineFormat, IsOneLineWithTimeLevelAndMessage) {
    const LineCase& line = GetParam();
    EXPECT_EQ(LogLine::Format(kChristmas, line.level, line.message), line.expected);
}

INSTANTIATE_TEST_SUITE_P(Messages, LogLineFormat, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogLineTest, TimestampsAreUtcToTheMillisecond) {
    EXPECT_EQ(LogLine::Timestamp(system_clock::time_point{}), "1970-01-01T00:00:00.000Z");
    // One millisecond before the epoch must round down to second -1 plus 999 ms; rounding towards
    // zero would leave second 0 with -1 ms.
    EXPECT_EQ(LogLine::Timestamp(system_clock::time_point{milliseconds(-1)}),
              "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(LogLine::Timestamp(kChristmas), "2026-12-25T08:22:49.123Z");
}

TEST(LogLineTest, ALongMessageIsCutBetweenCharactersAndSaysHowMuchIsLeftOut) {
    // Time and level do not count towards the limit, which is for the message alone.
    const std::string prefix = "2026-12-25T08:22:49.123Z ERROR ";
    // Exactly the limit: kept whole.
    const std::string atLimit(LogLine::kMaxMessageBytes, 'x');
    EXPECT_EQ(LogLine::Format(kChristmas, Level::Error, atLimit), prefix + atLimit + "\n");
    // One byte short of the limit, then a three-byte character across it: the character goes.
    const std::string across = std::string(LogLine::kMaxMessageBytes - 1, 'x') + "象" + "tail";
    // The three bytes of the character and the four of "tail" make the 7 left out. The note comes
    // on top of the limit.
    EXPECT_EQ(
        LogLine::Format(kChristmas, Level::Error, across),
        prefix + std::string(LogLine::kMaxMessageBytes - 1, 'x') + " [7 more bytes left out]\n");
}

}  // namespace
