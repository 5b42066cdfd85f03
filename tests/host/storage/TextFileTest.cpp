// The platform's two whole-file reads (text assets and the data directory's files) never wait
// on what a name turns out to be and stop at their caps, each error naming the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "host/storage/AtomicFile.h"
#include "host/storage/TextFile.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The cap must be the limit that the read function applies by itself, because the test of
// oversized files derives both its file size and the expected message from it.
struct Reader {
    const char* name;
    std::function<host::Result<std::string>(const fs::path&)> read;
    std::size_t cap;
};

// Each lambda passes just the path, which gives two different functions one signature and leaves
// their limits at the defaults.
const Reader kReaders[] = {
    {"TextFile", [](const fs::path& f) { return host::ReadTextFile(f); }, host::kMaxTextFileBytes},
    {"AtomicFile", [](const fs::path& f) { return host::AtomicFile::Read(f); },
     host::AtomicFile::kDefaultMaxBytes},
};

class FileReads : public testing::TestWithParam<Reader> {
  protected:
    TempDirectory dir_;
    fs::path file_ = dir_ / "asset.json";
};

TEST_P(FileReads, RegularFileIsReadWhole) {
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // closed before the read.
    std::ofstream(file_, std::ios::binary) << "{\"a\": 1}";
    const auto read = GetParam().read(file_);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), "{\"a\": 1}");
}

TEST_P(FileReads, FifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_TRUE(FifoHangGuard::Make(file_));
    // Starts as a failure with its own text. If the lambda never assigned a result, the checks on
    // the message below would fail instead of passing by accident.
    host::Result<std::string> read = host::Result<std::string>::Fail("not run");
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(file_, [&] { read = GetParam().read(file_); }));
    ASSERT_FALSE(read);
    EXPECT_THAT(read.Error(), HasSubstr(file_.string()));
    EXPECT_THAT(read.Error(), HasSubstr("not a regular file"));
}

TEST_P(FileReads, EndlessDeviceBehindALinkIsRefused) {
    // Reading this device never reaches an end, and its reported size gives no warning of that.
    // The check therefore has to look at the type of the link's target.
    fs::create_symlink("/dev/zero", file_);
    const auto read = GetParam().read(file_);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.Error(), HasSubstr(file_.string()));
    EXPECT_THAT(read.Error(), HasSubstr("not a regular file"));
}

TEST_P(FileReads, FileOneByteBeyondTheCapIsRefusedNamingTheCap) {
    // A sparse file: its size is what counts, not blocks on the disk.
    std::ofstream(file_, std::ios::binary).close();
    // One byte over is the smallest size that must be refused, so this catches a comparison that
    // is off by one. Growing the file by resizing avoids writing all those bytes.
    fs::resize_file(file_, GetParam().cap + 1);
    const auto read = GetParam().read(file_);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.Error(), HasSubstr(file_.string()));
    EXPECT_THAT(read.Error(), HasSubstr("too large"));
    EXPECT_THAT(read.Error(), HasSubstr(std::to_string(GetParam().cap) + " bytes"));
}

INSTANTIATE_TEST_SUITE_P(Readers, FileReads, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
