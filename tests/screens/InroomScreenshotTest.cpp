/*
 * Takes the in-room screen to two known moments, the opening board and a just-won puzzle, and
 * saves a picture of each. Only a non-empty file is checked, not what it shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;

// A game screen that draws; the test is skipped where there is no renderer.
class InroomScreenshot : public testing::Test {
  protected:
    InroomFixture game{true};

    void SetUp() override {
        if (!game.Driver().HasVideo()) GTEST_SKIP() << game.Driver().Messages();
    }

    void Save(const std::string& name) {
        // An empty path means the save failed, so it is asserted before file_size, which throws
        // for a missing file.
        const std::filesystem::path path = game.Driver().SaveScreenshot(name);
        ASSERT_FALSE(path.empty()) << game.Driver().Messages();
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

TEST_F(InroomScreenshot, ClassicAtTheStart) {
    game.Show(UIInroomView::kClassic);
    game.Driver().AdvanceSeconds(0.5f);
    Save("inroom_classic");
}

TEST_F(InroomScreenshot, VictoryBanner) {
    game.Show(UIInroomView::kHard);
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    // Two seconds falls inside the four the victory banner stays up.
    game.Driver().AdvanceSeconds(2.0f);
    ASSERT_TRUE(game.view->IsChieuHet());
    Save("inroom_result_win");
}

}  // namespace
