#pragma once

#include <optional>

#include "host/core/Vector2.h"
#include "host/scene/Component.h"

// Shrinks the element with its horizontal distance from the centre of the screen: at the end of
// every frame its scale becomes 1 - min(|dx|, maxDistance) / maxDistance, where dx is its world
// x minus the screen centre's (world x runs 0..720 with the centre at 360). The scale is only
// changed when the element has moved more than 0.1 units since the last change (and on its first
// frame); with `isTween` it eases there over 0.2 seconds, else it is set at once.
class ScaleRealTimeEffect : public host::Component {
  public:
    static constexpr float kDefaultMaxDistance = 360.0f;
    static constexpr float kMoveThreshold = 0.1f;
    static constexpr float kTweenSeconds = 0.2f;

    bool IsTween() const { return _isTween; }
    void SetIsTween(bool isTween) { _isTween = isTween; }
    float MaxDistance() const { return _maxDistance; }
    // Refused (false, logged, unchanged) unless positive and finite.
    bool SetMaxDistance(float distance);

    // The scale for a node at world x `worldX`, with the screen centre at `centreX`.
    float Ratio(float worldX, float centreX) const;

  protected:
    void LateUpdate() override;

  private:
    void Apply(float ratio);

    bool _isTween = true;
    float _maxDistance = kDefaultMaxDistance;
    std::optional<host::Vector2> _oldPosition;
};
