#include "ui/effects/ScaleRealTimeEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/Node.h"
#include "host/NodeTweens.h"
#include "host/Scene.h"
#include "host/TweenSystem.h"
#include "ui/core/xDebug.h"

bool ScaleRealTimeEffect::SetMaxDistance(float distance) {
    if (!(distance > 0.0f) || !std::isfinite(distance)) {
        Quorin::xDebug::LogWarning("ScaleRealTimeEffect: max distance must be positive, got " +
                                   std::to_string(distance));
        return false;
    }
    _maxDistance = distance;
    return true;
}

float ScaleRealTimeEffect::Ratio(float worldX, float centreX) const {
    return 1.0f - std::min(std::fabs(worldX - centreX), _maxDistance) / _maxDistance;
}

void ScaleRealTimeEffect::LateUpdate() {
    const host::Vector2 position = GetNode().WorldPosition();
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
