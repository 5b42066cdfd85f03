/*
 * Checks the node's world position each frame and rescales the node by its horizontal distance
 * from the scene root.
 */
#include "ui/effects/ScaleRealTimeEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

bool ScaleRealTimeEffect::SetMaxDistance(float distance) {
    // Ratio divides by this value, so zero must not get in.
    if (!(distance > 0.0f) || !std::isfinite(distance)) {
        Quorin::xDebug::LogWarning("ScaleRealTimeEffect: max distance must be positive, got " +
                                   std::to_string(distance));
        return false;
    }
    _maxDistance = distance;
    return true;
}

float ScaleRealTimeEffect::Ratio(float worldX, float centreX) const {
    // The cap keeps the result within 0..1: with the default of 360, a distance of 90 gives 0.75
    // and one of 500 gives 0.
    return 1.0f - std::min(std::fabs(worldX - centreX), _maxDistance) / _maxDistance;
}

void ScaleRealTimeEffect::LateUpdate() {
    const host::Vector2 position = GetNode().WorldPosition();
    // Compared with the position of the last change, not of the last frame, so a slow drift adds
    // up until it passes the threshold.
    if (_oldPosition && host::Vector2::Distance(*_oldPosition, position) <= kMoveThreshold) return;
    _oldPosition = position;
    Apply(Ratio(position.x, GetScene().Root().WorldPosition().x));
}

void ScaleRealTimeEffect::Apply(float ratio) {
    if (!_isTween) {
        GetNode().SetLocalScale({ratio, ratio});
        return;
    }
    host::KillTweens(GetNode());
    host::ScaleTo(GetNode(), ratio, kTweenSeconds);
}
