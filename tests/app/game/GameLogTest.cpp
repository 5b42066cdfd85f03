// The game's log: warnings and errors on the terminal, every level in the size-capped log file
// of the data directory, each a line with time and level; a file that cannot be written leaves
// the terminal only, said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LogFileText.h"
#include "app/game/GameLog.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::game::GameLog;
using Level = Quorin::xDebug::Level;

using logtest::Lines;
using logtest::Read;

// The time and level before the message.
std::string Pattern(const std::string& level, const std::string& message) {
    // The message goes into the pattern unescaped, so callers can pass regex text such as "m+" or
    // "line \d+". A literal message must therefore keep clear of regex metacharacters or escape
    // them.
    return R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )" + level + " " + message;
}

bool Matches(const std::string& line, const std::string& level, const std::string& message) {
    // regex_match has to consume the whole line, so stray text before the time or after the
    // message fails the check, as would two lines run together.
    return std::regex_match(line, std::regex(Pattern(level, message)));
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after each hit, not after its end, so overlapping hits
    // count too: "aa" in "aaa" gives 2.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class GameLogTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, and the next two read this path, so it has to
    // stay first.
    TempDirectory home;
    host::DataDirectory directory{home / "xiangqi"};
    fs::path file = home / "xiangqi" / GameLog::kFileName;
    std::ostringstream terminal;
};

TEST_F(GameLogTest, WarningsAndErrorsOnTheTerminalEveryLevelInTheFile) {
    GameLog log(terminal, directory);
    EXPECT_TRUE(log.WritesFile());
    log.Write(Level::Info, "The game starts");
    log.Write(Level::Warning, "Sound clip Tap has no sound file");
    log.Write(Level::Error, "language file of English: broken");

    // The log is still alive here, so the lines must reach the file as they are written, not when
    // the log is destroyed.
    const std::vector<std::string> inFile = Lines(Read(file));
    ASSERT_EQ(inFile.size(), 3u);
    EXPECT_TRUE(Matches(inFile[0], "INFO", "The game starts")) << inFile[0];
    EXPECT_TRUE(Matches(inFile[1], "WARNING", "Sound clip Tap has no sound file")) << inFile[1];
    EXPECT_TRUE(Matches(inFile[2], "ERROR", "language file of English: broken")) << inFile[2];
    const std::vector<std::string> onTerminal = Lines(terminal.str());
    // The terminal is compared with the file's own lines, times included. A message must be
    // stamped once and that text sent to both outputs; two clock readings could differ by a
    // millisecond.
    EXPECT_EQ(onTerminal, (std::vector<std::string>{inFile[1], inFile[2]}));
}

TEST_F(GameLogTest, TheFileNeverGrowsPastItsCapAndKeepsTwoFiles) {
    GameLog log(terminal, directory);
    const std::string message(200, 'm');
    // About 6.5 MiB of lines through the game's own cap.
    constexpr int kLines = 30000;
    for (int i = 0; i < kLines; ++i) {
        log.Write(Level::Info, std::to_string(i) + " " + message);
        // The first pass (i = 0) already measures the file, so it must exist after one write. The
        // later samples catch a file that exceeds the cap between rotations, which the checks
        // after the loop would miss.
        if (i % 1000 == 0) {
            ASSERT_LE(fs::file_size(file), GameLog::kCapBytes) << i;
        }
    }
    const fs::path rotated = file.string() + ".1";
    EXPECT_LE(fs::file_size(file), GameLog::kCapBytes);
    ASSERT_TRUE(fs::exists(rotated));
    EXPECT_LE(fs::file_size(rotated), GameLog::kCapBytes);
    // A line here is at most 237 bytes: 24 of time, " INFO ", a number of up to five digits, a
    // space, 200 letters and the newline. A file rotated only when the next line does not fit ends
    // less than one line below the cap, so 300 leaves a margin, while a rotation that comes too
    // early fails.
    EXPECT_GT(fs::file_size(rotated), GameLog::kCapBytes - 300);
    // The two entries are the current file and its ".1"; a further rotation has to replace the
    // older file instead of adding a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Root()), fs::directory_iterator()), 2);
    // The newest line is the last of the file.
    EXPECT_TRUE(Matches(Lines(Read(file)).back(), "INFO", std::to_string(kLines - 1) + " m+"));
    // Info lines stay off the terminal, and rotating must not be reported there as a failure
    // either.
    EXPECT_EQ(terminal.str(), "");
}

