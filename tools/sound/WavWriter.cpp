/*
 * Builds the whole WAV file in memory and then writes it in one go. encode puts the header first,
 * with sizes worked out from the sample count, then appends each sample through toPcm16; both go
 * through putLittleEndian, so the bytes are the same whatever the byte order of the machine.
 */
#include "sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace sound_synth {

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    for (char c : text)
        out.push_back(static_cast<std::uint8_t>(c));
}

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The fields must add up to kHeaderBytes; the 36 below is those 44 bytes less the 8 of the RIFF
// tag and its size field.
void putHeader(std::vector<std::uint8_t>& out, const AudioBuffer& audio, std::uint32_t dataBytes) {
    const auto channels = static_cast<std::uint32_t>(audio.channels());
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate());
    // One frame across all channels: stereo gives 4 bytes, hence 176400 bytes per second at 44100
    // Hz.
    const std::uint32_t blockAlign = channels * kBytesPerSample;
    putText(out, "RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);  // size of everything after this field
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, 16, 4);  // size of the PCM format block
    putLittleEndian(out, 1, 2);   // format: integer PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * blockAlign, 4);  // bytes per second
    putLittleEndian(out, blockAlign, 2);
    putLittleEndian(out, kBitsPerSample, 2);
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
}

}  // namespace

std::int16_t WavWriter::toPcm16(float value) {
    const float clamped = std::clamp(value, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1 within 16 bits, where 32768 would not fit; -1 becomes -32767.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> WavWriter::encode(const AudioBuffer& audio) {
    const auto& samples = audio.interleaved();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    putHeader(out, audio, dataBytes);
    for (float value : samples) {
        putLittleEndian(out, static_cast<std::uint16_t>(toPcm16(value)), kBytesPerSample);
    }
    return out;
}

bool WavWriter::write(const AudioBuffer& audio, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = encode(audio);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // After a failed open this write does nothing and the stream stays failed, so the open needs
    // no test of its own.
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace sound_synth
