#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sound/ModalResonator.h"
#include "sound/PadVoice.h"
#include "sound/PluckedString.h"
#include "sound/StruckBell.h"

using namespace sound_synth;

namespace {

float peakOf(const std::vector<float>& signal, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = from; i < to; ++i)
        largest = std::max(largest, std::abs(signal[i]));
    return largest;
}

// A voice mixed into a clip or the music must neither start nor stop with a step: it rises
// from zero (strikes may rise fast) and its last millisecond is far quieter than its peak.
void expectSilentEdges(const std::vector<float>& signal) {
    ASSERT_GT(signal.size(), 441u);
    const float loudest = peakOf(signal, 0, signal.size());
    ASSERT_GT(loudest, 0.01f);
    EXPECT_LT(std::abs(signal.front()), 1e-3f * loudest);
    EXPECT_LT(std::abs(signal[1]), 0.05f * loudest);
    EXPECT_LT(peakOf(signal, signal.size() - 44, signal.size()), 0.01f * loudest);
}

}  // namespace

TEST(SynthVoices, StruckBellsEndSilentEvenWhenCutBeforeTheRingDiesAway) {
    for (auto timbre : {StruckBell::Timbre::bright, StruckBell::Timbre::soft}) {
        expectSilentEdges(StruckBell::render({.frequency = 880.0,
                                              .amplitude = 1.0,
                                              .decay = 1.0,
                                              .seconds = 0.5,
                                              .timbre = timbre}));
    }
}

TEST(SynthVoices, ResonatorWithPitchGlideEndsSilent) {
    const std::array<Mode, 2> modes = {{{100.0, 1.0, 2.0}, {800.0, 0.5, 1.0}}};
    expectSilentEdges(
        ModalResonator::render(modes, {.seconds = 0.3, .glide = 0.5, .glideTime = 0.04}));
}

TEST(SynthVoices, PluckedStringsAreDampedToSilenceWithAnyOrnament) {
    expectSilentEdges(PluckedString::render({.frequency = 73.4, .ring = 0.5}));
    expectSilentEdges(PluckedString::render(
        {.frequency = 1174.7, .ring = 1.0, .brightness = 1.0, .vibrato = 0.006, .sag = 1.0}));
}

TEST(SynthVoices, PadSwellsInAndOut) {
    expectSilentEdges(PadVoice::render({220.0, 0.1, Envelope::swell(0.5, 0.5, 0.5)}));
}

TEST(SynthVoices, PluckedStringSoundsAtItsPitch) {
    // Count upward zero crossings over the steady middle of a plain note.
    const std::vector<float> note =
        PluckedString::render({.frequency = 220.0, .ring = 1.2, .brightness = 0.0});
    int crossings = 0;
    for (std::size_t i = 22050; i < 44100; ++i) {
        if (note[i - 1] < 0.0f && note[i] >= 0.0f) ++crossings;
    }
    EXPECT_NEAR(crossings, 110, 2);  // 0.5 s at 220 Hz
}
