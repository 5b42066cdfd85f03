#include "sound/SoundCatalog.h"

#include <ostream>
#include <string>
#include <system_error>

#include "sound/BoardSounds.h"
#include "sound/JingleSounds.h"
#include "sound/MenuSounds.h"
#include "sound/MusicLoop.h"
#include "sound/WavWriter.h"

namespace sound_synth {

const std::array<SoundCatalog::Entry, 8>& SoundCatalog::entries() {
    static const std::array<Entry, 8> kEntries = {{
        {kMusic, &MusicLoop::render},
        {kMove, &BoardSounds::pieceMove},
        {kCapture, &BoardSounds::capture},
        {kTap, &MenuSounds::tap},
        {kCheck, &BoardSounds::check},
        {kWin, &JingleSounds::win},
        {kLose, &JingleSounds::lose},
        {kJoinRoom, &MenuSounds::roomJoin},
    }};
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
        if (!WavWriter::write(audio, path)) {
            log << "cannot write " << path.string() << '\n';
            return false;
        }
        log << path.filename().string() << ": " << audio.channels() << " ch, " << audio.seconds()
            << " s\n";
    }
    return true;
}

}  // namespace sound_synth
