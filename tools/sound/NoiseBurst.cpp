/*
 * Makes a short tick from seeded noise: each sample passes through one band-pass filter, which
 * runs on from sample to sample, and is then scaled by a percussive level.
 */
#include "sound/NoiseBurst.h"

#include "sound/AudioBuffer.h"
#include "sound/BiquadFilter.h"
#include "sound/Envelope.h"
#include "sound/NoiseSource.h"

namespace sound_synth {

std::vector<float> NoiseBurst::render(const Shape& shape) {
    // The cast drops the fraction: 0.012 s gives 529.2, so 529 samples.
    const auto frames = static_cast<std::size_t>(shape.seconds * AudioBuffer::kSampleRate);
    const Envelope level = Envelope::percussive(0.0004, shape.decay);
    NoiseSource noise(shape.seed);
    BiquadFilter band = BiquadFilter::bandPass(shape.centre, shape.q);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double time = static_cast<double>(i) / AudioBuffer::kSampleRate;
        out[i] = band.process(noise.next()) * static_cast<float>(shape.amplitude * level.at(time));
    }
    return out;
}

}  // namespace sound_synth
