#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "sound/SoundCatalog.h"
#include "sound/WavWriter.h"

using sound_synth::AudioBuffer;
using sound_synth::SoundCatalog;
using sound_synth::WavWriter;

namespace {

bool isMusic(const SoundCatalog::Entry& entry) {
    return entry.name == SoundCatalog::kMusic;
}

// Largest absolute sample over `seconds` at the start (or, with `atEnd`, the end) of a clip.
float edgePeak(const AudioBuffer& clip, double seconds, bool atEnd) {
    const auto count = std::min(clip.frames(), static_cast<std::size_t>(seconds * 44100));
    float largest = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = atEnd ? clip.frames() - 1 - i : i;
        largest = std::max(largest, std::abs(clip.sample(frame, 0)));
    }
    return largest;
}

}  // namespace

TEST(SoundCatalog, HoldsExactlyTheClipNamesTheGamePlays) {
    std::set<std::string> names;
    for (const auto& entry : SoundCatalog::entries())
        names.insert(std::string(entry.name));
    const std::set<std::string> expected = {
        "Thien-Chi-Cham-Thu-Tai-Tam-Various-Artists",
        "EndTurn_5a7d656998356",
        "Kill_59c628f1dce84",
        "Tap-02",
        "ChieuTuong_59eda0ff076b0",
        "WinGame_5a3ddb4b00268",
        "LoseGame_5a0e89f1c58a0",
        "JoinRoom_59caf5ea85aff",
    };
    EXPECT_EQ(names, expected);
}

TEST(SoundClips, EffectsAreAudibleMonoClipsThatStayBelowFullScale) {
    for (const auto& entry : SoundCatalog::entries()) {
        if (isMusic(entry)) continue;
        SCOPED_TRACE(std::string(entry.name));
        const AudioBuffer clip = entry.render();
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_EQ(clip.sampleRate(), 44100);
        EXPECT_GE(clip.seconds(), 0.05);
        EXPECT_LE(clip.seconds(), 3.0);
        const auto& samples = clip.interleaved();
        EXPECT_TRUE(
            std::all_of(samples.begin(), samples.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_LE(clip.peak(), 0.8f);  // headroom: several effects may overlap
        EXPECT_GE(clip.peak(), 0.3f);
    }
}

TEST(SoundClips, EffectsStartAndEndInSilence) {
    for (const auto& entry : SoundCatalog::entries()) {
        if (isMusic(entry)) continue;
        SCOPED_TRACE(std::string(entry.name));
        const AudioBuffer clip = entry.render();
        const std::size_t last = clip.frames() - 1;
        EXPECT_LT(std::abs(clip.sample(0, 0)), 1e-4f);
        EXPECT_LT(std::abs(clip.sample(last, 0)), 1e-4f);
        EXPECT_LT(edgePeak(clip, 0.0002, false), 0.02f);  // no step at the very start
        EXPECT_LT(edgePeak(clip, 0.002, true), 0.02f);    // faded out, not cut off
    }
}

TEST(SoundClips, EncodedFileHoldsEveryFrameAndRendersTheSameEachTime) {
    for (const auto& entry : SoundCatalog::entries()) {
        if (isMusic(entry)) continue;
        SCOPED_TRACE(std::string(entry.name));
        const AudioBuffer clip = entry.render();
        const auto bytes = WavWriter::encode(clip);
        EXPECT_EQ(bytes.size(), WavWriter::kHeaderBytes + clip.frames() * 2);
        EXPECT_EQ(bytes, WavWriter::encode(entry.render()));
    }
}
