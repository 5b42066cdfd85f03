/*
 * Turns a shown position, a direction and an offset into a hidden position, and slides the node
 * between the two. Awake takes the laid-out position unless one was set before. BaseEffect runs
 * the tweens built here.
 */
#include "ui/effects/MoveShowEffect.h"

#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"

namespace {

// The unit step towards the side the element hides at.
host::Vector2 Side(DirectionMove direction) {
    switch (direction) {
        case DirectionMove::Left:
            return {-1.0f, 0.0f};
        case DirectionMove::Right:
            return {1.0f, 0.0f};
        case DirectionMove::Up:
            return {0.0f, 1.0f};
        case DirectionMove::Down:
            return {0.0f, -1.0f};
    }
    return {};
}

}  // namespace

void MoveShowEffect::SetMove(DirectionMove moveType, float offsetUnits) {
    _moveType = moveType;
    offset = offsetUnits;
    PlaceHidePosition();
}

void MoveShowEffect::SetShowPosition(host::Vector2 position) {
    _showPosition = position;
    showSet_ = true;
    // This overwrites a freely placed hidden position, so SetHidePosition has to come after it.
    PlaceHidePosition();
}

void MoveShowEffect::Awake() {
    if (!showSet_) SetShowPosition(GetNode().Layout().anchoredPosition);
}

void MoveShowEffect::PlaceHidePosition() {
    // Left with an offset of 640 and a shown x of 100 gives a hidden x of -540; y stays the same.
    _hidePosition = _showPosition + Side(_moveType) * offset;
}

host::Tween MoveShowEffect::OnShowEffect() {
    GetNode().Layout().anchoredPosition = _hidePosition;
    return host::AnchoredMoveTo(GetNode(), _showPosition, Time());
}

host::Tween MoveShowEffect::OnHideEffect() {
    return host::AnchoredMoveTo(GetNode(), _hidePosition, Time() / 2.0f);
}
