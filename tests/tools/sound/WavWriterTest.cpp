/*
 * Encodes small buffers to WAV bytes and reads them back with little-endian helpers of its own,
 * first the header field by field, then the samples. Assembling values byte by byte, not casting
 * to a struct, keeps the checks independent of the host's byte order and alignment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/WavWriter.h"

using sound_synth::AudioBuffer;
using sound_synth::WavWriter;

namespace {

// Byte i is shifted up by 8 * i bits, so 0x44 0xAC reads as 0xAC44, which is 44100. The result
// holds at most 4 bytes, and at() throws on a read past the end.
std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t{bytes.at(at + i)} << (8 * i);
    return value;
}

std::string readTag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// The cast restores the sign: the bytes of -16384 read as 49152 before it.
std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
    return static_cast<std::int16_t>(
        readLittleEndian(bytes, WavWriter::kHeaderBytes + 2 * index, 2));
}

}  // namespace

TEST(WavWriter, HeaderDescribesStereo16BitPcmAt44100Hz) {
    const AudioBuffer audio(2, 3);
    const std::vector<std::uint8_t> bytes = WavWriter::encode(audio);
    // The header plus 3 frames of 2 channels at 2 bytes, 56 in all. The size field of the RIFF
    // chunk leaves out its own 8 bytes and so holds 48.
    ASSERT_EQ(bytes.size(), 44u + 3 * 2 * 2);
    EXPECT_EQ(readTag(bytes, 0), "RIFF");
    EXPECT_EQ(readLittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(readTag(bytes, 8), "WAVE");
    EXPECT_EQ(readTag(bytes, 12), "fmt ");
    EXPECT_EQ(readLittleEndian(bytes, 16, 4), 16u);
    EXPECT_EQ(readLittleEndian(bytes, 20, 2), 1u);  // integer PCM
    EXPECT_EQ(readLittleEndian(bytes, 22, 2), 2u);
    EXPECT_EQ(readLittleEndian(bytes, 24, 4), 44100u);
    EXPECT_EQ(readLittleEndian(bytes, 28, 4), 44100u * 4);
    EXPECT_EQ(readLittleEndian(bytes, 32, 2), 4u);
    EXPECT_EQ(readLittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(readTag(bytes, 36), "data");
    EXPECT_EQ(readLittleEndian(bytes, 40, 4), 12u);
}

TEST(WavWriter, MonoHeaderHasOneChannelOfTwoBytes) {
    const std::vector<std::uint8_t> bytes = WavWriter::encode(AudioBuffer(1, 5));
    EXPECT_EQ(readLittleEndian(bytes, 22, 2), 1u);
    EXPECT_EQ(readLittleEndian(bytes, 28, 4), 44100u * 2);
    EXPECT_EQ(readLittleEndian(bytes, 32, 2), 2u);
    EXPECT_EQ(readLittleEndian(bytes, 40, 4), 10u);
}

TEST(WavWriter, SamplesAreInterleavedRoundedAndClampedToFullScale) {
    AudioBuffer audio(2, 4);
    const float left[4] = {0.0f, 0.5f, 1.0f, 1.5f};
    const float right[4] = {-0.5f, -1.0f, -2.0f, 0.25f};
    for (std::size_t frame = 0; frame < 4; ++frame) {
        audio.sample(frame, 0) = left[frame];
        audio.sample(frame, 1) = right[frame];
    }
    const std::vector<std::uint8_t> bytes = WavWriter::encode(audio);
    // Full scale is 32767 on both sides, so -1.0 gives -32767 and not -32768. Half of it, 16383.5,
    // rounds to 16384, and a quarter, 8191.75, to 8192; 1.5 and -2.0 are clamped. The order is
    // left then right, frame by frame.
    const std::int16_t expected[8] = {0, -16384, 16384, -32767, 32767, -32767, 32767, 8192};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(sampleAt(bytes, i), expected[i]) << "sample " << i;
}
