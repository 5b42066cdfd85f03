/*
 * Saves pictures of the help room at the start of a solution, midway in Vietnamese and with the
 * next puzzle offered, checking only that each file is written and not empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "tests/screens/HelpRoomFixture.h"

namespace {

using helproomtest::HelpRoomFixture;

// A help room that draws; the test is skipped where there is no renderer.
class HelpRoomScreenshot : public testing::Test {
  protected:
    HelpRoomFixture fixture{true};

    // Skipping here keeps the test body from running; the fixture member already exists by then.
    void SetUp() override {
        if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();
    }

    void Save(const std::string& name) {
        const std::filesystem::path path = fixture.Driver().SaveScreenshot(name);
        // Stops before file_size, which needs an existing file.
        ASSERT_FALSE(path.empty()) << fixture.Driver().Messages();
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

TEST_F(HelpRoomScreenshot, StartOfTheSolution) {
    fixture.Show(helproomtest::kTwoMoves);
    fixture.Driver().AdvanceSeconds(0.5f);
    Save("help_room_step0_en");
}

TEST_F(HelpRoomScreenshot, MidwayInVietnamese) {
    // Chosen before Show, so the room opens with its texts in that language.
    Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(
        static_cast<int>(Quorin::MiniLocalization::SystemLanguage::Vietnamese));
    fixture.Show(helproomtest::kCapture);
    fixture.Next();
    fixture.Next();
    fixture.Next();
    fixture.Driver().AdvanceSeconds(0.5f);
    Save("help_room_mid_vi");
}

TEST_F(HelpRoomScreenshot, NextPuzzleOffer) {
    fixture.Show(helproomtest::kTwoMoves);
    fixture.Next();
    fixture.Next();
    // Longer than the 2.5 seconds the offer takes to appear.
    fixture.Driver().AdvanceSeconds(3.0f);
    ASSERT_NE(fixture.YesNoBox(), nullptr);
    Save("help_room_offer_en");
}

}  // namespace
