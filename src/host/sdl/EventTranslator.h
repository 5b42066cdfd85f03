#pragma once

#include <SDL.h>

#include "host/core/Vector2.h"
#include "host/scene/Input.h"
#include "host/scene/Screen.h"

namespace host::sdl {

// Turns SDL events into scene input: mouse and touch presses, releases and moves become
// pointer events at logical points (Screen::WindowToLogical), the pointer leaving the window a
// leave, Escape and the Android back key the back key (27), other keys their key codes; a
// minimised window or an app sent to the background pauses, a restore resumes. Mouse
// events that SDL makes up from touches are dropped, so a touch counts once.
class EventTranslator {
  public:
    // What the event asks of the frame loop besides input.
    enum class Outcome { None, Quit, Resized };

    // `pixelsPerPoint`: the window's pixels per point (mouse events come in points).
    void SetPixelsPerPoint(Vector2 pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }

    Outcome Translate(const SDL_Event& event, const Screen& screen, Input& input) const;

    // The key code Input gets for an SDL key, or 0 for none.
    static int KeyCode(SDL_Keycode key);

  private:
    void MouseButton(const SDL_MouseButtonEvent& event, const Screen& screen, Input& input) const;
    void Finger(const SDL_TouchFingerEvent& event, const Screen& screen, Input& input) const;
    Vector2 FromPoints(int x, int y, const Screen& screen) const;
    static Outcome Window(const SDL_WindowEvent& event, Input& input);

    Vector2 pixelsPerPoint_{1.0f, 1.0f};
};

}  // namespace host::sdl
