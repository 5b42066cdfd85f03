/*
 * Turns a shake's duration, settings and seed into a fixed list of offsets, then plays them back
 * around a start value. The constructor builds the whole list, so playback draws no random numbers
 * and the same progress gives the same offset. Begin must run before Apply, which adds the current
 * offset to the origin that Begin read.
 */
#include "host/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "host/tween/TweenInterpolation.h"

namespace host {

namespace {

// A uniform number in [low, high) from the generator, the same on every standard library.
float Uniform(std::mt19937& random, float low, float high) {
    const double unit = static_cast<double>(random()) / 4294967296.0;
    return low + static_cast<float>(unit) * (high - low);
}

int StrokeCount(float duration, int vibrato) {
    const long strokes = std::lround(static_cast<double>(duration) * vibrato);
    // At least two strokes leave one random offset before the closing zero and keep the fade's
    // divisor, strokes - 1, above zero.
    return static_cast<int>(std::clamp(strokes, 2L, 10000L));
}

Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ShakeTrack::ShakeTrack(std::function<Vector2()> get, std::function<void(Vector2)> set,
                       float duration, const ShakeSettings& settings, uint32_t seed)
    : get_(std::move(get)), set_(std::move(set)), offsets_(Offsets(duration, settings, seed)) {}

std::vector<Vector2> ShakeTrack::Offsets(float duration, const ShakeSettings& settings,
                                         uint32_t seed) {
    std::mt19937 random(seed);
    const int strokes = StrokeCount(duration, settings.vibrato);
    const float spread = std::clamp(settings.randomness, 0.0f, 180.0f);
    std::vector<Vector2> offsets;
    offsets.reserve(static_cast<std::size_t>(strokes));
    float angle = Uniform(random, 0.0f, 360.0f);
    for (int i = 0; i + 1 < strokes; ++i) {
        // Each stroke heads roughly back across the start, turned by up to `spread` degrees.
        if (i > 0) angle += 180.0f + Uniform(random, -spread, spread);
        // With 5 strokes the four random offsets get sizes 1, 0.75, 0.5 and 0.25, and the zero
        // pushed after the loop finishes the fade.
        const float size = settings.fadeOut
                               ? 1.0f - static_cast<float>(i) / static_cast<float>(strokes - 1)
                               : 1.0f;
        offsets.push_back(Vector2::Scale(Direction(angle), settings.strength) * size);
    }
    offsets.push_back({});
    return offsets;
}

void ShakeTrack::Apply(float progress, const EaseCurve& curve, int /*cycles*/) {
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    // Progress 1 puts the position at the list size, so the cap keeps the index on the last
    // stroke. With 5 offsets, progress 0.5 gives position 2.5, half of the stroke from offsets_[1]
    // to offsets_[2].
    const std::size_t stroke = std::min(static_cast<std::size_t>(position), offsets_.size() - 1);
    const float within = std::min(position - static_cast<float>(stroke), 1.0f);
    const Vector2 from = stroke == 0 ? Vector2{} : offsets_[stroke - 1];
    set_(origin_ + Interpolate(from, offsets_[stroke], curve(within)));
}

}  // namespace host
