#pragma once

namespace host {

// Attenuations at or below this are silence.
inline constexpr float kSilentDecibels = -80.0f;

// The linear volume (0..1) of an attenuation in decibels: 10^(dB / 20), clamped to 0..1, so
// 0 dB is full volume, -6 dB about half, and -80 dB or less (or NaN) silence.
float DecibelToVolume(float decibels);

}  // namespace host
