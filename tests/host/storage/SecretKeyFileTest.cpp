// The protected store's key file: one that cannot be read (no permission, an error of the
// system) is reported and kept as it is; one that is not a key file is moved aside. Nothing
// waits on a FIFO.
#include "host/storage/SecretKeyFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/FifoHangGuard.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using host::SecretKeyFile;
using testing::HasSubstr;
using testing::SizeIs;

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

class SecretKeyFileTest : public testing::Test {
  protected:
    // Counts the entries that were renamed out of the key's place. The key file itself lacks the
    // suffix and is not counted.
    int CountAside() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().rfind("protected.key.corrupt-", 0) == 0) ++count;
        }
        return count;
    }

    TempDirectory dir_;
    fs::path keyFile_ = dir_ / "protected.key";
    RecordingLog log_;
};

struct ReadErrorCase {
    const char* name;
    int error;
};

// Joins the fixture's folder and log with the error value, so each error runs in a fresh
// directory.
class UnreadableKeyFile : public SecretKeyFileTest,
                          public testing::WithParamInterface<ReadErrorCase> {};

TEST_P(UnreadableKeyFile, IsReportedOnceAndLeftAsItIs) {
    // The first call finds no file and writes a real key, which gives the later steps known bytes
    // to compare with.
    const auto made = SecretKeyFile::LoadOrCreate(keyFile_, log_.Sink());
    ASSERT_TRUE(made);
    const std::string bytes = ReadAll(keyFile_);
    ASSERT_EQ(bytes.size(), 32u);

    // GetParam is static, so the opener needs no capture.
    const auto key = SecretKeyFile::LoadOrCreate(keyFile_, log_.Sink(), [](const char*) {
        // Behaves like a failing open call: errno holds the reason and -1 is returned. Injecting
        // the error avoids file permissions, which would not stop a test run as root.
        errno = GetParam().error;
        return -1;
    });
    EXPECT_FALSE(key);
    // The log still covers the first call too, so one message in all means that creating the key
    // logged nothing.
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr(keyFile_.string()));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("cannot be read"));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("left as it is"));
    EXPECT_EQ(CountAside(), 0);
    // Equal bytes matter more than an existing file: a new key written here would make everything
    // sealed with the old one unreadable.
    EXPECT_EQ(ReadAll(keyFile_), bytes);

    // Once it can be read again, it is the same key.
    log_.Clear();
    const auto again = SecretKeyFile::LoadOrCreate(keyFile_, log_.Sink());
    ASSERT_TRUE(again);
    // Compares with the key returned at creation, so both the write and the later read must
    // preserve all 32 bytes.
    EXPECT_EQ(again->GetBytes(), made->GetBytes());
    EXPECT_TRUE(log_.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Errors, UnreadableKeyFile,
                         testing::Values(ReadErrorCase{"PermissionDenied", EACCES},
                                         ReadErrorCase{"NotPermitted", EPERM},
                                         ReadErrorCase{"InputOutput", EIO}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecretKeyFileTest, FifoIsMovedAsideWithoutWaitingOnIt) {
    ASSERT_TRUE(FifoHangGuard::Make(keyFile_));
    // Declared outside the lambda so that the result outlives the guarded call and can be checked
    // after it.
    std::optional<host::SecretKey> key;
    // Opening a FIFO for reading normally blocks until a writer appears, so the call runs under
    // the guard instead of hanging the whole test run.
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(
        keyFile_, [&] { key = SecretKeyFile::LoadOrCreate(keyFile_, log_.Sink()); }));
    EXPECT_TRUE(key);
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("not a regular file"));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("made a new key"));
    EXPECT_EQ(CountAside(), 1);
    // The FIFO's path must now hold an ordinary file, or the next start would meet the same
    // obstacle.
    EXPECT_TRUE(fs::is_regular_file(keyFile_));
}

TEST_F(SecretKeyFileTest, FolderInPlaceOfTheKeyIsMovedAside) {
    fs::create_directory(keyFile_);
    // Content makes the folder non-empty, so it cannot simply be removed with rmdir or replaced by
    // renaming a file over it.
    std::ofstream(keyFile_ / "inside") << "kept";
    EXPECT_TRUE(SecretKeyFile::LoadOrCreate(keyFile_, log_.Sink()));
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("not a regular file"));
    EXPECT_EQ(CountAside(), 1);
    EXPECT_EQ(fs::file_size(keyFile_), 32u);
}

}  // namespace
