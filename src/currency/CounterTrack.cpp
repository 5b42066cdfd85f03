/*
 * Counts between two whole numbers as a tween advances: Start wraps the endpoints and callback in
 * a track that the tween system owns, and Apply turns eased progress into a number for the
 * callback.
 */
#include "currency/CounterTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "host/scene/Node.h"
#include "host/tween/TweenSystem.h"

namespace Quorin::MiniUI {

CounterTrack::CounterTrack(long long from, long long to, Show show)
    : from_(from), to_(to), show_(std::move(show)) {}

host::Tween CounterTrack::Start(const host::Node& host, const host::Trackable& target,
                                long long from, long long to, float duration, Show show) {
    auto track = std::make_unique<CounterTrack>(from, to, std::move(show));
    return host::TweenSystem::Start(host, target, std::move(track), duration);
}

void CounterTrack::Apply(float progress, const host::EaseCurve& curve, int /*cycles*/) {
    if (!show_) return;
    const float eased = curve(progress);
    // Hands over the stored end itself, so rounding in the blend can't make the count finish
    // beside it.
    if (eased == 1.0f) {
        show_(to_);
        return;
    }
    // Widened before subtracting, because to_ - from_ can overflow long long when the signs
    // differ.
    const long double span = static_cast<long double>(to_) - static_cast<long double>(from_);
    // Overshooting curves may pass the range of the type; stop at its ends.
    constexpr auto kLowest = static_cast<long double>(std::numeric_limits<long long>::min());
    constexpr auto kHighest = static_cast<long double>(std::numeric_limits<long long>::max());
    const long double value = static_cast<long double>(from_) + span * eased;
    // Rounds to the nearest whole number: from 10 to 20 at eased 0.26 gives 12.6, shown as 13.
    show_(static_cast<long long>(std::clamp(std::nearbyintl(value), kLowest, kHighest)));
}

}  // namespace Quorin::MiniUI
