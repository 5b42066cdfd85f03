/*
 * Compares the sound catalogue with the game's list of clips, then renders its entries other than
 * the music and tests them as finished sounds: length, level, silent edges, encoded size and
 * repeatability. The check of a build's clip list is run through accepted and refused lists, with
 * the exact message expected for each. Effects are rendered anew in each test, so the tests share
 * no audio.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "sound/SoundCatalog.h"
#include "sound/WavWriter.h"

using sound_synth::AudioBuffer;
using sound_synth::SoundCatalog;
using sound_synth::WavWriter;

namespace {

// The music is kept out of the effect tests because it is a stereo loop of at least a minute,
// while effects must be mono and last 3 seconds at most.
bool isMusic(const SoundCatalog::Entry& entry) {
    return entry.name == SoundCatalog::kMusic;
}

// Largest absolute sample over `seconds` at the start (or, with `atEnd`, the end) of a clip.
float edgePeak(const AudioBuffer& clip, double seconds, bool atEnd) {
    // Capped at the clip's length, so a window longer than the clip stays in range and the
    // backward index below can't drop under zero. A window of 0.002 s is 88 frames.
    const auto count = std::min(clip.frames(), static_cast<std::size_t>(seconds * 44100));
    float largest = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = atEnd ? clip.frames() - 1 - i : i;
        largest = std::max(largest, std::abs(clip.sample(frame, 0)));
    }
    return largest;
}

}  // namespace

TEST(SoundCatalog, MakesTheGamesClipsInTheirOrderEachWithASound) {
    const auto& clips = SoundCatalog::Clips::kAllClips;
    const auto& entries = SoundCatalog::entries();
    // Must stop the test on a mismatch, since the loop indexes both lists by the length of one.
    ASSERT_EQ(entries.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(entries[i].name, clips[i]);
        EXPECT_NE(entries[i].render, nullptr) << clips[i];
    }
}

TEST(SoundCatalog, AcceptsOnlyExactlyItsClipsAsTheBuildsList) {
    std::vector<std::string> all;
    for (const auto& entry : SoundCatalog::entries())
        all.emplace_back(entry.name);
    std::vector<std::string> reversed(all.rbegin(), all.rend());
    // Leaves out the first clip, the one the expected message names. This and the back() calls
    // need a catalogue that is not empty.
    std::vector<std::string> lacking(all.begin() + 1, all.end());
    std::vector<std::string> extra = all;
    extra.push_back("NewClip_0");
    std::vector<std::string> repeated = all;
    repeated.push_back(all.back());
    struct Case {
        std::string name;
        std::vector<std::string> listed;
        bool accepted;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"every clip", all, true, ""},
        {"every clip in another order", reversed, true, ""},
        {"one clip left out", lacking, false, "clip " + all.front() + " is not listed\n"},
        {"an unknown clip", extra, false, "clip NewClip_0 is listed but not a clip of the game\n"},
        {"a clip twice", repeated, false, "clip " + all.back() + " is listed twice\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream log;
        // An accepted list must log nothing, and a refused one exactly one line: a repeated clip,
        // for example, is not also reported as unknown.
        EXPECT_EQ(SoundCatalog::listsExactly(c.listed, log), c.accepted);
        EXPECT_EQ(log.str(), c.message);
    }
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
        // Checked sample by sample, because NaN compares false with everything and can slip
        // through a peak found by comparisons.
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
        // The subtraction needs at least one frame; the length test above demands 0.05 s of sound.
        const std::size_t last = clip.frames() - 1;
        EXPECT_LT(std::abs(clip.sample(0, 0)), 1e-4f);
        EXPECT_LT(std::abs(clip.sample(last, 0)), 1e-4f);
        // This window is only 8 frames, which leaves an effect free to rise quickly after it; the
        // one at the end covers 88.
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
        // Renders a second time and compares byte for byte, so any randomness in a clip has to
        // repeat exactly from one call to the next.
        EXPECT_EQ(bytes, WavWriter::encode(entry.render()));
    }
}
