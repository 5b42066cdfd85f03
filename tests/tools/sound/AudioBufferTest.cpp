/*
 * Pins down the arithmetic of mixing into a buffer of fixed length: where samples go that fall
 * before its start or past its end, how panning scales the two channels, and how edge fades and
 * normalizing change the level. The placement tests mix ramps of distinct whole numbers, so an
 * output value tells which input samples landed on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sound/AudioBuffer.h"

using sound_synth::AudioBuffer;
using sound_synth::Overflow;

namespace {

// Starts at 1, so a mixed sample can't be mistaken for an untouched frame, which holds 0.
std::vector<float> ramp(int length) {
    std::vector<float> signal;
    for (int i = 1; i <= length; ++i)
        signal.push_back(static_cast<float>(i));
    return signal;
}

std::vector<float> channel(const AudioBuffer& audio, int index) {
    std::vector<float> values;
    for (std::size_t frame = 0; frame < audio.frames(); ++frame) {
        values.push_back(audio.sample(frame, index));
    }
    return values;
}

}  // namespace

TEST(AudioBuffer, MixPastTheEndWrapsToTheStartOrIsDropped) {
    AudioBuffer wrapped(1, 8);
    wrapped.mix(ramp(6), 5, 0.0, Overflow::wrap);
    EXPECT_EQ(channel(wrapped, 0), (std::vector<float>{4, 5, 6, 0, 0, 1, 2, 3}));

    AudioBuffer dropped(1, 8);
    dropped.mix(ramp(6), 5);
    EXPECT_EQ(channel(dropped, 0), (std::vector<float>{0, 0, 0, 0, 0, 1, 2, 3}));

    AudioBuffer early(1, 8);
    early.mix(ramp(4), -2);
    EXPECT_EQ(channel(early, 0), (std::vector<float>{3, 4, 0, 0, 0, 0, 0, 0}));
}

TEST(AudioBuffer, WrappedSignalLongerThanTheLoopOverlaysItself) {
    AudioBuffer loop(1, 4);
    loop.mix(ramp(6), -1, 0.0, Overflow::wrap);  // 1 lands on the last frame, 2 on the first
    // The values 1 to 6 fall on frames -1 to 4, which modulo 4 are 3, 0, 1, 2, 3, 0.
    EXPECT_EQ(channel(loop, 0), (std::vector<float>{2 + 6, 3, 4, 1 + 5}));
}

TEST(AudioBuffer, CentredStereoMixKeepsEqualPowerAndHardPanSilencesTheOtherSide) {
    AudioBuffer audio(2, 2);
    const std::vector<float> one = {1.0f};
    audio.mix(one, 0);
    EXPECT_NEAR(audio.sample(0, 0), 1.0f, 1e-6);
    EXPECT_NEAR(audio.sample(0, 1), 1.0f, 1e-6);
    audio.mix(one, 1, -1.0);
    // The square root of 2: hard left gives 2 + 0 when squared, the same total power as 1 + 1 in
    // the centre.
    EXPECT_NEAR(audio.sample(1, 0), 1.41421356f, 1e-6);
    EXPECT_NEAR(audio.sample(1, 1), 0.0f, 1e-6);
}

TEST(AudioBuffer, FadeEdgesSilencesFirstAndLastFramesAndKeepsTheMiddle) {
    AudioBuffer audio(1, 1000);
    for (std::size_t frame = 0; frame < audio.frames(); ++frame)
        audio.sample(frame, 0) = 0.8f;
    // At 44100 Hz these fades span about 44 and 88 of the 1000 frames, so frame 500 lies well
    // outside both.
    audio.fadeEdges(0.001, 0.002);
    EXPECT_EQ(audio.sample(0, 0), 0.0f);
    EXPECT_EQ(audio.sample(999, 0), 0.0f);
    EXPECT_FLOAT_EQ(audio.sample(500, 0), 0.8f);
    audio.normalize(0.5f);
    EXPECT_FLOAT_EQ(audio.peak(), 0.5f);
}
