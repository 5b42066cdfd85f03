/*
 * Feeds hand-made SDL events to EventTranslator and checks what comes out on its two sides: the
 * Outcome it returns, and the pointer events, key presses and pause changes it leaves in
 * host::Input. Small builders fill in the SDL events, and the parameterised suites run one event
 * per case through a new translator, Screen and Input. The tests that look at Input call
 * BeginFrame after Translate and before they read. Screen supplies the window size from which
 * logical positions are worked out, with y growing upwards from the bottom.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/scene/Input.h"
#include "host/scene/PointerEvent.h"
#include "host/scene/Screen.h"
#include "host/sdl/EventTranslator.h"

namespace {

using host::PointerEvent;
using host::Vector2;
using host::sdl::EventTranslator;
using Kind = PointerEvent::Kind;

// Motion and button events use different members of the SDL_Event union, so the same position goes
// to different fields by type. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.type = type;
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y downwards, not as the
// whole points of mouse events.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A repeat other than 0 marks a press that the system generates while a key is held down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// An empty expected list means that the event must be ignored, not that its result is left
// unchecked.
struct PointerCase {
    std::string name;
    SDL_Event event;
    std::vector<PointerEvent> expected;
};

// Test names print as the case's name.
void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

// A window of 450 x 800 points drawn at 900 x 1600 pixels: the logical screen scaled by 1.25.
class EventTranslatorPointerTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(EventTranslatorPointerTest, GivesLogicalPointerEvents) {
    host::Screen screen;
    screen.SetWindowSize(900, 1600);
    EventTranslator translator;
    // With two pixels a point, (225, 400) becomes pixel (450, 800). Dividing by 1.25 gives (360,
    // 640) from the top, and 1280 - 640 gives a logical y of 640.
    translator.SetPixelsPerPoint({2.0f, 2.0f});
    host::Input input;
    EXPECT_EQ(translator.Translate(GetParam().event, screen, input),
              EventTranslator::Outcome::None);
    input.BeginFrame();
    const std::vector<PointerEvent> events = input.TakePointerEvents();
    // The loop below indexes both lists together, so unequal sizes have to end the test here.
    ASSERT_EQ(events.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, GetParam().expected[i].kind);
        EXPECT_NEAR(events[i].point.x, GetParam().expected[i].point.x, 1e-3f);
        EXPECT_NEAR(events[i].point.y, GetParam().expected[i].point.y, 1e-3f);
    }
    // A click or touch must not count as a key press as well.
    EXPECT_FALSE(input.AnyKeyWentDown());
}

// MouseMove at (450, 800) is the bottom right corner, so y becomes 0, while the top left corner
// has y 1280. Fingers skip the step through points: (0.5, 0.25) gives x 0.5 * 720 = 360 and y (1 -
// 0.25) * 1280 = 960.
INSTANTIATE_TEST_SUITE_P(
    Events, EventTranslatorPointerTest,
    ::testing::Values(
        // Point (225, 400) is pixel (450, 800), the middle of the logical screen.
        PointerCase{"MouseDown", Mouse(SDL_MOUSEBUTTONDOWN, 225, 400), {{Kind::Down, {360, 640}}}},
        PointerCase{"MouseUpTopLeft", Mouse(SDL_MOUSEBUTTONUP, 0, 0), {{Kind::Up, {0, 1280}}}},
        PointerCase{"MouseMove", Mouse(SDL_MOUSEMOTION, 450, 800), {{Kind::Move, {720, 0}}}},
        PointerCase{"RightButtonIgnored", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), {}},
        PointerCase{"MouseFromTouchIgnored",
                    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    {}},
        PointerCase{"FingerDown", Finger(SDL_FINGERDOWN, 0.5f, 0.25f), {{Kind::Down, {360, 960}}}},
        PointerCase{"FingerUp", Finger(SDL_FINGERUP, 1.0f, 1.0f), {{Kind::Up, {720, 0}}}},
        PointerCase{"FingerMotion", Finger(SDL_FINGERMOTION, 0.0f, 0.5f), {{Kind::Move, {0, 640}}}},
        PointerCase{"WindowLeft", Window(SDL_WINDOWEVENT_LEAVE), {{Kind::Leave, {0, 0}}}}),
    [](const auto& info) { return info.param.name; });

TEST(EventTranslatorLetterboxTest, PointsInTheBarsFallOutsideTheScreen) {
    host::Screen screen;
    screen.SetWindowSize(1000, 1280);  // bars of 140 pixels left and right
    EventTranslator translator;
    host::Input input;
    // No pixels per point are set, and the expected values hold for one pixel a point. At this
    // window size the scale is 1, so x is 70 - 140 = -70 on the bar and 140 - 140 = 0 at the
    // picture's edge.
    translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 70, 640), screen, input);
    translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 140, 640), screen, input);
    input.BeginFrame();
    const auto events = input.TakePointerEvents();
    ASSERT_EQ(events.size(), 2u);
    // The point stays negative and is not clamped to 0, as otherwise a press on the bar would look
    // like one on the screen's left edge.
    EXPECT_FLOAT_EQ(events[0].point.x, -70.0f);
    EXPECT_FLOAT_EQ(events[1].point.x, 0.0f);
}

struct KeyCase {
    std::string name;
    SDL_Event event;
    int code;  // 0: no key
};

// Test names print as the case's name.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class EventTranslatorKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EventTranslatorKeyTest, GivesKeyCodes) {
    host::Screen screen;
    EventTranslator translator;
    host::Input input;
    translator.Translate(GetParam().event, screen, input);
    input.BeginFrame();
    // This checks both directions: a case with a code must report a key, and a case with 0 must
    // report none at all.
    EXPECT_EQ(input.AnyKeyWentDown(), GetParam().code != 0);
    if (GetParam().code != 0) {
        EXPECT_TRUE(input.KeyWentDown(GetParam().code));
    }
}

// Escape and the Android back key share one code, so a screen can handle both the same way.
// Letters and space keep their character codes, and a repeated press gives nothing, so holding a
// key counts once.
INSTANTIATE_TEST_SUITE_P(
    Keys, EventTranslatorKeyTest,
    ::testing::Values(KeyCase{"Escape", Key(SDLK_ESCAPE), host::kBackKeyCode},
                      KeyCase{"AndroidBack", Key(SDLK_AC_BACK), host::kBackKeyCode},
                      KeyCase{"Letter", Key(SDLK_a), 'a'}, KeyCase{"Space", Key(SDLK_SPACE), ' '},
                      KeyCase{"RepeatIgnored", Key(SDLK_a, 1), 0},
                      KeyCase{"UnknownIgnored", Key(SDLK_UNKNOWN), 0}),
    [](const auto& info) { return info.param.name; });

struct OutcomeCase {
    std::string name;
    SDL_Event event;
    EventTranslator::Outcome outcome;
};

// Test names print as the case's name.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class EventTranslatorOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

// Each case uses a temporary translator, so the outcome can depend only on the event given.
TEST_P(EventTranslatorOutcomeTest, TellsTheLoop) {
    host::Screen screen;
    host::Input input;
    EXPECT_EQ(EventTranslator().Translate(GetParam().event, screen, input), GetParam().outcome);
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// Closing the window ends the loop just as SDL_QUIT does. An exposed window gives None, so the
// redraw that RedrawTest expects for it does not come from the outcome.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EventTranslatorOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Quit", Quit(), EventTranslator::Outcome::Quit},
        OutcomeCase{"Close", Window(SDL_WINDOWEVENT_CLOSE), EventTranslator::Outcome::Quit},
        OutcomeCase{"Resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                    EventTranslator::Outcome::Resized},
        OutcomeCase{"Exposed", Window(SDL_WINDOWEVENT_EXPOSED), EventTranslator::Outcome::None},
        OutcomeCase{"Key", Key(SDLK_a), EventTranslator::Outcome::None}),
    [](const auto& info) { return info.param.name; });

TEST(EventTranslatorPauseTest, MinimiseAndBackgroundPauseRestoreAndForegroundResume) {
    host::Screen screen;
    EventTranslator translator;
    host::Input input;
    // An empty paused means that the frame saw no change, which differs from false, a change to
    // running.
    struct Case {
        SDL_Event event;
        std::optional<bool> paused;
    };
    // Going to the background and coming back are event types of their own in SDL, not window
    // events, so the Window builder cannot make them.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    const Case cases[] = {
        {Window(SDL_WINDOWEVENT_MINIMIZED), true},
        {Window(SDL_WINDOWEVENT_RESTORED), false},
        {background, true},
        {foreground, false},
        {Window(SDL_WINDOWEVENT_EXPOSED), std::nullopt},
    };
    // The cases share one translator and one input, so their order matters: each pause is followed
    // by its resume. The last case also shows that a change lasts one frame, since the false from
    // the foreground event must be gone after the next BeginFrame.
    for (const Case& c : cases) {
        translator.Translate(c.event, screen, input);
        input.BeginFrame();
        EXPECT_EQ(input.PauseChanged(), c.paused) << c.event.type;
    }
}

}  // namespace
