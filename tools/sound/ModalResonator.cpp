/*
 * Sums one enveloped sine per mode into a shared output, with render looping over addMode; the
 * modes do not affect each other.
 */
#include "sound/ModalResonator.h"

#include <cmath>
#include <numbers>

#include "sound/AudioBuffer.h"
#include "sound/Envelope.h"

namespace sound_synth {

std::vector<float> ModalResonator::render(std::span<const Mode> modes, const Strike& strike) {
    std::vector<float> out(static_cast<std::size_t>(strike.seconds * AudioBuffer::kSampleRate));
    for (const Mode& mode : modes)
        addMode(out, mode, strike);
    return out;
}

void ModalResonator::addMode(std::vector<float>& out, const Mode& mode, const Strike& strike) {
    constexpr double kNyquistGuard = 0.45 * AudioBuffer::kSampleRate;
    // Tested at the pitch of the strike, frequency * (1 + glide); the whole mode is dropped, not
    // just its opening.
    if (mode.frequency * (1.0 + strike.glide) >= kNyquistGuard) return;  // would alias
    const Envelope level = Envelope::percussive(strike.attack, mode.decay)
                               .releasedAt(strike.seconds - strike.release, strike.release);
    const double step = 2.0 * std::numbers::pi / AudioBuffer::kSampleRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / AudioBuffer::kSampleRate;
        const double bend = 1.0 + strike.glide * std::exp(-time / strike.glideTime);
        out[i] += static_cast<float>(mode.amplitude * level.at(time) * std::sin(phase));
        // Phase is summed sample by sample because the pitch changes; multiplying a moving
        // frequency by the elapsed time would bend the tone by the wrong amount.
        phase += step * mode.frequency * bend;
    }
}

}  // namespace sound_synth
