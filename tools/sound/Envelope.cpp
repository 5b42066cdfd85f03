/*
 * Multiplies three independent factors, rise, decay and release, each 1 while its stage is
 * inactive. The factories only pick stages: kNever as decay or release start turns that stage off.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

Envelope Envelope::percussive(double attack, double decay) {
    return Envelope(attack, 0.0, decay);
}

Envelope Envelope::swell(double attack, double hold, double release) {
    // The release begins where the hold ends: swell(0.5, 0.7, 0.4) releases from 1.2 to 1.6 s and
    // stands at half level at 1.4 s.
    return Envelope(attack, hold, kNever).releasedAt(attack + hold, release);
}

Envelope Envelope::releasedAt(double start, double length) const {
    Envelope released = *this;
    released.releaseStart_ = start;
    released.release_ = std::max(length, 1e-6);
    return released;
}

double Envelope::at(double time) const {
    if (time < 0.0 || time >= end()) return 0.0;
    // With an attack of 0 the division is never reached.
    const double rise = time < attack_ ? sCurve(time / attack_) : 1.0;
    const double sinceHold = time - attack_ - hold_;
    const double decay = sinceHold > 0.0 && decay_ != kNever ? std::exp(-sinceHold / decay_) : 1.0;
    const double sinceRelease = time - releaseStart_;
    const double release = sinceRelease > 0.0 ? 1.0 - sCurve(sinceRelease / release_) : 1.0;
    return rise * decay * release;
}

// 0 to 1 with zero slope at both ends (close to a half-cosine, without the trig call).
double Envelope::sCurve(double x) {
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace sound_synth
