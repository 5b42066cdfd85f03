// The game's stores in its data directory: installed while they live, kept across runs, and the
// protected one apart from the plain one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game/GameStores.h"
#include "config/PreferenceStores.h"
#include "host/storage/DataDirectory.h"
#include "tests/support/FifoHangGuard.h"

namespace frameworktest {
namespace {

namespace fs = std::filesystem;

TEST(GameStoresTest, InstalledWhileAliveAndKeptAcrossRuns) {
    const fs::path root = fs::path(::testing::TempDir()) / "xq_game_stores" / "xiangqi";
    // The folder has a fixed name, so whatever an earlier run left would otherwise be read as
    // stored values.
    fs::remove_all(root.parent_path());
    std::string messages;
    const auto log = [&messages](const std::string& line) { messages += line + "\n"; };
    {
        app::game::GameStores stores(host::DataDirectory(root), log);
        // Addresses are compared: the global accessors must hand out these very objects, not
        // others with equal contents.
        EXPECT_EQ(&PreferenceStores::Plain(), &stores.Plain());
        EXPECT_EQ(&PreferenceStores::Protected(), &stores.Protected());
        EXPECT_TRUE(stores.Plain().IsPersistent());
        EXPECT_TRUE(stores.Protected().IsPersistent());
        // Written through the global accessors, as other code would do it, and read back the same
        // way after reopening.
        PreferenceStores::Plain().SetInt("UISettingPopup_Music_Value", 2);
        PreferenceStores::Protected().SetString("OtherConfig", "{}");
    }
    // Leaving the block destroyed the stores, which must also uninstall them; otherwise the
    // accessor would still refer to a destroyed object.
    EXPECT_FALSE(PreferenceStores::Plain().HasKey("UISettingPopup_Music_Value"))
        << "the in-memory store is back";
    EXPECT_TRUE(fs::exists(root / app::game::GameStores::kKeyName));

    // A second object on the same folder plays the next run. The first one is closed by now, so
    // the values can only come from disk.
    app::game::GameStores again(host::DataDirectory(root), log);
    EXPECT_EQ(PreferenceStores::Plain().GetInt("UISettingPopup_Music_Value"), 2);
    EXPECT_EQ(PreferenceStores::Protected().GetString("OtherConfig"), "{}");
    // The key was set in the protected store only and must not show up in the plain one.
    EXPECT_FALSE(PreferenceStores::Plain().HasKey("OtherConfig"));
    EXPECT_TRUE(messages.empty()) << messages;
}

TEST(GameStoresTest, TemporariesOfInterruptedWritesAreRemovedAtStart) {
    const fs::path root = fs::path(::testing::TempDir()) / "xq_game_stores_leftovers" / "xiangqi";
    fs::remove_all(root.parent_path());
    fs::create_directories(root);
    std::ofstream(root / ".xq-write-Ab12Cd", std::ios::binary) << "half a key";
    // A file without the temporary prefix is the control: the clean-up must go by name and leave
    // the rest of the folder alone.
    std::ofstream(root / "notes.txt", std::ios::binary) << "not ours";
    std::string messages;
    const auto log = [&messages](const std::string& line) { messages += line + "\n"; };
    {
        app::game::GameStores stores(host::DataDirectory(root), log);
        EXPECT_TRUE(stores.Protected().IsPersistent());
    }
    EXPECT_FALSE(fs::exists(root / ".xq-write-Ab12Cd"));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
    // The whole text is compared, so the clean-up must be reported once, with a count that leaves
    // out notes.txt, and nothing else may be logged.
    EXPECT_EQ(messages,
              "Removed 1 temporary file(s) left by interrupted writes in " + root.string() + "\n");
    fs::remove_all(root.parent_path());
}

TEST(GameStoresTest, FifoInPlaceOfTheKeyFileDoesNotHoldTheStart) {
    const fs::path root = fs::path(::testing::TempDir()) / "xq_game_stores_fifo" / "xiangqi";
    fs::remove_all(root.parent_path());
    fs::create_directories(root);
    const fs::path keyFile = root / app::game::GameStores::kKeyName;
    // Opening a FIFO for reading normally blocks until a writer opens it, so a plain read of the
    // key file would hang the start.
    ASSERT_TRUE(FifoHangGuard::Make(keyFile));
    std::string messages;
    const auto log = [&messages](const std::string& line) { messages += line + "\n"; };
    bool persistent = false;
    // The stores are built and destroyed inside the guarded call, so the result is carried out
    // through `persistent`.
    EXPECT_TRUE(FifoHangGuard::ReturnsByItself(keyFile, [&] {
        app::game::GameStores stores(host::DataDirectory(root), log);
        persistent = stores.Protected().IsPersistent();
    }));
    EXPECT_TRUE(persistent);
    EXPECT_NE(messages.find("not a regular file"), std::string::npos) << messages;
    // The FIFO must have been replaced by a real key file, not just skipped; that is how the
    // protected store can still be persistent.
    EXPECT_TRUE(fs::is_regular_file(keyFile));
    fs::remove_all(root.parent_path());
}

// A data directory deep below `base` whose path has exactly `length` characters.
fs::path DirectoryOfLength(const fs::path& base, std::size_t length) {
    fs::path path = base;
    // Each round adds 101 characters, a slash and a 100-letter name, as long as the path stays
    // shorter than `length`; the last name fills the rest. With a base of 30 and a length of 450,
    // four rounds reach 434, and a slash and 15 letters make 450. Short names also stay within the
    // usual 255-byte limit of a single name. `length` must exceed the base's own length, or the
    // unsigned subtraction below wraps.
    while (path.string().size() + 101 < length)
        path /= std::string(100, 'd');
    return path / std::string(length - path.string().size() - 1, 'x');
}

// SQLite opens no file of a longer path than its VFS allows: a data directory too long for it is
// named with the limit once, and the player is told that changes cannot be saved, instead of a
// warning of every store at every start.
TEST(GameStoresTest, ADataDirectoryTooLongForSqliteIsNamedWithItsLimit) {
    const fs::path base = fs::path(::testing::TempDir()) / "xq_game_stores_long";
    fs::remove_all(base);
    const std::size_t limit = app::game::GameStores::MaxDirectoryLength();
    // Leaves room for the base folder, so that DirectoryOfLength has something to fill up.
    ASSERT_GT(limit, 400u);
    std::vector<std::string> messages;
    const auto log = [&messages](const std::string& line) { messages.push_back(line); };
    {
        // Exactly at the limit everything must still work, including reopening; one character
        // more, further down, must fail. Together the two pin the limit from both sides.
        const fs::path longest = DirectoryOfLength(base / "a", limit);
        ASSERT_EQ(longest.string().size(), limit);
        {
            app::game::GameStores stores(host::DataDirectory(longest), log);
            EXPECT_TRUE(stores.Plain().IsPersistent());
            EXPECT_TRUE(stores.Protected().IsPersistent());
            EXPECT_TRUE(stores.Plain().SetInt("UIInroomView_TOTAL_PLAY_COUNT", 2));
            EXPECT_FALSE(PreferenceStores::TakeChangesLostNotice());
        }
        // The block above has closed the first stores, so this reads what was really saved under
        // the longest path.
        app::game::GameStores again(host::DataDirectory(longest), log);
        EXPECT_EQ(again.Plain().GetInt("UIInroomView_TOTAL_PLAY_COUNT"), 2);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    const fs::path tooLong = DirectoryOfLength(base / "b", limit + 1);
    app::game::GameStores stores(host::DataDirectory(tooLong), log);
    // Two stores are affected, but the directory is reported once, not once for each store.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(tooLong.string()), std::string::npos);
    EXPECT_NE(messages[0].find("at most " + std::to_string(limit) + " characters"),
              std::string::npos)
        << messages[0];
    EXPECT_TRUE(stores.Plain().LosesChanges());
    EXPECT_TRUE(stores.Protected().LosesChanges());
    // The same flag was false after the working run above, so it is this directory that raised it.
    EXPECT_TRUE(PreferenceStores::TakeChangesLostNotice());
    fs::remove_all(base);
}

}  // namespace
}  // namespace frameworktest
