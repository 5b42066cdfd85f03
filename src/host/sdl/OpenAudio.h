#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "host/audio/Audio.h"
#include "host/audio/MixerRouting.h"

namespace host::sdl {

// The game's sound output: SdlAudio on the default device, or, when no device can be opened
// (reported once), a SilentAudio that knows no clips, so the game runs on without sound.
std::unique_ptr<Audio> OpenAudio(const std::filesystem::path& soundFolder,
                                 std::ostream& diagnostics, MixerRouting routing = {});

}  // namespace host::sdl
