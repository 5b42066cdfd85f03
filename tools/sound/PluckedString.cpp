#include "sound/PluckedString.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "sound/AudioBuffer.h"
#include "sound/Envelope.h"
#include "sound/HarmonicSum.h"
#include "sound/NoiseBurst.h"

namespace sound_synth {

namespace {

constexpr std::size_t kMaxPartials = 10;
constexpr double kPluckPosition = 0.17;   // fraction of the string length from the bridge
constexpr double kVibratoRate = 5.3;      // Hz
constexpr double kVibratoOnset = 0.22;    // seconds before the vibrato starts to grow
constexpr double kVibratoGrowth = 0.35;   // seconds it takes to reach full depth
constexpr std::size_t kPitchUpdate = 32;  // samples between updates of the pitch

// 0 before `start`, 1 after `start + length`, a smooth S-curve between.
double smoothStep(double time, double start, double length) {
    const double x = std::clamp((time - start) / length, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace

std::vector<float> PluckedString::render(const Note& note) {
    const double seconds = note.ring + note.damp;
    std::vector<float> out(static_cast<std::size_t>(seconds * AudioBuffer::kSampleRate));
    std::vector<double> levels = partialLevels(note);
    const std::vector<double> decays = partialDecays(note, levels.size());
    const Envelope shape = Envelope::swell(0.0015, std::max(0.0, note.ring - 0.0015), note.damp);
    // A rotating unit phasor carries the phase; its rotation follows the pitch, which moves
    // slowly enough to be updated every few samples.
    const double step = 2.0 * std::numbers::pi * note.frequency / AudioBuffer::kSampleRate;
    std::complex<double> phasor = 1.0;
    std::complex<double> rotation;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / AudioBuffer::kSampleRate;
        if (i % kPitchUpdate == 0) {
            rotation = std::polar(1.0, step * pitchFactor(note, time));
            phasor /= std::abs(phasor);
        }
        const double value = HarmonicSum::evaluate(phasor.imag(), phasor.real(), levels);
        out[i] = static_cast<float>(note.amplitude * shape.at(time) * value);
        for (std::size_t k = 0; k < levels.size(); ++k)
            levels[k] *= decays[k];
        phasor *= rotation;
    }
    addTick(out, note);
    return out;
}

// Harmonic levels of a string plucked near its end; brighter notes keep more upper harmonics.
std::vector<double> PluckedString::partialLevels(const Note& note) {
    const double nyquistGuard = 0.42 * AudioBuffer::kSampleRate;
    std::vector<double> levels;
    double total = 0.0;
    for (std::size_t k = 1; k <= kMaxPartials && note.frequency * k < nyquistGuard; ++k) {
        const double n = static_cast<double>(k);
        const double level = std::abs(std::sin(n * std::numbers::pi * kPluckPosition)) /
                             std::pow(n, 2.0 - note.brightness);
        levels.push_back(level);
        total += level;
    }
    for (double& level : levels)
        level /= total;
    return levels;
}

// Per-sample decay factors: low strings ring longer, upper harmonics fade first.
std::vector<double> PluckedString::partialDecays(const Note& note, std::size_t count) {
    const double fundamental = std::clamp(1.5 * std::sqrt(220.0 / note.frequency), 0.45, 3.0);
    std::vector<double> decays(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double timeConstant =
            fundamental / (1.0 + 0.55 * static_cast<double>(k) * (1.3 - note.brightness));
        decays[k] = std::exp(-1.0 / (timeConstant * AudioBuffer::kSampleRate));
    }
    return decays;
}

// The twang (sharp at the pluck, settling in 30 ms), the vibrato and the pressed sag.
double PluckedString::pitchFactor(const Note& note, double time) {
    double factor = 1.0 + 0.004 * std::exp(-time / 0.03);
    if (note.vibrato > 0.0 && time > kVibratoOnset) {
        const double depth = note.vibrato * smoothStep(time, kVibratoOnset, kVibratoGrowth);
        factor *= 1.0 + depth * std::sin(2.0 * std::numbers::pi * kVibratoRate * time);
    }
    if (note.sag != 0.0 && time > note.sagStart) {
        factor *= std::exp2(-note.sag * smoothStep(time, note.sagStart, 0.5) / 12.0);
    }
    return factor;
}

void PluckedString::addTick(std::vector<float>& out, const Note& note) {
    const std::vector<float> tick = NoiseBurst::render({.seconds = 0.012,
                                                        .decay = 0.0016,
                                                        .centre = 2800.0 + note.frequency,
                                                        .q = 0.9,
                                                        .amplitude = 0.35 * note.brightness,
                                                        .seed = note.seed});
    const std::size_t count = std::min(out.size(), tick.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] += static_cast<float>(note.amplitude) * tick[i];
}

}  // namespace sound_synth
