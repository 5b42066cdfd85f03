#include "sound/PadVoice.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

#include "sound/AudioBuffer.h"
#include "sound/HarmonicSum.h"

namespace sound_synth {

namespace {

constexpr std::array<double, 4> kHarmonics = {0.72, 0.2, 0.06, 0.02};

}  // namespace

std::vector<float> PadVoice::render(const Note& note) {
    if (!std::isfinite(note.envelope.end()))
        throw std::invalid_argument("pad note without release");
    std::vector<float> out(
        static_cast<std::size_t>(note.envelope.end() * AudioBuffer::kSampleRate));
    // A rotating unit phasor gives sin and cos of the phase without calling the trig functions.
    const double step = 2.0 * std::numbers::pi * note.frequency / AudioBuffer::kSampleRate;
    const std::complex<double> rotation = std::polar(1.0, step);
    std::complex<double> phasor = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / AudioBuffer::kSampleRate;
        const double value = HarmonicSum::evaluate(phasor.imag(), phasor.real(), kHarmonics);
        out[i] = static_cast<float>(note.amplitude * note.envelope.at(time) * value);
        phasor *= rotation;
        if (i % 4096 == 0) phasor /= std::abs(phasor);  // keep rounding from drifting the level
    }
    return out;
}

}  // namespace sound_synth
