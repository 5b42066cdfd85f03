/*
 * Binds each clip name of the game to the function that renders its sound, and checks at compile
 * time that the two lists match one to one. The rows of kSounds may stand in any order, since
 * inClipOrder rearranges them into the order of kAllClips and entries() hands out the result.
 * writeAll renders and writes from that array, while listsExactly compares it with names given
 * from outside. A clip added to only one of the two lists stops the build.
 */
#include "sound/SoundCatalog.h"

#include <algorithm>
#include <ostream>
#include <system_error>

#include "sound/BoardSounds.h"
#include "sound/JingleSounds.h"
#include "sound/MenuSounds.h"
#include "sound/MusicLoop.h"
#include "sound/WavWriter.h"

namespace sound_synth {
namespace {

using Clips = SoundCatalog::Clips;
using Entry = SoundCatalog::Entry;

// The sound of each clip of the game.
constexpr std::array kSounds = {
    Entry{Clips::ThienChiChamThuTaiTamVariousArtists, &MusicLoop::render},
    Entry{Clips::EndTurn5a7d656998356, &BoardSounds::pieceMove},
    Entry{Clips::Kill59c628f1dce84, &BoardSounds::capture},
    Entry{Clips::Tap02, &MenuSounds::tap},
    Entry{Clips::ChieuTuong59eda0ff076b0, &BoardSounds::check},
    Entry{Clips::WinGame5a3ddb4b00268, &JingleSounds::win},
    Entry{Clips::LoseGame5a0e89f1c58a0, &JingleSounds::lose},
    Entry{Clips::JoinRoom59caf5ea85aff, &MenuSounds::roomJoin},
};

constexpr std::size_t soundsNamed(std::string_view name) {
    return static_cast<std::size_t>(std::count_if(
        kSounds.begin(), kSounds.end(), [name](const Entry& sound) { return sound.name == name; }));
}

constexpr std::size_t clipsNamed(std::string_view name) {
    return static_cast<std::size_t>(
        std::count(Clips::kAllClips.begin(), Clips::kAllClips.end(), name));
}

// Each clip of the game is listed once and has exactly one sound.
constexpr bool everyClipHasOneSound() {
    for (std::string_view clip : Clips::kAllClips)
        if (clipsNamed(clip) != 1 || soundsNamed(clip) != 1) return false;
    return true;
}
static_assert(everyClipHasOneSound(),
              "each clip of SoundConstanceId::kAllClips is listed once and has one sound here");

// The converse of everyClipHasOneSound, which starts from the clips and so would let through a row
// of kSounds whose name is no clip; inClipOrder would then drop that row without a word.
constexpr bool everySoundIsOfAClip() {
    for (const Entry& sound : kSounds)
        if (clipsNamed(sound.name) != 1) return false;
    return true;
}
static_assert(everySoundIsOfAClip(), "each sound here is of a clip of SoundConstanceId::kAllClips");

// The sound of the clip `name` (null when it has none).
constexpr SoundCatalog::Render soundOf(std::string_view name) {
    for (const Entry& sound : kSounds)
        if (sound.name == name) return sound.render;
    return nullptr;
}

// The static_asserts above make sure that soundOf finds a row for each clip, so no entry keeps a
// null render for writeAll to call.
constexpr std::array<Entry, Clips::kAllClips.size()> inClipOrder() {
    std::array<Entry, Clips::kAllClips.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {Clips::kAllClips[i], soundOf(Clips::kAllClips[i])};
    return entries;
}

}  // namespace

const std::array<Entry, Clips::kAllClips.size()>& SoundCatalog::entries() {
    // Built at compile time with static storage, so the reference handed out stays valid for the
    // whole run.
    static constexpr std::array<Entry, Clips::kAllClips.size()> kEntries = inClipOrder();
    return kEntries;
}

bool SoundCatalog::writeAll(const std::filesystem::path& directory, std::ostream& log) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        log << "cannot create " << directory.string() << ": " << error.message() << '\n';
        return false;
    }
    for (const Entry& entry : entries()) {
        const AudioBuffer audio = entry.render();
        const std::filesystem::path path = directory / (std::string(entry.name) + ".wav");
        // Stops at the first failure: files already written stay in the directory, and later clips
        // are not rendered.
        if (!WavWriter::write(audio, path)) {
            log << "cannot write " << path.string() << '\n';
            return false;
        }
        log << path.filename().string() << ": " << audio.channels() << " ch, " << audio.seconds()
            << " s\n";
    }
    return true;
}

bool SoundCatalog::listsExactly(const std::vector<std::string>& names, std::ostream& log) {
    // Kept as a flag rather than returning early, so that one run logs all the differences.
    bool exact = true;
    for (const Entry& entry : entries()) {
        if (std::find(names.begin(), names.end(), entry.name) != names.end()) continue;
        log << "clip " << entry.name << " is not listed\n";
        exact = false;
    }
    // Looks for each name only among those before it. With a, b, a the third finds the first and
    // is logged, while the first finds nothing; a name given three times is logged twice.
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (clipsNamed(*it) == 0) {
            log << "clip " << *it << " is listed but not a clip of the game\n";
            exact = false;
        } else if (std::find(names.begin(), it, *it) != it) {
            log << "clip " << *it << " is listed twice\n";
            exact = false;
        }
    }
    return exact;
}

}  // namespace sound_synth
