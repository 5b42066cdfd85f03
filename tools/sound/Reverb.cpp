#include "sound/Reverb.h"

#include <array>
#include <cstddef>

namespace sound_synth {

namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes do not pile up.
constexpr std::array<std::size_t, 8> kCombLengths = {1303, 1381, 1451, 1523,
                                                     1597, 1663, 1733, 1801};
constexpr std::array<std::size_t, 4> kAllpassLengths = {557, 439, 347, 229};
constexpr float kAllpassGain = 0.5f;
constexpr int kStereoSpread = 37;  // extra samples on the right channel's delays
constexpr float kInputGain = 0.06f;
constexpr double kWarmUpSeconds = 8.0;  // the tail falls by some 40 dB a second

}  // namespace

Reverb::Reverb(const Settings& settings)
    : settings_(settings),
      preDelay_(static_cast<std::size_t>(settings.preDelay * AudioBuffer::kSampleRate)),
      networks_{makeNetwork(0), makeNetwork(kStereoSpread)} {}

Reverb::Network Reverb::makeNetwork(int spread) {
    Network network;
    const auto extra = static_cast<std::size_t>(spread);
    for (std::size_t length : kCombLengths)
        network.combs.push_back({DelayLine(length + extra)});
    for (std::size_t length : kAllpassLengths)
        network.allpasses.emplace_back(length + extra);
    return network;
}

float Reverb::processNetwork(Network& network, float input) const {
    const auto feedback = static_cast<float>(settings_.feedback);
    const auto damping = static_cast<float>(settings_.damping);
    float sum = 0.0f;
    for (Comb& comb : network.combs) {
        const float delayed = comb.line.front();
        comb.lowPass = delayed * (1.0f - damping) + comb.lowPass * damping;
        comb.line.push(input + comb.lowPass * feedback);
        sum += delayed;
    }
    // Schroeder allpass: w = x + g w[n-D], y = -g w + w[n-D].
    for (DelayLine& line : network.allpasses) {
        const float delayed = line.front();
        const float stored = sum + kAllpassGain * delayed;
        line.push(stored);
        sum = delayed - kAllpassGain * stored;
    }
    return sum;
}

void Reverb::run(AudioBuffer& audio, std::size_t from, bool write) {
    const int channels = audio.channels();
    const auto wet = static_cast<float>(settings_.wet);
    for (std::size_t frame = from; frame < audio.frames(); ++frame) {
        float input = 0.0f;
        for (int channel = 0; channel < channels; ++channel)
            input += audio.sample(frame, channel);
        const float delayed = preDelay_.push(kInputGain * input / static_cast<float>(channels));
        for (int channel = 0; channel < channels; ++channel) {
            const float tail =
                processNetwork(networks_[static_cast<std::size_t>(channel)], delayed);
            if (write) audio.sample(frame, channel) += wet * tail;
        }
    }
}

void Reverb::apply(AudioBuffer& audio) {
    run(audio, 0, true);
}

void Reverb::applyLooped(AudioBuffer& audio) {
    // A first pass over the loop's last seconds only fills the delay lines; the reverberation
    // has died away (far below float precision) long before that, so the state it leaves is
    // the steady state of the endlessly repeated loop, and the end's tail runs into the start.
    const auto warmUp = static_cast<std::size_t>(kWarmUpSeconds * AudioBuffer::kSampleRate);
    run(audio, audio.frames() > warmUp ? audio.frames() - warmUp : 0, false);
    run(audio, 0, true);
}

}  // namespace sound_synth
