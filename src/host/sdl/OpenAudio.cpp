#include "host/sdl/OpenAudio.h"

#include <utility>

#include "host/audio/SilentAudio.h"
#include "host/sdl/SdlAudio.h"

namespace host::sdl {

std::unique_ptr<Audio> OpenAudio(const std::filesystem::path& soundFolder,
                                 std::ostream& diagnostics, MixerRouting routing) {
    // Passed without a move, because the fallback still needs it.
    if (auto device = SdlAudio::Open(soundFolder, diagnostics, routing)) return device;
    return std::make_unique<SilentAudio>(std::move(routing));
}

}  // namespace host::sdl
