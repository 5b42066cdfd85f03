#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sound/AudioBuffer.h"
#include "sound/MusicLoop.h"
#include "sound/MusicScore.h"
#include "sound/PentatonicScale.h"
#include "sound/Reverb.h"
#include "sound/WavWriter.h"

using sound_synth::AudioBuffer;
using sound_synth::MusicLoop;
using sound_synth::MusicScore;
using sound_synth::PentatonicScale;
using sound_synth::Reverb;
using sound_synth::WavWriter;

namespace {

// The loop takes about a second to render, so the tests share one rendering.
const AudioBuffer& music() {
    static const AudioBuffer rendered = MusicLoop::render();
    return rendered;
}

double rms(const AudioBuffer& audio) {
    double sum = 0.0;
    for (float value : audio.interleaved())
        sum += double{value} * value;
    return std::sqrt(sum / static_cast<double>(audio.interleaved().size()));
}

}  // namespace

TEST(MusicLoop, IsAStereoLoopOfWholeBarsLastingAtLeastSixtySeconds) {
    const AudioBuffer& loop = music();
    EXPECT_EQ(loop.channels(), 2);
    EXPECT_EQ(loop.sampleRate(), 44100);
    EXPECT_EQ(loop.frames(), MusicScore::kLoopFrames);
    EXPECT_EQ(loop.frames() % MusicScore::kFramesPerBar, 0u);
    // A bar of four beats at the tempo is exactly this many samples.
    EXPECT_EQ(MusicScore::kFramesPerBar * MusicScore::kBeatsPerMinute, 44100u * 60 * 4);
    EXPECT_GE(loop.seconds(), 60.0);
    EXPECT_EQ(WavWriter::encode(loop).size(), WavWriter::kHeaderBytes + loop.frames() * 4);
}

TEST(MusicLoop, EndJoinsItsStartWithoutAClick) {
    const AudioBuffer& loop = music();
    const std::size_t n = loop.frames();
    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const float first = loop.sample(0, channel);
        const float last = loop.sample(n - 1, channel);
        const float startSlope = loop.sample(1, channel) - first;
        const float endSlope = last - loop.sample(n - 2, channel);
        // Wrapped round, the first sample follows the last one as any neighbour does: the
        // step is small, and the slopes on both sides of the seam agree.
        EXPECT_NEAR(first, last, 0.01f);
        EXPECT_NEAR(startSlope, endSlope, 0.002f);
        EXPECT_NEAR(first - last, endSlope, 0.002f);
    }
}

TEST(MusicLoop, PlaysAtAModerateLevelWithoutClipping) {
    const AudioBuffer& loop = music();
    EXPECT_LE(loop.peak(), 0.5f);
    const double level = 20.0 * std::log10(rms(loop));
    EXPECT_GT(level, -30.0);
    EXPECT_LT(level, -14.0);
}

TEST(MusicScore, MelodyNotesFollowEachOtherInsideTheLoop) {
    int previousEnd = 0;
    for (const auto& note : MusicScore::melody()) {
        EXPECT_GE(note.start, previousEnd);
        EXPECT_GT(note.length, 0);
        previousEnd = note.start + note.length;
    }
    EXPECT_LE(previousEnd, MusicScore::kBars * MusicScore::kSixteenthsPerBar);
    EXPECT_EQ(MusicScore::harmonyRoots().size(), static_cast<std::size_t>(MusicScore::kBars));
}

TEST(PentatonicScale, DegreesStepThroughDGongModeAcrossOctaves) {
    EXPECT_NEAR(PentatonicScale::frequency(0), 293.66, 0.01);   // D4
    EXPECT_NEAR(PentatonicScale::frequency(3), 440.0, 0.01);    // A4
    EXPECT_NEAR(PentatonicScale::frequency(5), 587.33, 0.01);   // D5
    EXPECT_NEAR(PentatonicScale::frequency(-1), 246.94, 0.01);  // B3
    EXPECT_NEAR(PentatonicScale::frequency(-5), 146.83, 0.01);  // D3
    EXPECT_NEAR(PentatonicScale::frequency(-7), 110.0, 0.01);   // A2
}

TEST(Reverb, LoopedTailOfTheEndRunsIntoTheStart) {
    AudioBuffer plain(1, 44100);
    plain.sample(44100 - 200, 0) = 1.0f;  // a click just before the end
    AudioBuffer looped = plain;
    Reverb({}).apply(plain);
    Reverb({}).applyLooped(looped);
    EXPECT_EQ(plain.sample(2000, 0), 0.0f);  // cut at the end
    float startTail = 0.0f;
    for (std::size_t frame = 0; frame < 8000; ++frame) {
        startTail = std::max(startTail, std::abs(looped.sample(frame, 0)));
    }
    EXPECT_GT(startTail, 1e-3f);
    EXPECT_NEAR(looped.sample(44100 - 200, 0), 1.0f, 0.01f);  // the dry sound is kept
}
