#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sound_synth {

// What happens to the part of a signal mixed in past the end of a buffer.
enum class Overflow {
    drop,  // cut off
    wrap,  // added at the start again, for a buffer that is one period of a loop
};

// Interleaved floating-point audio at 44100 Hz, full scale being -1..1.
class AudioBuffer {
  public:
    static constexpr int kSampleRate = 44100;

    AudioBuffer(int channels, std::size_t frames);

    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    int sampleRate() const { return kSampleRate; }
    double seconds() const { return static_cast<double>(frames_) / kSampleRate; }

    float sample(std::size_t frame, int channel) const;
    float& sample(std::size_t frame, int channel);
    const std::vector<float>& interleaved() const { return samples_; }

    // Adds a mono signal from frame `start` on, placed by `pan` (-1 left .. 1 right, equal
    // power; a mono buffer takes it unpanned).
    void mix(std::span<const float> signal, std::ptrdiff_t start, double pan = 0.0,
             Overflow overflow = Overflow::drop);

    // Largest absolute sample value.
    float peak() const;
    void scale(float gain);
    // Scales so that the peak becomes `target`; a silent buffer stays silent.
    void normalize(float target);
    // Half-cosine fades over the first and last seconds, so the clip starts and ends silent.
    void fadeEdges(double fadeIn, double fadeOut);

  private:
    // Adds `signal` from `frame` on; it must fit.
    void addRun(std::span<const float> signal, std::size_t frame, double pan);

    int channels_;
    std::size_t frames_;
    std::vector<float> samples_;
};

}  // namespace sound_synth
