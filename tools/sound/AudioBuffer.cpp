/*
 * Collects mono signals in one interleaved sample buffer and finishes the result. mix cuts a
 * signal into runs that fit and passes them to addRun, which applies the gain of each channel.
 * Sums are not clipped and may exceed full scale until normalize brings the peak to a target.
 */
#include "sound/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

// Equal-power gains of one channel of a stereo pair for a pan of -1..1.
float panGain(double pan, int channel) {
    // Maps the pan to an angle from 0 to a quarter circle. The factor of root two makes the centre
    // neutral: pan 0 gives 0.707 * 1.414 = 1 on both sides, pan -1 gives 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return static_cast<float>(channel == 0 ? std::cos(angle) : std::sin(angle)) *
           static_cast<float>(std::numbers::sqrt2);
}

// Raised half-cosine from 0 (x = 0) to 1 (x = 1).
float riseCurve(double x) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)));
}

}  // namespace

AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : channels_(channels), frames_(frames), samples_(frames * static_cast<std::size_t>(channels)) {}

// Frame and channel are not checked. In stereo, frame 5 of channel 1 is index 11.
float AudioBuffer::sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) +
                    static_cast<std::size_t>(channel)];
}

float& AudioBuffer::sample(std::size_t frame, int channel) {
    return samples_[frame * static_cast<std::size_t>(channels_) +
                    static_cast<std::size_t>(channel)];
}

void AudioBuffer::mix(std::span<const float> signal, std::ptrdiff_t start, double pan,
                      Overflow overflow) {
    if (frames_ == 0) return;
    const auto length = static_cast<std::ptrdiff_t>(frames_);
    // The remainder of a negative number is negative in C++, hence the added length: start -3 in
    // 10 frames becomes 7.
    if (overflow == Overflow::wrap) start = ((start % length) + length) % length;
    // Add in runs that each lie inside the buffer; a wrapped signal continues at frame 0.
    std::size_t done = 0;
    // With 10 frames, 25 samples wrapped from frame 7 go in as runs of 3, 10, 10 and 2. When
    // dropping, 8 samples from -3 lose their first 3 and the rest starts at frame 0.
    while (done < signal.size()) {
        std::ptrdiff_t first = start + static_cast<std::ptrdiff_t>(done);
        if (overflow == Overflow::wrap) first %= length;
        if (first >= length) return;
        const std::size_t skip = first < 0 ? static_cast<std::size_t>(-first) : 0;
        if (skip >= signal.size() - done) return;
        const auto frame = static_cast<std::size_t>(std::max<std::ptrdiff_t>(first, 0));
        const std::size_t run = std::min(signal.size() - done - skip, frames_ - frame);
        addRun(signal.subspan(done + skip, run), frame, pan);
        done += skip + run;
    }
}

void AudioBuffer::addRun(std::span<const float> signal, std::size_t frame, double pan) {
    for (int channel = 0; channel < channels_; ++channel) {
        const float gain = channels_ == 1 ? 1.0f : panGain(pan, channel);
        for (std::size_t i = 0; i < signal.size(); ++i)
            sample(frame + i, channel) += gain * signal[i];
    }
}

float AudioBuffer::peak() const {
    float largest = 0.0f;
    for (float value : samples_)
        largest = std::max(largest, std::abs(value));
    return largest;
}

void AudioBuffer::scale(float gain) {
    for (float& value : samples_)
        value *= gain;
}

void AudioBuffer::normalize(float target) {
    const float largest = peak();
    // A peak of zero would mean a division by zero.
    if (largest > 0.0f) scale(target / largest);
}

void AudioBuffer::fadeEdges(double fadeIn, double fadeOut) {
    // At least one frame avoids dividing by zero, so even a fade of 0 seconds silences the first
    // and last frame. Where the fades overlap, their gains multiply.
    const double inFrames = std::max(1.0, fadeIn * kSampleRate);
    const double outFrames = std::max(1.0, fadeOut * kSampleRate);
    for (std::size_t frame = 0; frame < frames_; ++frame) {
        const double fromEnd = static_cast<double>(frames_ - 1 - frame);
        const float gain =
            riseCurve(static_cast<double>(frame) / inFrames) * riseCurve(fromEnd / outFrames);
        for (int channel = 0; channel < channels_; ++channel)
            sample(frame, channel) *= gain;
    }
}

}  // namespace sound_synth
