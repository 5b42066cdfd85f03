/*
 * Turns angle tweens the short way round by shifting their start value, leaving the target
 * untouched.
 */
#include "host/tween/AngleTrack.h"

#include <cmath>
#include <utility>

namespace host {

AngleTrack::AngleTrack(std::function<float()> get, std::function<void(float)> set, float angle,
                       RotateMode mode)
    : ValueTrack<float>(std::move(get), std::move(set), angle), mode_(mode) {
    ValueTrack<float>::SetRelative(mode == RotateMode::Relative);
}

void AngleTrack::Begin() {
    ValueTrack<float>::Begin();
    // From 350 to 10 the difference is -340, which wraps to 20, so the start becomes -10.
    if (mode_ == RotateMode::Shortest) start_ = to_ - Wrap(to_ - start_);
}

void AngleTrack::SetRelative(bool relative) {
    if (relative) {
        mode_ = RotateMode::Relative;
    } else if (mode_ == RotateMode::Relative) {
        mode_ = RotateMode::Shortest;
    }
    ValueTrack<float>::SetRelative(relative);
}

float AngleTrack::Wrap(float degrees) {
    // fmod keeps the sign and stays within a single turn, so one correction is enough; -180
    // becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace host
