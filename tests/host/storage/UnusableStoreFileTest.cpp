// Store files the game cannot use as they are: one that can only be read is read and left
// untouched while the run's changes stay in memory; one that is not a regular file is never
// handed to SQLite (which would wait on a FIFO) and is moved aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "host/storage/PreferenceStore.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using host::PreferenceStore;
using testing::HasSubstr;
using testing::SizeIs;

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// SQLite's own VFS, except that a main database asked for reading and writing is opened for
// reading only: what SQLite does by itself when the file or its folder may not be written,
// for a user who is not root. Installed as the default VFS while it lives.
class ReadOnlyVfs {
  public:
    ReadOnlyVfs() : base_(sqlite3_vfs_find(nullptr)) {
        wrapper_.vfs = *base_;
        wrapper_.vfs.zName = "xq-read-only";
        wrapper_.vfs.pNext = nullptr;
        wrapper_.vfs.xOpen = &Open;
        wrapper_.base = base_;
        sqlite3_vfs_register(&wrapper_.vfs, 1);
    }
    ~ReadOnlyVfs() {
        sqlite3_vfs_unregister(&wrapper_.vfs);
        sqlite3_vfs_register(base_, 1);
    }
    ReadOnlyVfs(const ReadOnlyVfs&) = delete;
    ReadOnlyVfs& operator=(const ReadOnlyVfs&) = delete;

  private:
    // The VFS first, so SQLite's pointer to it is a pointer to the whole.
    struct Wrapper {
        sqlite3_vfs vfs;
        sqlite3_vfs* base;
    };

    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        sqlite3_vfs* base = reinterpret_cast<Wrapper*>(self)->base;
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READWRITE) != 0) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        return base->xOpen(base, name, file, flags, outFlags);
    }

    sqlite3_vfs* base_;
    Wrapper wrapper_{};
};

class UnusableStoreFileTest : public testing::Test {
  protected:
    PreferenceStore Open() { return PreferenceStore(file_, log_.Sink()); }

    void MakeStore() {
        PreferenceStore store = Open();
        ASSERT_TRUE(store.SetInt("level", 4));
        ASSERT_TRUE(store.SetString("name", "Ambra"));
    }

    int CountAside() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) ++count;
        }
        return count;
    }

    TempDirectory dir_;
    fs::path file_ = dir_ / "prefs.db";
    RecordingLog log_;
};

TEST_F(UnusableStoreFileTest, ReadOnlyFileIsReadAndLeftUntouched) {
    MakeStore();
    ASSERT_FALSE(fs::exists(file_.string() + "-wal"));
    const std::string before = ReadAll(file_);
    {
        const ReadOnlyVfs readOnly;
        PreferenceStore store = Open();
        EXPECT_FALSE(store.IsPersistent());
        ASSERT_THAT(log_.Messages(), SizeIs(1));
        EXPECT_THAT(log_.Messages()[0], HasSubstr(file_.string()));
        EXPECT_THAT(log_.Messages()[0], HasSubstr("read-only"));
        EXPECT_THAT(log_.Messages()[0], HasSubstr("in memory only"));
        EXPECT_EQ(store.GetInt("level"), 4);
        EXPECT_EQ(store.GetString("name"), "Ambra");
        // Changes of the run hold in memory, without a message each.
        EXPECT_TRUE(store.SetInt("level", 5));
        EXPECT_TRUE(store.DeleteKey("name"));
        EXPECT_EQ(store.GetInt("level"), 5);
        EXPECT_FALSE(store.HasKey("name"));
        EXPECT_THAT(log_.Messages(), SizeIs(1));
    }
    EXPECT_EQ(ReadAll(file_), before);
    EXPECT_EQ(CountAside(), 0);
    log_.Clear();
    PreferenceStore writable = Open();
    EXPECT_TRUE(writable.IsPersistent());
    EXPECT_EQ(writable.GetInt("level"), 4);
    EXPECT_EQ(writable.GetString("name"), "Ambra");
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(UnusableStoreFileTest, FileOfMode0444IsReadAndLeftUntouched) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "skipped as root: root writes a file of mode 0444 all the same";
    MakeStore();
    ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
    const std::string before = ReadAll(file_);
    {
        PreferenceStore store = Open();
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("level"), 4);
        EXPECT_TRUE(store.SetInt("level", 5));
        ASSERT_THAT(log_.Messages(), SizeIs(1));
        EXPECT_THAT(log_.Messages()[0], HasSubstr("read-only"));
    }
    EXPECT_EQ(ReadAll(file_), before);
    EXPECT_EQ(CountAside(), 0);
}

TEST_F(UnusableStoreFileTest, FileThatMayNotBeReadIsLeftAlone) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "skipped as root: root reads a file of mode 0000 all the same";
    MakeStore();
    ASSERT_EQ(::chmod(file_.c_str(), 0), 0);
    PreferenceStore store = Open();
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("left as it is"));
    EXPECT_EQ(CountAside(), 0);
}

// Something other than a regular file where SQLite would open the store or its journal.
struct NotAFileCase {
    const char* name;
    const char* suffix;
    bool fifo;
};

class NotAStoreFile : public UnusableStoreFileTest,
                      public testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAStoreFile, IsMovedAsideWithoutWaitingOnIt) {
    if (std::string(GetParam().suffix).empty()) {
        fs::remove(file_);
    } else {
        MakeStore();
    }
    const fs::path odd = file_.string() + GetParam().suffix;
    if (GetParam().fifo) {
        ASSERT_TRUE(FifoHangGuard::Make(odd));
    } else {
        fs::create_symlink("/dev/zero", odd);
    }
    std::optional<PreferenceStore> store;
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(odd, [&] { store.emplace(Open()); }));
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsPersistent());
    ASSERT_THAT(log_.Messages(), SizeIs(1));
    EXPECT_THAT(log_.Messages()[0], HasSubstr(odd.string() + ": not a regular file"));
    EXPECT_THAT(log_.Messages()[0], HasSubstr("moved it to"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
    EXPECT_TRUE(store->SetInt("fresh", 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAStoreFile,
                         testing::Values(NotAFileCase{"StoreIsAFifo", "", true},
                                         NotAFileCase{"StoreIsALinkToADevice", "", false},
                                         NotAFileCase{"LogIsAFifo", "-wal", true},
                                         NotAFileCase{"LogIsALinkToADevice", "-wal", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
