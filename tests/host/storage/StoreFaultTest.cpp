// A store file on a disk that fails (full, failing, mounted read-only, locked by a writer, or in a
// folder that may not be written) is no damaged file: its values are read, it is kept exactly as
// it was, nothing is moved aside, and the store says that the run's changes are not kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/storage/PreferenceStore.h"
#include "host/storage/ProtectedStore.h"
#include "tests/support/FaultVfs.h"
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

// The plain store and the protected one, each on its file in the test's folder.
struct StoreKind {
    const char* name;
    const char* file;
    std::function<std::unique_ptr<PreferenceStore>(const fs::path&, const host::MessageLog&)> open;
};

const std::vector<StoreKind>& StoreKinds() {
    static const std::vector<StoreKind> kinds{
        {"plain", "preferences",
         [](const fs::path& dir, const host::MessageLog& log) {
             return std::make_unique<PreferenceStore>(dir / "preferences", log);
         }},
        {"protected", "protected",
         [](const fs::path& dir, const host::MessageLog& log) {
             return std::make_unique<host::ProtectedStore>(dir / "protected", dir / "protected.key",
                                                           log);
         }},
    };
    return kinds;
}

struct Fault {
    const char* name;
    FaultVfs::Kind kind;
    int code;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class StoreFaultTest : public testing::TestWithParam<Fault> {
  protected:
    std::unique_ptr<PreferenceStore> Open(const StoreKind& kind) {
        return kind.open(dir_.Path(), log_.Sink());
    }

    // A store of the kind holding two values, closed as a run leaves it.
    void MakeStore(const StoreKind& kind) {
        const auto store = Open(kind);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->SetInt("UIInroomView_TOTAL_PLAY_COUNT", 2));
        ASSERT_TRUE(store->SetString("name", "Ambra"));
    }

    int CountAside() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++count;
        return count;
    }

    // The store reopens without a fault, its file holding the values it held before.
    void ExpectKeptAsItWas(const StoreKind& kind) {
        EXPECT_EQ(CountAside(), 0) << kind.name;
        log_.Clear();
        const auto store = Open(kind);
        EXPECT_TRUE(store->IsPersistent()) << kind.name;
        EXPECT_FALSE(store->LosesChanges()) << kind.name;
        EXPECT_EQ(store->GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 2) << kind.name;
        EXPECT_EQ(store->GetString("name"), "Ambra") << kind.name;
        EXPECT_TRUE(log_.Messages().empty()) << kind.name;
    }

    TempDirectory dir_;
    RecordingLog log_;
};

// The fault is there when the store opens: the values are read all the same.
TEST_P(StoreFaultTest, AtTheStartTheValuesAreReadAndTheFileIsKept) {
    for (const StoreKind& kind : StoreKinds()) {
        MakeStore(kind);
        const std::string before = ReadAll(dir_ / kind.file);
        ASSERT_FALSE(before.empty());
        log_.Clear();
        {
            const FaultVfs fault(GetParam().kind, GetParam().code);
            const auto store = Open(kind);
            EXPECT_FALSE(store->IsPersistent()) << kind.name;
            EXPECT_TRUE(store->LosesChanges()) << kind.name;
            EXPECT_EQ(store->GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 2) << kind.name;
            EXPECT_EQ(store->GetString("name"), "Ambra") << kind.name;
            ASSERT_THAT(log_.Messages(), SizeIs(1)) << kind.name;
            EXPECT_THAT(log_.Messages()[0], HasSubstr(store->File().string()));
            EXPECT_THAT(log_.Messages()[0], HasSubstr("cannot be written"));
            EXPECT_THAT(log_.Messages()[0], HasSubstr("in memory only"));
            // The run goes on with its changes in memory.
            EXPECT_TRUE(store->SetInt("UIInroomView_TOTAL_PLAY_COUNT", 3));
            EXPECT_EQ(store->GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 3);
        }
        EXPECT_EQ(ReadAll(dir_ / kind.file), before) << kind.name;
        ExpectKeptAsItWas(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultTest,
    testing::Values(Fault{"DiskFull", FaultVfs::Kind::WritesFail, SQLITE_FULL},
                    Fault{"IoError", FaultVfs::Kind::WritesFail, SQLITE_IOERR_WRITE},
                    Fault{"ReadOnlyDisk", FaultVfs::Kind::WritesFail, SQLITE_READONLY},
                    Fault{"ReadOnlyFolder", FaultVfs::Kind::ReadOnlyFolder, SQLITE_OK}),
    [](const auto& info) { return std::string(info.param.name); });

class StoreWriteFaultTest : public StoreFaultTest {};

// The fault comes during the run: the change is refused, the store says so and the file keeps
// what it held.
TEST_P(StoreWriteFaultTest, DuringTheRunAChangeIsRefusedAndTheFileIsKept) {
    for (const StoreKind& kind : StoreKinds()) {
        MakeStore(kind);
        log_.Clear();
        {
            FaultVfs fault(GetParam().kind, GetParam().code);
            fault.Arm(false);
            const auto store = Open(kind);
            ASSERT_TRUE(store->IsPersistent()) << kind.name;
            fault.Arm(true);
            EXPECT_FALSE(store->SetInt("UIInroomView_TOTAL_PLAY_COUNT", 3)) << kind.name;
            EXPECT_TRUE(store->LosesChanges()) << kind.name;
            EXPECT_EQ(store->GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 2) << kind.name;
            EXPECT_THAT(log_.Messages(), SizeIs(1)) << kind.name;
            fault.Arm(false);
        }
        ExpectKeptAsItWas(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreWriteFaultTest,
                         testing::Values(Fault{"DiskFull", FaultVfs::Kind::WritesFail, SQLITE_FULL},
                                         Fault{"IoError", FaultVfs::Kind::WritesFail,
                                               SQLITE_IOERR_WRITE},
                                         Fault{"Locked", FaultVfs::Kind::LocksBusy, SQLITE_OK}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same with a folder the kernel refuses to write to, for a user who is not root.
TEST(StoreInReadOnlyFolderTest, IsReadAndKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "skipped as root: root writes a folder of mode 0555";
    const TempDirectory dir;
    RecordingLog log;
    {
        PreferenceStore store(dir / "preferences", log.Sink());
        ASSERT_TRUE(store.SetInt("level", 5));
    }
    const std::string before = ReadAll(dir / "preferences");
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    {
        PreferenceStore store(dir / "preferences", log.Sink());
        EXPECT_TRUE(store.LosesChanges());
        EXPECT_EQ(store.GetInt("level"), 5);
    }
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadAll(dir / "preferences"), before);
    EXPECT_THAT(log.Messages(), SizeIs(1));
}

}  // namespace
