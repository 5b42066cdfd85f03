// The SDL host as the game runs it, on the offscreen video driver: events reach the scene,
// the screen follows the window, texts measure with the real fonts, the loop ends on quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Scene.h"
#include "host/sdl/Desktop.h"
#include "host/sdl/SdlTextMeasurer.h"
#include "host/text/TextLayoutService.h"
#include "host/widgets/Button.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

// Remembers whether the back key went down in any frame.
class BackKeyProbe : public host::Component {
  public:
    // Stays true once set, so the test can look after the frame in which the key arrived.
    bool seen = false;

  protected:
    void Update() override { seen = seen || GetScene().GetInput().BackKeyWentDown(); }
};

// SDL copies the event into its queue, so a local one will do. A return of 1 means queued; 0 means
// an event filter dropped it.
void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Builds a left-button event at a window pixel, with y counted down from the top.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

class SdlAppTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use an app
    // without video.
    void SetUp() override { ASSERT_TRUE(driver.HasVideo()) << driver.Messages(); }

    // Dereferences the driver's pointer, so call it only after SetUp has passed.
    host::sdl::SdlApp& App() { return *driver.App(); }

    // A member of the fixture, so each test gets a fresh driver and leaves no scene state to the
    // next.
    xqtest::HeadlessDriver driver;
};

TEST_F(SdlAppTest, QuitEventEndsTheLoop) {
    EXPECT_FALSE(App().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The quit event must already be queued here, as the loop would otherwise have nothing to end
    // it.
    App().Run();  // one frame, then the quit is seen
    EXPECT_TRUE(App().QuitRequested());
    EXPECT_GE(driver.Scene().GetClock().FrameCount(), 1);
}

TEST_F(SdlAppTest, EscapeReachesTheSceneAsTheBackKey) {
    auto& probe = driver.Scene().Root().AddComponent<BackKeyProbe>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    driver.AdvanceFrames(1);
    EXPECT_TRUE(probe.seen);
}

TEST_F(SdlAppTest, MouseClickOnAButtonCallsItsHandler) {
    auto& image = sdltest::AddImage(driver.Scene().Root(), "Button", sdltest::RootLocal({200, 300}),
                                    {120, 60}, {1, 1, 1});
    // Captured by reference in the handler below, so it counts calls across the frames that
    // follow.
    int clicks = 0;
    image.GetNode().AddComponent<host::Button>().Clicked().Add([&clicks] { ++clicks; });
    driver.AdvanceFrames(1);
    // World (200, 300) is window pixel (200, 980) in a 720 x 1280 window.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 980));
    // The release is 2 pixels off the press but still on the button, which covers window x 140 to
    // 260 and y 950 to 1010. Such a small slip must still count as a click.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 202, 978));
    driver.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 980));
    Push(MouseButton(SDL_MOUSEBUTTONUP, 400, 980));
    driver.AdvanceFrames(1);
    EXPECT_EQ(clicks, 1) << "a click beside the button misses it";
}

TEST_F(SdlAppTest, ScreenAndTextMetricsFollowTheWindow) {
    const auto* layout = driver.Scene().GetSystem<host::TextLayoutService>();
    ASSERT_NE(layout, nullptr);
    // The cast gives null if the service holds some other kind of measurer, so it also proves
    // which one is in use.
    const auto* measurer = dynamic_cast<const host::sdl::SdlTextMeasurer*>(&layout->Measurer());
    ASSERT_NE(measurer, nullptr) << "texts measure with the real fonts";
    EXPECT_FLOAT_EQ(measurer->PixelScale(), 1.0f);
    EXPECT_EQ(driver.Scene().GetScreen().WindowWidth(), 720);

    SDL_SetWindowSize(App().Window().Window(), 360, 640);
    driver.AdvanceFrames(1);
    EXPECT_EQ(driver.Scene().GetScreen().WindowWidth(), 360);
    EXPECT_EQ(driver.Scene().GetScreen().WindowHeight(), 640);
    // Fetched again rather than reusing the earlier pointer, since the resize may have replaced
    // the measurer.
    measurer = dynamic_cast<const host::sdl::SdlTextMeasurer*>(&layout->Measurer());
    ASSERT_NE(measurer, nullptr);
    // Half the width and half the height of 720 x 1280 give a scale of 0.5 either way.
    EXPECT_FLOAT_EQ(measurer->PixelScale(), 0.5f);
}

TEST_F(SdlAppTest, ScreenSaverIsOffWhileTheAppRuns) {
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
}

TEST_F(SdlAppTest, HeadlessSoundIsSilentOnTheSceneClock) {
    host::SilentAudio& audio = driver.Audio();
    // Compares addresses: the clip added below must go to the very object the app plays through.
    EXPECT_EQ(&audio, &App().GetAudio());
    audio.AddClip("Tap", 0.5);
    ASSERT_TRUE(audio.PlaySound("Tap"));
    // Scene time, not real time, moves the sound on. At 0.25 s the 0.5 s clip is still playing;
    // after the next step, at 0.75 s, it has ended.
    driver.AdvanceSeconds(0.25f);
    EXPECT_TRUE(audio.IsSoundPlaying(0));
    driver.AdvanceSeconds(0.5f);
    EXPECT_FALSE(audio.IsSoundPlaying(0));
}

TEST_F(SdlAppTest, ClipboardKeepsUnicodeText) {
    // Mixes accented Latin letters, Chinese characters and full-width punctuation, which take two
    // or three bytes in UTF-8.
    const std::string text = "Đến lượt bạn! 轮到你了！";
    ASSERT_TRUE(host::sdl::Desktop::SetClipboardText(text));
    EXPECT_EQ(host::sdl::Desktop::ClipboardText(), text);
    EXPECT_FALSE(host::sdl::Desktop::OpenUrl(""));
}

TEST(DesktopTest, EmptyXdgDataHomeCountsAsUnset) {
    const char* oldXdg = SDL_getenv("XDG_DATA_HOME");
    const char* oldHome = SDL_getenv("HOME");
    // Copied into strings at once, because changing the environment can invalidate the pointers
    // just read.
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    SDL_setenv("XDG_DATA_HOME", "", 1);
    SDL_setenv("HOME", "/home/player", 1);
    const auto folder = host::sdl::Desktop::DataFolder();
    SDL_setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    // Setting a variable can make it empty but not absent, so one that was absent has to be
    // removed.
    if (oldXdg == nullptr) unsetenv("XDG_DATA_HOME");
    SDL_setenv("HOME", savedHome.c_str(), 1);
    // Checked after the environment is restored, because a failing assertion leaves the test at
    // once.
    ASSERT_TRUE(folder.IsOk()) << folder.Error();
    EXPECT_EQ(folder.Value().Root(), "/home/player/.local/share/xiangqi");
}

}  // namespace
