#pragma once

#include <optional>
#include <vector>

#include "host/core/Vector2.h"
#include "host/scene/PointerEvent.h"

namespace host {

// Key code of the back key (Escape).
inline constexpr int kBackKeyCode = 27;

// Input of a scene. The backend (or a test) pushes events between frames; they take effect in
// the next frame: key presses are readable during that whole frame, and pointer events are
// routed to pointer targets in order (PointerTarget.h). Points are world coordinates (the
// logical screen, Screen::WindowToLogical). One pointer; the main thread only.
class Input {
  public:
    void PushKeyDown(int keyCode);
    // A press and a release at one point: a click on the target there.
    void PushTap(Vector2 point);
    void PushPointerDown(Vector2 point);
    void PushPointerUp(Vector2 point);
    void PushPointerMove(Vector2 point);
    // The pointer left the window: nothing is hovered any more.
    void PushPointerLeave();
    // The application went to the background (true: minimised, hidden) or came back (false).
    void PushPause(bool paused);

    // Whether the key went down in the current frame.
    bool KeyWentDown(int keyCode) const;
    bool BackKeyWentDown() const { return KeyWentDown(kBackKeyCode); }
    // Whether any key went down in the current frame (pointer presses are not keys).
    bool AnyKeyWentDown() const { return !frameKeys_.empty(); }
    // The pause flag the application changed to in the current frame (the last change when
    // there were several), or none.
    std::optional<bool> PauseChanged() const { return framePause_; }

    // Scene: makes what was pushed since the last frame current.
    void BeginFrame();
    // Scene: the pointer events of the current frame, handed over once.
    std::vector<PointerEvent> TakePointerEvents();

  private:
    std::vector<int> queuedKeys_;
    std::vector<int> frameKeys_;
    std::vector<PointerEvent> queuedPointer_;
    std::vector<PointerEvent> framePointer_;
    std::optional<bool> queuedPause_;
    std::optional<bool> framePause_;
};

}  // namespace host
