#pragma once

#include "host/tween/Ease.h"
#include "host/tween/Tween.h"
#include "ui/effects/BaseView.h"

// Base of the show/hide effects: whenever its element becomes active the show animation plays
// (after the delay, with the show curve); HideEffect plays the hide animation (half the time,
// with the hide curve) and then deactivates the element. Each effect builds one animation in
// OnShowEffect / OnHideEffect; this class applies delay and easing. Each show or hide stops the
// animation of the one before (without its completion), so a hide still running cannot
// deactivate an element shown again meanwhile, and two animations never fight over one value.
class BaseEffect : public BaseView {
  public:
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float FullTime() const { return _delay + _time; }
    bool IsShow() const { return isShow_; }

    void SetShowEase(host::Ease ease) { _showEase = ease; }
    void SetHideEase(host::Ease ease) { _hideEase = ease; }
    // Adds a random 0.1..0.5 seconds to the delay on every show.
    void SetRandomDelay(bool randomDelay) { _randomDelay = randomDelay; }

    // Plays the show animation (also run by itself on every activation).
    void ShowEffect();
    // Hides at once, or with the hide animation and deactivation at its end.
    void HideEffect(bool instantly);
    // Starts the hide animation and gives it without deactivating anything; the caller attaches
    // its own completion.
    host::Tween CustomHideEffect();

  protected:
    void OnActive() override { ShowEffect(); }
    void OnDisable() override;

    virtual void OnInitEffect() {}
    virtual host::Tween OnShowEffect() { return {}; }
    virtual host::Tween OnHideEffect() { return {}; }

  private:
    // Stops the running show/hide animation and keeps `tween` as the running one.
    host::Tween& Replace(host::Tween tween);

    host::Ease _showEase = host::Ease::OutBack;
    host::Ease _hideEase = host::Ease::InBack;
    float _delay = 0.0f;
    bool _randomDelay = false;
    float _time = 0.5f;
    bool isShow_ = false;
    bool _isInitalizeEffect = false;
    host::Tween current_;
};
