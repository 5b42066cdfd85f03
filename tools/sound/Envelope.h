#pragma once

#include <limits>

namespace sound_synth {

// An amplitude curve over time in seconds: a smooth S-shaped rise, a hold at full level, an
// exponential decay, and an optional smooth release that ends in silence.
class Envelope {
  public:
    // Rises over `attack`, then decays with time constant `decay` (the level falls by a factor
    // e every `decay` seconds).
    static Envelope percussive(double attack, double decay);
    // Rises over `attack`, holds for `hold`, then releases over `release`.
    static Envelope swell(double attack, double hold, double release);

    // The same curve, faded out to silence over `length` seconds from time `start`.
    Envelope releasedAt(double start, double length) const;

    double at(double time) const;
    // The time from which the curve is silent (infinite without a release).
    double end() const { return releaseStart_ + release_; }

  private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    static double sCurve(double x);

    Envelope(double attack, double hold, double decay)
        : attack_(attack), hold_(hold), decay_(decay) {}

    double attack_;
    double hold_;
    double decay_;
    double releaseStart_ = kNever;
    double release_ = 0.0;
};

}  // namespace sound_synth
