// The one whole-file reader: a regular file is read up to its cap; anything else (a FIFO, a
// device, a folder) is refused at once without waiting on it, and every error names the file.
#include "helper/RegularFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/FifoHangGuard.h"

namespace {

namespace fs = std::filesystem;
using Helper::RegularFile;
using Problem = Helper::RegularFile::Problem;
using testing::HasSubstr;

// Gives each test its own temporary folder and deletes it with its contents afterwards, so files
// of the same name in different tests never meet.
class RegularFileTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "xq-regular-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why the pattern is a mutable string
        // and becomes the folder's path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the path.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

    fs::path dir_;
};

TEST_F(RegularFileTest, ReadsAWholeFileUpToItsCap) {
    // The length 16 is given because the text holds a zero byte; without it the string would stop
    // after "text". With the 40000 letters the file has 40016 bytes, and the cap passed below is
    // exactly that, so the cap itself is allowed.
    const std::string bytes = std::string("text\0with a zero", 16) + std::string(40000, 'x');
    const fs::path file = Write("file", bytes);
    const RegularFile::Contents read = RegularFile::Read(file.string(), bytes.size());
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.bytes, bytes);
    // An empty file fits a cap of 0 and is a success, not a missing file.
    EXPECT_TRUE(RegularFile::Read(Write("empty", "").string(), 0).Ok());
}

TEST_F(RegularFileTest, FileBeyondTheCapIsRefusedNamingFileAndCap) {
    const fs::path file = Write("big", std::string(1001, 'x'));
    const RegularFile::Contents read = RegularFile::Read(file.string(), 1000);
    EXPECT_EQ(read.problem, Problem::TooLarge);
    // No partial content comes back with a refusal.
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_THAT(read.error, HasSubstr(file.string()));
    EXPECT_THAT(read.error, HasSubstr("too large"));
    EXPECT_THAT(read.error, HasSubstr("1000 bytes"));
}

struct NotAFileCase {
    const char* name;
    // Puts something other than a regular file at the path.
    void (*place)(const fs::path& at);
    Problem problem;
};

// Links are judged by what they lead to: the one to /dev/zero is NotRegular, and the one whose
// target does not exist is Missing.
const NotAFileCase kNotAFile[] = {
    {"Missing", [](const fs::path&) {}, Problem::Missing},
    {"MissingFolderOnTheWay",
     [](const fs::path& at) { std::ofstream(at.parent_path() / "plain") << "x"; },
     Problem::Missing},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }, Problem::NotRegular},
    {"EndlessDevice", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
     Problem::NotRegular},
    {"DanglingLink", [](const fs::path& at) { fs::create_symlink("nowhere", at); },
     Problem::Missing},
};

// Takes the temporary folder from the fixture and the case from the parameter, so each kind runs
// as its own test in a fresh folder.
class NotAFile : public RegularFileTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsRefusedWithItsProblem) {
    const bool throughPlain = std::string(GetParam().name) == "MissingFolderOnTheWay";
    const fs::path at = throughPlain ? dir_ / "plain" / "file" : dir_ / "file";
    GetParam().place(at);
    const RegularFile::Contents read = RegularFile::Read(at.string(), 1 << 20);
    EXPECT_EQ(read.problem, GetParam().problem) << read.error;
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_THAT(read.error, HasSubstr(at.string()));
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, which binds the name field of every row.
INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegularFileTest, FifoIsRefusedWithoutWaitingForAWriter) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_TRUE(FifoHangGuard::Make(fifo));
    // Declared outside the lambda, which fills it by reference, so the result can be checked after
    // the guarded call.
    RegularFile::Contents read;
    // A plain blocking open of a FIFO for reading waits until some process opens it for writing,
    // and none does here.
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(
        fifo, [&] { read = RegularFile::Read(fifo.string(), 1 << 20); }));
    EXPECT_EQ(read.problem, Problem::NotRegular);
    EXPECT_THAT(read.error, HasSubstr("not a regular file"));
}

// Errors of the system come through the opener seam, so they can be tested as root too.
struct OpenErrorCase {
    const char* name;
    // The errno value that the replaced opener leaves behind.
    int error;
    Problem problem;
};

// Both permission errors map to Denied; the other two, which say nothing about the file's access
// rights, map to Failed.
const OpenErrorCase kOpenErrors[] = {
    {"PermissionDenied", EACCES, Problem::Denied},
    {"NotPermitted", EPERM, Problem::Denied},
    {"InputOutput", EIO, Problem::Failed},
    {"TooManyOpenFiles", EMFILE, Problem::Failed},
};

class OpenError : public RegularFileTest, public testing::WithParamInterface<OpenErrorCase> {};

TEST_P(OpenError, IsReportedAsItsProblem) {
    // The file exists and fits the cap, so the opener is the only source of failure.
    const fs::path file = Write("file", "content");
    errno = 0;
    // GetParam is static, so the opener needs no capture.
    const RegularFile::Contents read = RegularFile::Read(file.string(), 100, [](const char*) {
        // Fails the way open does: errno holds the reason and -1 is returned.
        errno = GetParam().error;
        return -1;
    });
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_THAT(read.error, HasSubstr(file.string()));
    EXPECT_THAT(read.error, HasSubstr("cannot be opened"));
}

INSTANTIATE_TEST_SUITE_P(Errors, OpenError, testing::ValuesIn(kOpenErrors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
