#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

// Pulses the element gently while it is enabled: it scales to `scale` and back, one second each
// way, forever, starting after `delay` plus a random 0..1 seconds so that neighbours do not
// pulse in step. Disabling it stops the pulse and restores the scale it had when enabled.
class EffectJump : public host::Component {
  public:
    static constexpr float kDefaultScale = 1.1f;
    static constexpr float kPulseSeconds = 1.0f;

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    float StartDelay() const { return delay; }
    void SetStartDelay(float seconds) { delay = seconds; }
    host::Vector2 RootScale() const { return _rootScale; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float _scale = kDefaultScale;
    float delay = 0.0f;
    host::Vector2 _rootScale{1.0f, 1.0f};
    host::Tween pulse_;
};
