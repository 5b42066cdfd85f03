/*
 * Buffers input twice: pushes fill the queued members, and BeginFrame moves them into the frame
 * members that the queries read.
 */
#include "host/scene/Input.h"

#include <algorithm>
#include <utility>

namespace host {

void Input::PushKeyDown(int keyCode) {
    queuedKeys_.push_back(keyCode);
}

void Input::PushTap(Vector2 point) {
    PushPointerDown(point);
    PushPointerUp(point);
}

void Input::PushPointerDown(Vector2 point) {
    queuedPointer_.push_back({PointerEvent::Kind::Down, point});
}

void Input::PushPointerUp(Vector2 point) {
    queuedPointer_.push_back({PointerEvent::Kind::Up, point});
}

void Input::PushPointerMove(Vector2 point) {
    queuedPointer_.push_back({PointerEvent::Kind::Move, point});
}

void Input::PushPointerLeave() {
    queuedPointer_.push_back({PointerEvent::Kind::Leave, {}});
}

void Input::PushPause(bool paused) {
    // Overwrites an earlier change, so a pause and a resume between two frames report only the
    // resume.
    queuedPause_ = paused;
}

bool Input::KeyWentDown(int keyCode) const {
    return std::find(frameKeys_.begin(), frameKeys_.end(), keyCode) != frameKeys_.end();
}

void Input::BeginFrame() {
    // The exchange replaces the previous frame's keys and leaves the queue empty for new pushes.
    frameKeys_ = std::exchange(queuedKeys_, {});
    framePointer_ = std::exchange(queuedPointer_, {});
    framePause_ = std::exchange(queuedPause_, std::nullopt);
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    // A second call in the same frame returns an empty list.
    return std::exchange(framePointer_, {});
}

}  // namespace host
