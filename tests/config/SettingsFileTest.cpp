// The stored settings on a real store file: they survive the process being killed, a damaged
// file gives a fresh store, and a value of the wrong type reads as the default.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/PreferenceStores.h"
#include "config/StorageManager.h"
#include "host/storage/PreferenceStore.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "screens/UISettingPopup.h"
#include "services/MiniAds.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempDirectory.h"

using Quorin::MiniAds::MiniAds;

namespace {

// Every test starts from its own temporary directory and log, with no store open yet.
// OpenAndInstall puts a store on the file and makes it the one the screen accessors read, so a
// test can prepare the file first and can reopen it later.
class SettingsFileTest : public testing::Test {
  protected:
    // Opens the store file and installs it as the plain store.
    host::PreferenceStore& OpenAndInstall() {
        // emplace destroys any store already held before it builds the new one, so a second call
        // reads the file again rather than values left in memory.
        store_.emplace(file_, log_.Sink());
        PreferenceStores::Install(&*store_, nullptr);
        return *store_;
    }

    // Runs before the members are destroyed, so the installed pointer is cleared while the store
    // it names still exists.
    void TearDown() override { PreferenceStores::Install(nullptr, nullptr); }

    // The member order matters: file_ is built from dir_, and members go in reverse, so the store
    // is destroyed before the log that feeds its sink and before its directory.
    TempDirectory dir_;
    std::filesystem::path file_ = dir_ / "settings.db";
    RecordingLog log_;
    std::optional<host::PreferenceStore> store_;
};

TEST_F(SettingsFileTest, WritesSurviveTheProcessBeingKilledRightAfter) {
    // The parent has not opened the file at this point, so the two processes share only its path,
    // never an open store.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child writes through the accessors and dies without any cleanup.
        host::PreferenceStore store(file_, [](const std::string&) {});
        PreferenceStores::Install(&store, nullptr);
        screens::UIInroomView::SetLEVEL(6);
        screens::UIInroomView::SetTOTAL_PLAY_WIN(12);
        screens::UIInroomView::SetIS_REVIEW(true);
        screens::UISettingPopup::SetVIBRATE_ISON(false);
        screens::UISettingPopup::SetMUSIC_VALUE(0);
        screens::UIMainScreenView::SetLANGUAGE_ID(10);
        // Too large for 32 bits, so a timestamp narrowed on its way to or from the file would not
        // compare equal.
        MiniAds::setTsLastUpdate(1700000000123);
        StorageManager::Save("SolvedPacks", std::vector<int>{0, 2});
        // SIGKILL cannot be caught: no destructor, exit handler or buffer flush runs. A value is
        // found later only if its setter had already handed it to the system.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    // Waiting also guarantees that the child is gone before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    OpenAndInstall();
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 6);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), 12);
    EXPECT_TRUE(screens::UIInroomView::IS_REVIEW());
    EXPECT_FALSE(screens::UISettingPopup::VIBRATE_ISON());
    EXPECT_EQ(screens::UISettingPopup::MUSIC_VALUE(), 0);
    EXPECT_EQ(screens::UIMainScreenView::LANGUAGE_ID(), 10);
    EXPECT_EQ(MiniAds::tsLastUpdate(), 1700000000123);
    EXPECT_EQ(StorageManager::LoadArrayInt("SolvedPacks"), (std::vector<int>{0, 2}));
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(SettingsFileTest, GarbageFileGivesAFreshStoreAndAMessage) {
    // The length is given because the first byte is zero and would end a plain C string at once.
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // store opens.
    std::ofstream(file_, std::ios::binary) << std::string("\x00\xffnot a store\x13\x37", 15);
    OpenAndInstall();
    EXPECT_EQ(log_.Messages().size(), 1u);
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 4);
    EXPECT_EQ(screens::UISettingPopup::SOUND_VALUE(), 4);
    EXPECT_TRUE(screens::UISettingPopup::NOTIFICATION_ISON());

    screens::UIInroomView::SetLEVEL(2);
    // From here until the next install the installed pointer names a destroyed store, so no
    // accessor may be called in between.
    store_.reset();
    OpenAndInstall();
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 2) << "the fresh store is a working file";
}

TEST_F(SettingsFileTest, ValueOfAnotherTypeReadsAsTheDefault) {
    host::PreferenceStore& store = OpenAndInstall();
    store.SetString("UIInroomView_LEVEL", "six");
    store.SetFloat("UISettingPopup_Sound_Value", 2.0f);
    store.SetString("UIMainScreenView_LanguageId", "10");
    store.SetInt("MiniAds_LastGameJson", 3);
    // Even a number that would fit is not widened: an int 5 under this key reads as 0.
    store.SetInt("MiniAds_TsLastUpdate", 5);
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 4);
    EXPECT_EQ(screens::UISettingPopup::SOUND_VALUE(), 4);
    EXPECT_EQ(screens::UIMainScreenView::LANGUAGE_ID(), 42);
    EXPECT_EQ(MiniAds::lastGameJson(), "{ \"Items\": [] }");
    EXPECT_EQ(MiniAds::tsLastUpdate(), 0);
    // A boolean key that exists but does not hold the int 1 reads false.
    store.SetString("UISettingPopup_Notification_IsOn", "1");
    // The wrong type does not act like a missing key here: with no value stored this setting reads
    // true, as the garbage-file test shows.
    EXPECT_FALSE(screens::UISettingPopup::NOTIFICATION_ISON());

    screens::UIInroomView::SetLEVEL(5);
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 5) << "writing replaces the value of the other type";
}

}  // namespace
