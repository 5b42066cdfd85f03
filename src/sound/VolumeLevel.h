#pragma once

namespace Quorin::MiniSound {

// The settings' volume scale: levels 0 (off) to 5 (full) as mixer attenuations in decibels.
struct VolumeLevel {
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kFullDecibels = 0.0f;
    // The level of a player who never chose one.
    static constexpr int kDefault = 4;

    // n <= 0 -> -80 dB; 1..5 -> 4n - 20 (-16, -12, -8, -4, 0); above 5 -> 0 dB.
    static constexpr float ToDecibels(int level) {
        if (level <= 0) return kSilentDecibels;
        if (level > 5) return kFullDecibels;
        return static_cast<float>(4 * level - 20);
    }
};

}  // namespace Quorin::MiniSound
