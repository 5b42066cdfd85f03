#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/SoundConstanceId.h"

namespace sound_synth {

// Every clip the game plays, by the name the game asks for it (the file is <name>.wav): the
// game's list of clips (SoundConstanceId::kAllClips), in its order, each with its sound.
class SoundCatalog {
  public:
    using Clips = Quorin::MiniSound::SoundConstanceId;
    using Render = AudioBuffer (*)();
    struct Entry {
        std::string_view name;
        Render render = nullptr;
    };

    static constexpr std::string_view kMusic = Clips::ThienChiChamThuTaiTamVariousArtists;

    static const std::array<Entry, Clips::kAllClips.size()>& entries();

    // Renders every clip into `directory` (created when missing) as <name>.wav and logs one
    // line per file; false as soon as a file cannot be written.
    static bool writeAll(const std::filesystem::path& directory, std::ostream& log);

    // Whether `names` are the catalogue's clip names, each once, in any order (the build lists
    // the files it expects from the clip-id header); logs each name that is missing, unknown
    // or repeated.
    static bool listsExactly(const std::vector<std::string>& names, std::ostream& log);
};

}  // namespace sound_synth