struct UnwritableCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    // Breaks the data directory before (or, with `later`, after) the log is made.
    std::function<void(const fs::path& home, const fs::path& file)> breakIt;
    bool later;
    // Text that must occur exactly once in the whole terminal output, so it must not also be part
    // of a logged message.
    std::string reason;
};

const UnwritableCase kUnwritable[] = {
    {"DataDirectoryIsAFile",
     [](const fs::path& home, const fs::path&) { std::ofstream(home / "xiangqi") << "x"; }, false,
     "not a directory"},
    {"LogFileIsAFolder", [](const fs::path&, const fs::path& f) { fs::create_directories(f); },
     false, "cannot be opened"},
    {"LogFileReplacedByAFolderWhileRunning",
     [](const fs::path&, const fs::path& f) {
         // The line written before the break has created the file, and a folder cannot be made
         // over it. On POSIX a stream that is already open would go on writing to the removed file
         // without an error, so the log has to notice that its path has changed.
         fs::remove(f);
         fs::create_directories(f);
     },
     true, "cannot be opened"},
};

class GameLogUnwritable : public GameLogTest,
                          public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(GameLogUnwritable, FallsBackToTheTerminalSayingSoOnce) {
    const UnwritableCase& broken = GetParam();
    // The first case writes a file straight into this folder, which an ofstream does not create.
    fs::create_directories(home.Path());
    if (!broken.later) broken.breakIt(home.Path(), file);
    GameLog log(terminal, directory);
    // With `later` set, this line is written while the file still works, so the failure arises in
    // a running log. In the other cases the file is unusable from the start.
    log.Write(Level::Info, "before");
    if (broken.later) broken.breakIt(home.Path(), file);
    for (int i = 0; i < 5; ++i) {
        log.Write(Level::Info, "info " + std::to_string(i));
        log.Write(Level::Error, "error " + std::to_string(i));
    }
    EXPECT_FALSE(log.WritesFile());
    const std::string text = terminal.str();
    EXPECT_EQ(Count(text, "The log cannot be kept in its file"), 1) << text;
    EXPECT_EQ(Count(text, broken.reason), 1) << text;
    EXPECT_NE(text.find(directory.Root().string()), std::string::npos) << text;
    EXPECT_EQ(Count(text, " ERROR error "), 5) << text;
    // The search is case-sensitive, so the level tag "INFO " would not match; only the messages
    // "info 0" to "info 4" would. Losing the file must not send lower levels to the terminal.
    EXPECT_EQ(Count(text, "info "), 0) << text;
}

INSTANTIATE_TEST_SUITE_P(Directory, GameLogUnwritable, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLogTest, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 6;
    constexpr int kEach = 300;
    GameLog log(terminal, directory);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop goes on changing it. The log is shared by
        // reference and outlives the threads, which are joined before the test ends.
        threads.emplace_back([&log, t] {
            for (int i = 0; i < kEach; ++i)
                log.Write(Level::Warning,
                          "thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    // Joining ensures that every line is written before the file is read, and destroying a thread
    // that is still joinable would end the process.
    for (std::thread& thread : threads)
        thread.join();
    const std::vector<std::string> inFile = Lines(Read(file));
    ASSERT_EQ(inFile.size(), static_cast<std::size_t>(kThreads * kEach));
    for (const std::string& line : inFile)
        EXPECT_TRUE(Matches(line, "WARNING", R"(thread \d line \d+)")) << line;
    // The order must match too, not just the set of lines. Writing to the file and to the terminal
    // under separate locks could keep each line whole and still fail here.
    EXPECT_EQ(Lines(terminal.str()), inFile);
}

TEST_F(GameLogTest, ATerminalOnlyLogWritesNoFile) {
    GameLog log(terminal);
    log.Write(Level::Error, "no data directory");
    EXPECT_FALSE(log.WritesFile());
    EXPECT_TRUE(Matches(Lines(terminal.str()).at(0), "ERROR", "no data directory"));
    // The fixture's DataDirectory names this folder as well, so the check also shows that merely
    // constructing one creates nothing on disk.
    EXPECT_FALSE(fs::exists(home / "xiangqi"));
}

}  // namespace
