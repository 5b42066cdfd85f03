#pragma once

#include "host/core/Vector2.h"
#include "ui/effects/BaseEffect.h"
#include "ui/effects/DirectionMove.h"

// Slides the element (its anchored position) from a hidden position to its shown position;
// hides by sliding it back. The shown position is the element's anchored position when it joins
// the scene; the hidden one lies `offset` units from it in the move direction, so a Left element
// comes in from the left and leaves to the left. The animations use only the two positions; the
// direction and offset only place the hidden one.
class MoveShowEffect : public BaseEffect {
  public:
    static constexpr float kDefaultOffset = 640.0f;

    DirectionMove MoveType() const { return _moveType; }
    float Offset() const { return offset; }
    host::Vector2 ShowPosition() const { return _showPosition; }
    host::Vector2 HidePosition() const { return _hidePosition; }

    // Each sets the hidden position again from the shown one.
    void SetMove(DirectionMove moveType, float offsetUnits);
    void SetShowPosition(host::Vector2 position);
    // Places the hidden position freely.
    void SetHidePosition(host::Vector2 position) { _hidePosition = position; }

  protected:
    void Awake() override;
    host::Tween OnShowEffect() override;
    host::Tween OnHideEffect() override;

  private:
    void PlaceHidePosition();

    DirectionMove _moveType = DirectionMove::Left;
    float offset = kDefaultOffset;
    host::Vector2 _hidePosition{};
    host::Vector2 _showPosition{};
    bool showSet_ = false;
};
