#pragma once

#include <span>

namespace sound_synth {

// A second-order recursive filter (direct form I) for shaping noise and tone colour.
class BiquadFilter {
  public:
    // Passes a band around `centre` Hz with unit gain at the centre; higher `q` is narrower.
    static BiquadFilter bandPass(double centre, double q);

    float process(float input);
    void processInPlace(std::span<float> signal);

  private:
    BiquadFilter(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace sound_synth
