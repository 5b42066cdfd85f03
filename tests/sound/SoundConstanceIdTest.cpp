// The game's list of clips, which the sound manager is configured with and the build makes a
// <name>.wav file for each of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sound/SoundConstanceId.h"

namespace {

using Quorin::MiniSound::SoundConstanceId;

bool IsFileNameCharacter(char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

TEST(SoundConstanceIdTest, ClipsAreDistinctPlainFileNames) {
    const auto& clips = SoundConstanceId::kAllClips;
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        SCOPED_TRACE(std::string(*it));
        EXPECT_FALSE(it->empty());
        EXPECT_TRUE(std::all_of(it->begin(), it->end(), IsFileNameCharacter));
        EXPECT_EQ(std::find(clips.begin(), it, *it), it) << "listed twice";
    }
}

}  // namespace
