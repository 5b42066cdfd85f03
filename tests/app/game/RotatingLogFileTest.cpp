// The log file never grows past its cap: it is rotated to "<file>.1", so there are at most two
// files of whole lines; what cannot be a log file is refused with the file's name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LogFileText.h"
#include "app/game/RotatingLogFile.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::game::RotatingLogFile;

using logtest::Lines;
using logtest::Read;

std::string NumberedLine(int i) {
    return "line " + std::to_string(i) + " " + std::string(static_cast<std::size_t>(i % 37), '.') +
           "\n";
}

// The directory is declared before the path because members are initialised in that order and the
// path is built from it.
class RotatingLogFileTest : public ::testing::Test {
  protected:
    TempDirectory dir;
    fs::path file = dir / "xiangqi.log";
};

TEST_F(RotatingLogFileTest, ManyLinesStayWithinTheCapInTwoFilesOfWholeLines) {
    constexpr std::size_t kCap = 4096;
    constexpr int kLines = 2000;  // about 80 KiB: many rotations
    RotatingLogFile log(file, kCap);
    for (int i = 0; i < kLines; ++i) {
        ASSERT_TRUE(log.Append(NumberedLine(i))) << i;
        // Checked after every line, because a file that was too large for a moment would be hidden
        // by the next rotation.
        ASSERT_LE(fs::file_size(file), kCap) << i;
        if (fs::exists(log.RotatedFile())) {
            ASSERT_LE(fs::file_size(log.RotatedFile()), kCap) << i;
        }
    }
    // Only the two files, and together they hold the newest lines in order, none cut.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"xiangqi.log", "xiangqi.log.1"}));
    // The rotated file is read first since it holds the older lines.
    const std::vector<std::string> kept = Lines(Read(log.RotatedFile()) + Read(file));
    ASSERT_FALSE(kept.empty());
    const int first = kLines - static_cast<int>(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(kept[k] + "\n", NumberedLine(first + static_cast<int>(k))) << k;
    // A rotated file was full: the next line would not have fitted.
    EXPECT_GT(fs::file_size(log.RotatedFile()) + NumberedLine(0).size(), kCap / 2);
}

TEST_F(RotatingLogFileTest, ALineLongerThanTheCapIsCutToIt) {
    RotatingLogFile log(file, 100);
    ASSERT_TRUE(log.Append("short\n"));
    // The 251 bytes do not fit after the 6 already there, so the file is rotated first. The line
    // is then cut to 99 characters, which leaves the last of the 100 bytes for its line end.
    ASSERT_TRUE(log.Append(std::string(250, 'x') + "\n"));
    EXPECT_EQ(Read(log.RotatedFile()), "short\n");
    EXPECT_EQ(Read(file), std::string(99, 'x') + "\n");
}

TEST_F(RotatingLogFileTest, GoesOnWithTheFileOfTheLastRunAndRotatesOneAlreadyTooLarge) {
    {
        // The scope ends the first log before the second opens the same path, as between two runs
        // of the program.
        RotatingLogFile log(file, 1000);
        ASSERT_TRUE(log.Append("last run\n"));
    }
    {
        RotatingLogFile log(file, 1000);
        ASSERT_TRUE(log.Append("this run\n"));
    }
    // The two lines are 18 bytes, far below the cap of 1000, so the second run appends and nothing
    // is rotated.
    EXPECT_EQ(Read(file), "last run\nthis run\n");
    EXPECT_FALSE(fs::exists(dir / "xiangqi.log.1"));

    // Written by a build with a larger cap.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, 'o') << '\n';
    // The 5001 bytes found here are over the cap before anything is written, so the first append
    // moves them away whole. This is how a rotated file can be larger than the current cap.
    RotatingLogFile log(file, 1000);
    ASSERT_TRUE(log.Append("after\n"));
    EXPECT_EQ(Read(file), "after\n");
    EXPECT_EQ(fs::file_size(log.RotatedFile()), 5001u);
}

TEST_F(RotatingLogFileTest, TheFileIsTheOwnersOnly) {
    RotatingLogFile log(file, 1000);
    // Opening alone creates the file, so its mode can be read before any line is written.
    ASSERT_TRUE(log.Open());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// An open descriptor follows a renamed or removed file, so the log has to notice that its path no
// longer leads to the file it was writing. The second line disappears with the removed file, which
// leaves only the third.
TEST_F(RotatingLogFileTest, AFileRenamedOrRemovedBySomeoneElseIsStartedAfresh) {
    RotatingLogFile log(file, 1000);
    ASSERT_TRUE(log.Append("one\n"));
    fs::rename(file, dir / "moved.log");
    ASSERT_TRUE(log.Append("two\n"));
    fs::remove(file);
    ASSERT_TRUE(log.Append("three\n"));
    EXPECT_EQ(Read(dir / "moved.log"), "one\n");
    EXPECT_EQ(Read(file), "three\n");
}

// The function puts an obstacle at the log's path, whose folder already exists, and the problem is
// a part of the error text expected.
struct RefusedCase {
    const char* name;
    std::function<void(const fs::path& file)> putInPlace;
    std::string problem;
};

// The link's target does not exist, so an open that followed the link would create it. A plain
// blocking open of the fifo for writing would wait for a reader and hang the test.
const RefusedCase kRefused[] = {
    {"Directory", [](const fs::path& f) { fs::create_directory(f); }, "cannot be opened"},
    {"SymbolicLink", [](const fs::path& f) { fs::create_symlink(f.string() + ".target", f); },
     "cannot be opened"},
    {"Fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "cannot be opened"},
    {"MissingFolder", [](const fs::path& f) { fs::remove_all(f.parent_path()); },
     "cannot be opened"},
};

class RotatingLogFileRefuses : public RotatingLogFileTest,
                               public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RotatingLogFileRefuses, WhatCannotBeALogFileNamingItAndTheReason) {
    const fs::path where = dir / "sub" / "xiangqi.log";
    // The log gets a folder of its own, so that the missing folder case can delete the parent and
    // leave the temporary directory in place.
    fs::create_directory(dir / "sub");
    GetParam().putInPlace(where);
    RotatingLogFile log(where, 1000);
    // The constructor returns no status, so the refusal is seen at the first append.
    const host::Status appended = log.Append("line\n");
    ASSERT_FALSE(appended);
    EXPECT_NE(appended.Error().find(where.string()), std::string::npos) << appended.Error();
    EXPECT_NE(appended.Error().find(GetParam().problem), std::string::npos) << appended.Error();
    // Matters for the symbolic link: the refusal must not have created the file it points to.
    EXPECT_FALSE(fs::exists(where.string() + ".target"));
}

INSTANTIATE_TEST_SUITE_P(InItsPlace, RotatingLogFileRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotatingLogFileTest, ARotationThatCannotBeDoneIsAnErrorAndTheCapHolds) {
    RotatingLogFile log(file, 100);
    ASSERT_TRUE(log.Append(std::string(80, 'a') + "\n"));
    // A folder with content where the old file should go.
    fs::create_directories(dir / "xiangqi.log.1" / "inside");
    // With 81 bytes there, 41 more would make 122, over the cap of 100, so a rotation is needed. A
    // file cannot be renamed over a directory, so it fails.
    const host::Status appended = log.Append(std::string(40, 'b') + "\n");
    ASSERT_FALSE(appended);
    EXPECT_NE(appended.Error().find("cannot be moved to xiangqi.log.1"), std::string::npos)
        << appended.Error();
    // Still the first line alone: the second is given up rather than written past the cap.
    EXPECT_EQ(fs::file_size(file), 81u);
}

}  // namespace
