#pragma once

#include <cstddef>
#include <vector>

namespace sound_synth {

// A fixed delay of a whole number of samples (a ring buffer), the building block of echoes
// and reverberation.
class DelayLine {
  public:
    explicit DelayLine(std::size_t length);

    // The sample written `length` pushes ago (silence at first).
    float front() const { return buffer_[position_]; }
    // Stores a sample and advances by one; returns the former front, the sample that leaves.
    float push(float input);

  private:
    std::vector<float> buffer_;
    std::size_t position_ = 0;
};

}  // namespace sound_synth
