#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "host/scene/Node.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenInterpolation.h"
#include "host/tween/TweenSystem.h"
#include "host/tween/ValueTrack.h"

namespace host {

// A tween of any float, Vector2 or Color value reached through `get` and `set`, from the value
// `get` gives when the tween starts to `end`. `target` is the node the tween belongs to: it is
// completed and killed with the node's tweens and dropped silently when the node is freed, so
// `get` and `set` may use objects that live as long as the node. For a counter that rolls from a
// fixed value, let `get` return that value.
template <Tweenable T>
Tween PropertyTo(Node& target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    auto track = std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end);
    return TweenSystem::Start(target, target, std::move(track), duration);
}

}  // namespace host
