/*
 * Steps from harmonic to harmonic with sin((k+1)t) = 2 cos(t) sin(kt) - sin((k-1)t), keeping only
 * the last two values.
 */
#include "sound/HarmonicSum.h"

namespace sound_synth {

double HarmonicSum::evaluate(double sinTheta, double cosTheta, std::span<const double> amplitudes) {
    const double twiceCos = 2.0 * cosTheta;
    double previous = 0.0;  // sin(0 * theta)
    double current = sinTheta;
    double sum = 0.0;
    for (double amplitude : amplitudes) {
        sum += amplitude * current;
        // At 90 degrees, sine 1 and cosine 0, this yields 1, 0, -1, 0 in turn.
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

}  // namespace sound_synth
