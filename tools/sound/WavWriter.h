#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound/AudioBuffer.h"

namespace sound_synth {

// Encodes audio as a 16-bit PCM WAV file (RIFF, little-endian).
class WavWriter {
  public:
    static constexpr int kHeaderBytes = 44;

    // The whole file: the 44-byte header followed by the samples.
    static std::vector<std::uint8_t> encode(const AudioBuffer& audio);
    // A sample of -1..1 as a 16-bit value; values beyond full scale are clamped.
    static std::int16_t toPcm16(float value);
    // Writes encode(audio) to `path`; false when the file cannot be written.
    static bool write(const AudioBuffer& audio, const std::filesystem::path& path);
};

}  // namespace sound_synth
