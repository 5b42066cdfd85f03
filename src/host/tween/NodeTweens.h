#pragma once

#include "host/core/Vector2.h"
#include "host/tween/RotateMode.h"
#include "host/tween/ShakeSettings.h"
#include "host/tween/Tween.h"

namespace host {

class Node;

// Tweens of a node's transform, each lasting `duration` seconds per loop with the node as its
// target (TweenSystem.h completes and kills them by node). Each starts from the value the node
// has when the tween starts. On a node outside any scene they do nothing and give an empty
// handle.

// World position, whole or one axis (the other axis is left as it is at each step).
Tween MoveTo(Node& node, Vector2 position, float duration);
Tween MoveXTo(Node& node, float x, float duration);
Tween MoveYTo(Node& node, float y, float duration);

// Local position (the pivot's place in the parent's space), whole or one axis.
Tween LocalMoveTo(Node& node, Vector2 position, float duration);
Tween LocalMoveXTo(Node& node, float x, float duration);
Tween LocalMoveYTo(Node& node, float y, float duration);

// The layout's anchored position (RectLayout::anchoredPosition).
Tween AnchoredMoveTo(Node& node, Vector2 position, float duration);

// Local scale: both axes, both to one value, or one axis.
Tween ScaleTo(Node& node, Vector2 scale, float duration);
Tween ScaleTo(Node& node, float scale, float duration);
Tween ScaleXTo(Node& node, float x, float duration);
Tween ScaleYTo(Node& node, float y, float duration);

// World or local rotation in degrees, counter-clockwise; `mode` says how `degrees` is read.
Tween RotateTo(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotateTo(Node& node, float degrees, float duration,
                    RotateMode mode = RotateMode::Shortest);

// Shakes the local scale or the local position and brings it back to where it started. Without
// a seed in the settings, the path is drawn from the scene's tween system.
Tween ShakeScale(Node& node, float duration, const ShakeSettings& settings = {});
Tween ShakePosition(Node& node, float duration, const ShakeSettings& settings = {});

// Moves the world (or local) position to `position` in `jumps` arcs of `height` (negative
// heights arc downwards); the eased progress sets both the way along and the arcs.
Tween JumpTo(Node& node, Vector2 position, float height, int jumps, float duration);
Tween LocalJumpTo(Node& node, Vector2 position, float height, int jumps, float duration);

}  // namespace host
