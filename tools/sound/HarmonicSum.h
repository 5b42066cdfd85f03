#pragma once

#include <span>

namespace sound_synth {

// The sum of amplitudes[k-1] * sin(k * theta) for k = 1..n, from sin(theta) and cos(theta)
// alone (Chebyshev recurrence), so a tone of many harmonics costs one sine and one cosine.
class HarmonicSum {
  public:
    static double evaluate(double sinTheta, double cosTheta, std::span<const double> amplitudes);
};

}  // namespace sound_synth
