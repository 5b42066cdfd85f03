/*
 * Sorts SDL events by type, pushes the matching input and tells the frame loop whether to quit or
 * handle a new size. Mouse and touch positions arrive in different units, so each is first brought
 * to window pixels and then mapped by the screen to a logical point. The translator's only state
 * is the pixels-per-point factor, which must match the current window for mouse positions to be
 * right.
 */
#include "host/sdl/EventTranslator.h"

namespace host::sdl {

EventTranslator::Outcome EventTranslator::Translate(const SDL_Event& event, const Screen& screen,
                                                    Input& input) const {
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_WINDOWEVENT:
            return Window(event.window, input);
        // A phone's app going to the background and coming back.
        case SDL_APP_WILLENTERBACKGROUND:
            input.PushPause(true);
            return Outcome::None;
        case SDL_APP_DIDENTERFOREGROUND:
            input.PushPause(false);
            return Outcome::None;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; only the first press counts.
            if (event.key.repeat == 0) {
                // Code 0 means that the key has no code, so nothing is pushed.
                if (const int code = KeyCode(event.key.keysym.sym)) input.PushKeyDown(code);
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.button, screen, input);
            return Outcome::None;
        case SDL_MOUSEMOTION:
            // Motion made up from a touch is skipped here because the finger event already reports
            // it.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.PushPointerMove(FromPoints(event.motion.x, event.motion.y, screen));
            }
            return Outcome::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(event.tfinger, screen, input);
            return Outcome::None;
        default:
            return Outcome::None;
    }
}

int EventTranslator::KeyCode(SDL_Keycode key) {
    // Both keys share one code, so the rest of the game handles a single back key.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return kBackKeyCode;
    return key == SDLK_UNKNOWN ? 0 : static_cast<int>(key);
}

void EventTranslator::MouseButton(const SDL_MouseButtonEvent& event, const Screen& screen,
                                  Input& input) const {
    // Buttons other than the left one are ignored for presses and releases alike, so neither half
    // of such a click reaches the input.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vector2 point = FromPoints(event.x, event.y, screen);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PushPointerDown(point);
    } else {
        input.PushPointerUp(point);
    }
}

void EventTranslator::Finger(const SDL_TouchFingerEvent& event, const Screen& screen,
                             Input& input) const {
    // Finger positions are fractions of the window.
    const Vector2 pixel{event.x * static_cast<float>(screen.WindowWidth()),
                        event.y * static_cast<float>(screen.WindowHeight())};
    // In a 720 x 1280 window a touch at (0.5, 0.25) is pixel (360, 320), which maps to logical
    // (360, 960) because y is flipped.
    const Vector2 point = screen.WindowToLogical(pixel);
    if (event.type == SDL_FINGERDOWN) {
        input.PushPointerDown(point);
    } else if (event.type == SDL_FINGERUP) {
        input.PushPointerUp(point);
    } else {
        input.PushPointerMove(point);
    }
}

Vector2 EventTranslator::FromPoints(int x, int y, const Screen& screen) const {
    // With 2 pixels per point and a 1440 x 2560 pixel window, the mouse at (360, 0) is pixel (720,
    // 0) and so logical (360, 1280), the middle of the top edge.
    const Vector2 pixel{static_cast<float>(x) * pixelsPerPoint_.x,
                        static_cast<float>(y) * pixelsPerPoint_.y};
    return screen.WindowToLogical(pixel);
}

EventTranslator::Outcome EventTranslator::Window(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE:
            input.PushPointerLeave();
            return Outcome::None;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL can send both size events for a single resize, so the caller may get this outcome
        // twice in a row.
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return Outcome::Resized;
        case SDL_WINDOWEVENT_CLOSE:
            return Outcome::Quit;
        // A minimised window is the desktop's background, a restored one its return.
        case SDL_WINDOWEVENT_MINIMIZED:
            input.PushPause(true);
            return Outcome::None;
        case SDL_WINDOWEVENT_RESTORED:
            input.PushPause(false);
            return Outcome::None;
        default:
            return Outcome::None;
    }
}

}  // namespace host::sdl
