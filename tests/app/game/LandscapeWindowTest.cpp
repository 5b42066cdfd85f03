// The game in a landscape desktop window: the portrait screen is letterboxed in the middle,
// and a player's mouse clicks reach the menu's buttons through the bars' offset.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game/FirstScene.h"
#include "app/game/GameScreens.h"
#include "sound/SoundManager.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class LandscapeWindow : public ::testing::Test {
  protected:
    LandscapeWindow()
        : driver({.width = kWidth, .height = kHeight},
                 Quorin::MiniSound::SoundManager::MixerRouting()) {
        // The clips are registered here because SetUp builds the scene afterwards with this audio.
        for (const std::string& clip : app::game::FirstScene::SoundClips())
            driver.Audio().AddClip(clip, 1.0);
    }

    void SetUp() override {
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string("test-device-0001"); };
        // The callbacks are stubs: the first does nothing and the other two report success, so the
        // test touches nothing outside the game.
        app::game::GameScreens::AddTo(setup, {[] {}, [](std::string_view) { return true; },
                                              [](std::string_view) { return true; }});
        auto built = app::game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
        ASSERT_TRUE(built) << built.Error();
        made = built.Value();
    }

    // The search starts at the named screen because a name such as "OkButton" need not be unique
    // in the whole scene. Null means that either the screen or the node is missing.
    host::Node* InScreen(std::string_view screen, std::string_view name) {
        host::Node* top = driver.Find("Screens/" + std::string(screen));
        return top != nullptr ? top->FindInDescendants(name) : nullptr;
    }
    bool IsShown(std::string_view screen) {
        host::Node* node = driver.Find("Screens/" + std::string(screen));
        return node != nullptr && node->ActiveInHierarchy();
    }
    // A left click at the window point that shows the centre of the node, worked out by hand:
    // the picture is 720 / 1280 pixels a unit, 405 pixels wide from x = 437.5.
    void ClickOn(const host::Node& node) {
        constexpr float kScale = static_cast<float>(kHeight) / 1280.0f;
        constexpr float kLeft = (static_cast<float>(kWidth) - 720.0f * kScale) / 2.0f;
        const host::Vector2 centre = node.WorldRect().Center();
        // The left bar is added after scaling: a centre at x = 360 gives 437.5 + 202.5 = 640, the
        // middle of the window.
        const int x = static_cast<int>(kLeft + centre.x * kScale);
        // Scene y grows upwards and SDL's mouse y downwards, hence the subtraction: a centre at y
        // = 100 lies 56.25 pixels above the bottom edge, which gives row 663.
        const int y = static_cast<int>(static_cast<float>(kHeight) - centre.y * kScale);
        // Press and release are queued together and reach the game in the single frame advanced
        // below.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            // SDL_PushEvent returns 1 only when the event was queued; 0 means that a filter
            // dropped it.
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        driver.AdvanceFrames(1);
    }

    // Declared before the driver, so the stores are in place before it is built and outlast it,
    // since members are destroyed in reverse order.
    xqtest::InstalledStores stores;
    xqtest::HeadlessDriver driver;
    app::game::FirstSceneObjects made;
};

TEST_F(LandscapeWindow, TheMenuIsLetterboxedAndTakesClicks) {
    // Gives the splash time to finish; the language popup is expected only after it.
    driver.AdvanceSeconds(2.5f);
    host::Node* ok = InScreen("UIChooseLanguagePopup", "OkButton");
    ASSERT_NE(ok, nullptr);
    ClickOn(*ok);
    driver.AdvanceSeconds(1.0f);
    // The popup closes only if the click hit its button, so a mapping that ignored the side bars
    // would already fail here.
    EXPECT_FALSE(IsShown("UIChooseLanguagePopup"));
    ASSERT_TRUE(IsShown("UIMainScreenView"));
    EXPECT_FALSE(driver.SaveScreenshot("main_menu_landscape").empty()) << driver.Messages();

    host::Node* classic = InScreen("UIMainScreenView", "ClassicButton");
    ASSERT_NE(classic, nullptr);
    ClickOn(*classic);
    driver.AdvanceSeconds(1.0f);
    EXPECT_TRUE(IsShown("UIInroomView"));
}

}  // namespace
