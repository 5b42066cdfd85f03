/*
 * Builds the tweens that move, scale, turn, shake and jump a node. Each function pairs a way to
 * read a property with a way to write it, wraps the pair in a track and hands that to the tween
 * system. Most go through shared helpers taking member function pointers, so world and local
 * variants differ only in the accessors they pass. Rotation and the anchored position supply their
 * own lambdas instead.
 */
#include "host/tween/NodeTweens.h"

#include <memory>
#include <utility>

#include "host/scene/Node.h"
#include "host/tween/AngleTrack.h"
#include "host/tween/JumpTrack.h"
#include "host/tween/ShakeTrack.h"
#include "host/tween/TweenSystem.h"
#include "host/tween/ValueTrack.h"

namespace host {

namespace {

using VectorGetter = Vector2 (Node::*)() const;
using VectorSetter = void (Node::*)(Vector2);

// The returned function holds the node by reference, so it must not be called once the node is
// gone; the same goes for the other accessors built here.
std::function<Vector2()> Getter(Node& node, VectorGetter get) {
    return [&node, get] { return (node.*get)(); };
}

std::function<void(Vector2)> Setter(Node& node, VectorSetter set) {
    return [&node, set](Vector2 value) { (node.*set)(value); };
}

// The node is passed twice: as the node the tween belongs to and as its target, where component
// tweens pass the component.
Tween Start(Node& node, std::unique_ptr<TweenTrack> track, float duration) {
    return TweenSystem::Start(node, node, std::move(track), duration);
}

Tween VectorTo(Node& node, VectorGetter get, VectorSetter set, Vector2 end, float duration) {
    return Start(node,
                 std::make_unique<ValueTrack<Vector2>>(Getter(node, get), Setter(node, set), end),
                 duration);
}

// One axis of a Vector2 property: 0 for x, 1 for y.
Tween AxisTo(Node& node, VectorGetter get, VectorSetter set, int axis, float end, float duration) {
    auto read = [&node, get, axis] {
        const Vector2 value = (node.*get)();
        return axis == 0 ? value.x : value.y;
    };
    // Rereads the whole vector on every write and replaces one component, so the other axis keeps
    // its current value. An x tween and a y tween of the same property can therefore run together
    // without undoing each other.
    auto write = [&node, get, set, axis](float component) {
        Vector2 value = (node.*get)();
        (axis == 0 ? value.x : value.y) = component;
        (node.*set)(value);
    };
    return Start(node, std::make_unique<ValueTrack<float>>(read, write, end), duration);
}

Vector2 AnchoredPosition(const Node& node) {
    return node.Layout().anchoredPosition;
}

// A seed in the settings wins and leaves the system's own sequence unadvanced; without one, each
// shake draws the next seed, or 0 when the node has no tween system.
uint32_t ShakeSeed(Node& node, const ShakeSettings& settings) {
    if (settings.seed) return *settings.seed;
    TweenSystem* system = TweenSystem::Of(node);
    return system ? system->NextSeed() : 0;
}

Tween Shake(Node& node, VectorGetter get, VectorSetter set, float duration,
            const ShakeSettings& settings) {
    // The duration goes both to the track and to Start, and the two must agree.
    auto track = std::make_unique<ShakeTrack>(Getter(node, get), Setter(node, set), duration,
                                              settings, ShakeSeed(node, settings));
    return Start(node, std::move(track), duration);
}

Tween Jump(Node& node, VectorGetter get, VectorSetter set, Vector2 end, float height, int jumps,
           float duration) {
    auto track =
        std::make_unique<JumpTrack>(Getter(node, get), Setter(node, set), end, height, jumps);
    return Start(node, std::move(track), duration);
}

}  // namespace

Tween MoveTo(Node& node, Vector2 position, float duration) {
    return VectorTo(node, &Node::WorldPosition, &Node::SetWorldPosition, position, duration);
}

Tween MoveXTo(Node& node, float x, float duration) {
    return AxisTo(node, &Node::WorldPosition, &Node::SetWorldPosition, 0, x, duration);
}

Tween MoveYTo(Node& node, float y, float duration) {
    return AxisTo(node, &Node::WorldPosition, &Node::SetWorldPosition, 1, y, duration);
}

Tween LocalMoveTo(Node& node, Vector2 position, float duration) {
    return VectorTo(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween LocalMoveXTo(Node& node, float x, float duration) {
    return AxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, duration);
}

Tween LocalMoveYTo(Node& node, float y, float duration) {
    return AxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, duration);
}

// The anchored position is a field of the layout rather than a getter and setter pair, so VectorTo
// cannot take it. Layout() is called anew for each read and write, so no reference to it is kept
// between frames.
Tween AnchoredMoveTo(Node& node, Vector2 position, float duration) {
    auto get = [&node] { return AnchoredPosition(node); };
    auto set = [&node](Vector2 value) { node.Layout().anchoredPosition = value; };
    return Start(node, std::make_unique<ValueTrack<Vector2>>(get, set, position), duration);
}

Tween ScaleTo(Node& node, Vector2 scale, float duration) {
    return VectorTo(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

// Drives both axes to the same value, each from its own starting scale, so an uneven scale evens
// out by the end.
Tween ScaleTo(Node& node, float scale, float duration) {
    return ScaleTo(node, Vector2{scale, scale}, duration);
}

Tween ScaleXTo(Node& node, float x, float duration) {
    return AxisTo(node, &Node::LocalScale, &Node::SetLocalScale, 0, x, duration);
}

Tween ScaleYTo(Node& node, float y, float duration) {
    return AxisTo(node, &Node::LocalScale, &Node::SetLocalScale, 1, y, duration);
}

// Interpolates the world angle but writes the local one, since the target is given in world
// degrees.
Tween RotateTo(Node& node, float degrees, float duration, RotateMode mode) {
    auto get = [&node] { return node.WorldRotation(); };
    auto set = [&node](float world) {
        // The difference is what the ancestors contribute: world 50 with local 20 leaves 30, so a
        // world angle of 90 is written as local 60. Working it out on every write keeps the result
        // right while a parent is turning too.
        const float parentRotation = node.WorldRotation() - node.LocalRotation();
        node.SetLocalRotation(world - parentRotation);
    };
    return Start(node, std::make_unique<AngleTrack>(get, set, degrees, mode), duration);
}

// Needs no conversion, so a parent that turns meanwhile carries the node along with it.
Tween LocalRotateTo(Node& node, float degrees, float duration, RotateMode mode) {
    auto get = [&node] { return node.LocalRotation(); };
    auto set = [&node](float local) { node.SetLocalRotation(local); };
    return Start(node, std::make_unique<AngleTrack>(get, set, degrees, mode), duration);
}

Tween ShakeScale(Node& node, float duration, const ShakeSettings& settings) {
    return Shake(node, &Node::LocalScale, &Node::SetLocalScale, duration, settings);
}

// Shakes the local position, so the node still follows a parent that moves during the shake.
Tween ShakePosition(Node& node, float duration, const ShakeSettings& settings) {
    return Shake(node, &Node::LocalPosition, &Node::SetLocalPosition, duration, settings);
}

// The lift is added to the world position, so the arcs rise along the world's y axis even under a
// rotated parent.
Tween JumpTo(Node& node, Vector2 position, float height, int jumps, float duration) {
    return Jump(node, &Node::WorldPosition, &Node::SetWorldPosition, position, height, jumps,
                duration);
}

// Here the end point and the lift are both in the parent's space, so the arcs tilt with a rotated
// parent.
Tween LocalJumpTo(Node& node, Vector2 position, float height, int jumps, float duration) {
    return Jump(node, &Node::LocalPosition, &Node::SetLocalPosition, position, height, jumps,
                duration);
}

}  // namespace host
