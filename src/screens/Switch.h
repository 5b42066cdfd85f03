#pragma once

#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Text.h"

namespace screens {

// An animated on/off control: a background whose on-state picture fades in, a handle sliding
// between the two ends, and an "off" and an "on" caption. A tap flips the state and animates
// towards it; every SetOn and SetOff tells the change handlers at once, not when the
// animation ends.
//
// Its parts are found by child position when it joins the scene:
//   child 0: background, its child 1 holding the on-state image (imageBgOn);
//   child 1: captions, its children 0 and 1 holding the off and on texts;
//   child 2: the handle, its child 1 holding the handle's on-state image (imageHandleOn).
class Switch : public host::Selectable {
  public:
    static constexpr float kTapSeconds = 0.15f;
    // The handle's local x at the on and off ends.
    static constexpr float kHandleTravel = 50.0f;

    bool isOn = false;

    // SetOn(time) while isOn, else SetOff(time).
    void SetSwitch(float time);
    void SetOn(float time);
    void SetOff(float time);

    host::HandlerList<>& onValueChange() { return onValueChange_; }

    host::Image* ImageBgOn() const { return imageBgOn_.Get(); }
    host::Node* Handle() const { return handle_.Get(); }
    host::Image* ImageHandleOn() const { return imageHandleOn_.Get(); }
    host::Text* TextSwitchOff() const { return textSwitchOff_.Get(); }
    host::Text* TextSwitchOn() const { return textSwitchOn_.Get(); }

    void OnClick() override;

  protected:
    void Awake() override;

  private:
    // Animates the parts towards one state: the on-state opacity, the handle's x.
    void AnimateTo(float onAlpha, float handleX, float time);

    host::Weak<host::Image> imageBgOn_;
    host::Weak<host::Node> handle_;
    host::Weak<host::Image> imageHandleOn_;
    host::Weak<host::Text> textSwitchOff_;
    host::Weak<host::Text> textSwitchOn_;
    host::HandlerList<> onValueChange_;
};

}  // namespace screens
