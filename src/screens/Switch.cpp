/*
 * Drives a switch whose look follows a target state through tweens. Awake looks up the parts by
 * child position and keeps weak handles to them. A tap flips isOn and goes through SetSwitch,
 * which picks SetOn or SetOff; both start the animation in AnimateTo and then invoke the change
 * handlers. A part that is missing is skipped rather than treated as an error.
 */
#include "screens/Switch.h"

#include <cstddef>

#include "host/tween/Ease.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

namespace screens {

namespace {

// Gives null for a null node or an index out of range, so lookups can be nested without checks in
// between.
host::Node* ChildAt(const host::Node* node, std::size_t index) {
    if (node == nullptr || index >= node->ChildCount()) return nullptr;
    return &node->Child(index);
}

template <class T>
T* ComponentAt(const host::Node* node) {
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

template <class C>
void Fade(C* graphic, float alpha, float time, host::Ease ease) {
    if (graphic != nullptr) host::FadeTo(*graphic, alpha, time).SetEase(ease);
}

}  // namespace

void Switch::Awake() {
    const host::Node& self = GetNode();
    host::Node* background = ChildAt(&self, 0);
    host::Node* captions = ChildAt(&self, 1);
    host::Node* handle = ChildAt(&self, 2);
    handle_ = host::Weak<host::Node>(handle);
    imageHandleOn_ = host::Weak<host::Image>(ComponentAt<host::Image>(ChildAt(handle, 1)));
    textSwitchOff_ = host::Weak<host::Text>(ComponentAt<host::Text>(ChildAt(captions, 0)));
    textSwitchOn_ = host::Weak<host::Text>(ComponentAt<host::Text>(ChildAt(captions, 1)));
    imageBgOn_ = host::Weak<host::Image>(ComponentAt<host::Image>(ChildAt(background, 1)));
}

void Switch::OnClick() {
    // Flipped first, because SetSwitch reads isOn to choose the direction.
    isOn = !isOn;
    SetSwitch(kTapSeconds);
}

void Switch::SetSwitch(float time) {
    if (isOn) {
        SetOn(time);
    } else {
        SetOff(time);
    }
}

// Leaves isOn as it is, so a caller that needs the flag to match sets it beforehand, as OnClick
// does.
void Switch::SetOn(float time) {
    AnimateTo(1.0f, kHandleTravel, time);
    onValueChange_.Invoke();
}

void Switch::SetOff(float time) {
    AnimateTo(0.0f, -kHandleTravel, time);
    onValueChange_.Invoke();
}

void Switch::AnimateTo(float onAlpha, float handleX, float time) {
    // A new state takes over from wherever the moving parts are now.
    if (host::Image* image = ImageBgOn()) host::KillTweens(*image);
    if (host::Image* image = ImageHandleOn()) host::KillTweens(*image);
    if (host::Node* handle = Handle()) host::KillTweens(*handle);

    Fade(ImageBgOn(), onAlpha, time, host::Ease::OutCubic);
    Fade(ImageHandleOn(), onAlpha, time, host::Ease::OutCubic);
    if (host::Node* handle = Handle()) {
        host::LocalMoveXTo(*handle, handleX, time).SetEase(host::Ease::InOutCubic);
    }
    // The off caption gets the complement of the on opacity: 0 when switching on, 1 when switching
    // off.
    Fade(TextSwitchOff(), 1.0f - onAlpha, time, host::Ease::OutCubic);
    Fade(TextSwitchOn(), onAlpha, time, host::Ease::OutCubic);
}

}  // namespace screens
