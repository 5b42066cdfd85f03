/*
 * Runs each sample through a recursive filter whose output depends on its own last two inputs and
 * outputs. That history lives in the object and carries over between calls, so one instance serves
 * one continuous signal.
 */
#include "sound/BiquadFilter.h"

#include <cmath>
#include <numbers>

#include "sound/AudioBuffer.h"

namespace sound_synth {

namespace {

// The angular frequency of `hertz` in radians per sample.
double omega(double hertz) {
    return 2.0 * std::numbers::pi * hertz / AudioBuffer::kSampleRate;
}

}  // namespace

// Dividing by a0 scales its own term to 1, so process can leave it out; a0 must not be 0.
BiquadFilter::BiquadFilter(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

BiquadFilter BiquadFilter::bandPass(double centre, double q) {
    const double w = omega(centre);
    const double alpha = std::sin(w) / (2.0 * q);
    return BiquadFilter(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
}

float BiquadFilter::process(float input) {
    const double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void BiquadFilter::processInPlace(std::span<float> signal) {
    for (float& value : signal)
        value = process(value);
}

}  // namespace sound_synth
