// Temporary files of interrupted writes are removed at the next start; nothing else is: not a
// file of another name, not a link, not a folder, not one a live write holds.
#include "host/storage/AtomicFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using host::AtomicFile;

// The stream is a temporary, so the end of the statement flushes and closes it; the cleanup under
// test then meets a finished file that nobody holds open.
void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(AtomicFileNames, OnlyTheWritesOwnPatternIsTemporary) {
    EXPECT_TRUE(AtomicFile::IsTemporaryName(".xq-write-a1B2c3"));
    // Each name misses by one detail. After the prefix come exactly six letters or digits: abc is
    // too short, abcdefg too long, and ab.def and abc/ef have the right length but a forbidden
    // character.
    for (const char* other :
         {".xq-write-", ".xq-write-abc", ".xq-write-abcdefg", ".xq-write-ab.def", "xq-write-abcdef",
          ".xq-writeXabcdef", "protected.key", "preferences-wal", ".xq-write-abc/ef"}) {
        EXPECT_FALSE(AtomicFile::IsTemporaryName(other)) << other;
    }
}

TEST(AtomicFileStaleWrites, LeftoversAreRemovedAndNothingElse) {
    TempDirectory dir;
    Put(dir / ".xq-write-Ab12Cd", "half a key");
    Put(dir / ".xq-write-000000", "");
    Put(dir / "protected.key", "kept");
    Put(dir / ".xq-write-kept.txt", "kept");
    Put(dir / "target", "link target");
    // The endings linkxx and folder are six letters long, so these two names do match the pattern
    // and just their file type keeps them. The ending kept.txt fails on the name.
    fs::create_symlink("target", dir / ".xq-write-linkxx");
    fs::create_directory(dir / ".xq-write-folder");

    const auto removed = AtomicFile::RemoveStaleWrites(dir.Path());
    ASSERT_TRUE(removed) << removed.Error();
    EXPECT_EQ(removed.Value(), 2u);
    EXPECT_FALSE(fs::exists(dir / ".xq-write-Ab12Cd"));
    EXPECT_FALSE(fs::exists(dir / ".xq-write-000000"));
    for (const char* kept : {"protected.key", ".xq-write-kept.txt", "target", ".xq-write-linkxx",
                             ".xq-write-folder"}) {
        // symlink_status looks at the link itself, so a removed link is noticed even though its
        // target remains.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / kept))) << kept;
    }
    EXPECT_EQ(AtomicFile::RemoveStaleWrites(dir.Path()).Value(), 0u);
}

TEST(AtomicFileStaleWrites, FileALiveWriteHoldsIsKept) {
    TempDirectory dir;
    const fs::path live = dir / ".xq-write-LiveXX";
    Put(live, "being written");
    // What Write does with its temporary file until the rename.
    const int fd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // A flock belongs to the open file description, so it also conflicts with another open of the
    // file in this same process and no second process is needed.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(AtomicFile::RemoveStaleWrites(dir.Path()).Value(), 0u);
    EXPECT_TRUE(fs::exists(live));
    ::close(fd);
    // Closing the descriptor dropped the lock, and the same file now counts as a leftover.
    EXPECT_EQ(AtomicFile::RemoveStaleWrites(dir.Path()).Value(), 1u);
    EXPECT_FALSE(fs::exists(live));
}

TEST(AtomicFileStaleWrites, WritesLeaveNoTemporaryAndCleanUpDoesNotDisturbThem) {
    TempDirectory dir;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(AtomicFile::Write(dir / "file", std::to_string(i)));
        ASSERT_EQ(AtomicFile::RemoveStaleWrites(dir.Path()).Value(), 0u);
    }
    EXPECT_EQ(AtomicFile::Read(dir / "file").Value(), "19");
}

TEST(AtomicFileStaleWrites, MissingDirectoryIsAnErrorNamingIt) {
    TempDirectory dir;
    const auto removed = AtomicFile::RemoveStaleWrites(dir / "missing");
    ASSERT_FALSE(removed);
    EXPECT_THAT(removed.Error(), testing::HasSubstr((dir / "missing").string()));
}

}  // namespace
