/*
 * Checks where the application's data directory is looked for, which file names it accepts, and
 * how files are written, read, removed and nested below it. Two tables of cases drive the lookup
 * and the name rule; the lookup takes the environment values as arguments, so those cases leave
 * the real environment alone. The fixture points at a directory two levels below a temporary one,
 * which the first write has to create. Failures are checked by a part of their error text as well
 * as by the failed result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "host/storage/DataDirectory.h"
#include "tests/support/TempDirectory.h"

using host::DataDirectory;
using testing::HasSubstr;

namespace {

struct LocateCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // null when no directory can be found
};

class Locate : public testing::TestWithParam<LocateCase> {};

TEST_P(Locate, FollowsXdgDataHomeThenHome) {
    const LocateCase& c = GetParam();
    const auto located = DataDirectory::Locate(c.xdgDataHome, c.home);
    if (c.expected == nullptr) {
        // The error has to mention HOME, the last place tried, so that a user knows which variable
        // to set.
        EXPECT_FALSE(located);
        EXPECT_THAT(located.Error(), HasSubstr("HOME"));
    } else {
        ASSERT_TRUE(located) << located.Error();
        EXPECT_EQ(located.Value(), c.expected);
    }
}

// A value counts only when it is an absolute path; null, empty and relative ones are passed over
// alike. With data and /home/u the first is relative, so the result comes from HOME as
// /home/u/.local/share/xiangqi. With an absolute first value HOME is not needed at all.
INSTANTIATE_TEST_SUITE_P(
    Environment, Locate,
    testing::Values(LocateCase{"XdgSet", "/data", "/home/u", "/data/xiangqi"},
                    LocateCase{"XdgEmpty", "", "/home/u", "/home/u/.local/share/xiangqi"},
                    LocateCase{"XdgUnset", nullptr, "/home/u", "/home/u/.local/share/xiangqi"},
                    LocateCase{"XdgRelative", "data", "/home/u", "/home/u/.local/share/xiangqi"},
                    LocateCase{"XdgWithoutHome", "/data", nullptr, "/data/xiangqi"},
                    LocateCase{"NothingSet", nullptr, nullptr, nullptr},
                    LocateCase{"BothEmpty", "", "", nullptr},
                    LocateCase{"HomeRelative", nullptr, "home", nullptr}),
    [](const auto& info) { return info.param.name; });

struct NameCase {
    // An owning string keeps its length, so the case with a NUL inside reaches the check as three
    // bytes; a C string would end after the a and pass as a plain name.
    std::string name;
    bool plain;
};

class FileName : public testing::TestWithParam<NameCase> {};

TEST_P(FileName, OnlyPlainNamesAreAccepted) {
    const NameCase& c = GetParam();
    EXPECT_EQ(DataDirectory::IsPlainName(c.name), c.plain);
    TempDirectory dir;
    const DataDirectory data(dir.Path());
    // The write has to come before the read: the directory starts empty, so a plain name can be
    // read back just because this line made the file.
    EXPECT_EQ(static_cast<bool>(data.Write(c.name, "x")), c.plain);
    EXPECT_EQ(static_cast<bool>(data.Read(c.name)), c.plain);
    if (!c.plain) {
        EXPECT_THAT(data.Write(c.name, "x").Error(), HasSubstr("not a plain file name"));
        EXPECT_FALSE(data.Subdirectory(c.name));
    }
}

// The length cases sit on both sides of the limit: 255 bytes pass, 256 do not. Three dots are an
// ordinary name, unlike one or two, which mean the directory itself and its parent.
INSTANTIATE_TEST_SUITE_P(Names, FileName,
                         testing::Values(NameCase{"com.example.game.png", true},
                                         NameCase{".hidden", true}, NameCase{"...", true},
                                         NameCase{std::string(255, 'n'), true}, NameCase{"", false},
                                         NameCase{".", false}, NameCase{"..", false},
                                         NameCase{"a/b", false}, NameCase{"/etc/passwd", false},
                                         NameCase{"../escape", false},
                                         NameCase{std::string("a\0b", 3), false},
                                         NameCase{std::string(256, 'n'), false}));

class DataDirectoryTest : public testing::Test {
  protected:
    // Must stay declared before data_, whose initializer uses it; members are built in declaration
    // order.
    TempDirectory dir_;
    DataDirectory data_{dir_ / "share" / "xiangqi"};
};

TEST_F(DataDirectoryTest, WriteCreatesThePrivateDirectoryAndReplacesWholeFiles) {
    EXPECT_FALSE(data_.Exists("list.json"));
    ASSERT_TRUE(data_.Write("list.json", "first version, longer"));
    struct stat info {};
    ASSERT_EQ(::stat(data_.Root().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type; 0700 gives the owner full access
    // and everyone else none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The new content is 4 bytes against 21 before, so any rest of the old file would show in the
    // comparison. Its last byte is a NUL, which must be kept as data.
    ASSERT_TRUE(data_.Write("list.json", std::string("new\0", 4)));
    const auto read = data_.Read("list.json");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), std::string("new\0", 4));
    EXPECT_TRUE(data_.Exists("list.json"));

    // Only the file itself is left: no temporary files beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data_.Root())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(DataDirectoryTest, ReadFailuresAreClearErrors) {
    const auto missing = data_.Read("missing.png");
    EXPECT_FALSE(missing);
    EXPECT_THAT(missing.Error(), HasSubstr("missing.png"));

    ASSERT_TRUE(data_.Write("big", std::string(1000, 'b')));
    // The limit is inclusive: 1000 bytes are read with a limit of 1000 and refused with 999.
    EXPECT_TRUE(data_.Read("big", 1000));
    const auto tooLarge = data_.Read("big", 999);
    EXPECT_FALSE(tooLarge);
    EXPECT_THAT(tooLarge.Error(), HasSubstr("too large"));

    // create_directory makes a single level, so it relies on the write above having created the
    // data directory.
    ASSERT_TRUE(std::filesystem::create_directory(data_.Root() / "folder"));
    EXPECT_THAT(data_.Read("folder").Error(), HasSubstr("not a regular file"));
    EXPECT_FALSE(data_.Exists("folder"));
}

TEST_F(DataDirectoryTest, SubdirectoryHoldsItsOwnFiles) {
    const auto icons = data_.Subdirectory("com.example.xiangqi");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons.Value().Root(), data_.Root() / "com.example.xiangqi");
    ASSERT_TRUE(icons.Value().Write("com.other.game.png", "\x89PNG"));
    EXPECT_EQ(icons.Value().Read("com.other.game.png").Value(), "\x89PNG");
    EXPECT_FALSE(data_.Exists("com.other.game.png"));

    EXPECT_TRUE(icons.Value().Remove("com.other.game.png"));
    EXPECT_FALSE(icons.Value().Exists("com.other.game.png"));
    // Removing a file that is already gone counts as success, so callers need not check first.
    EXPECT_TRUE(icons.Value().Remove("com.other.game.png"));
}

TEST_F(DataDirectoryTest, WriteThatCannotLandFailsWithoutLeftovers) {
    // The name is taken by a directory, so the finished file cannot be renamed into place.
    ASSERT_TRUE(std::filesystem::create_directories(data_.Root() / "taken" / "inside"));
    const auto written = data_.Write("taken", "bytes");
    EXPECT_FALSE(written);
    EXPECT_THAT(written.Error(), HasSubstr("cannot write"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data_.Root())) {
        ++entries;
    }
    // The iterator does not descend, so the one entry is the directory taken itself; a temporary
    // file left by the failed write would make it two.
    EXPECT_EQ(entries, 1);

    // The data directory itself is a file.
    { std::ofstream(dir_ / "file") << "x"; }
    const DataDirectory blocked(dir_ / "file");
    const auto blockedWrite = blocked.Write("settings", "bytes");
    EXPECT_FALSE(blockedWrite);
    EXPECT_THAT(blockedWrite.Error(), HasSubstr("not a directory"));
}

TEST(DataDirectoryEnvironment, FromEnvironmentEndsInTheApplicationName) {
    const auto data = DataDirectory::FromEnvironment();
    // Reads the real environment, so the test run needs an absolute XDG_DATA_HOME or HOME.
    ASSERT_TRUE(data) << data.Error();
    EXPECT_EQ(data.Value().Root().filename(), "xiangqi");
    EXPECT_TRUE(data.Value().Root().is_absolute());
}

}  // namespace
