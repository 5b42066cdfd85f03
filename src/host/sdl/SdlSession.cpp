#include "host/sdl/SdlSession.h"

namespace host::sdl {

SdlSession::SdlSession(Uint32 subsystems)
    : subsystems_(subsystems), ok_(SDL_InitSubSystem(subsystems) == 0) {
    if (!ok_) error_ = SDL_GetError();
}

SdlSession::~SdlSession() {
    if (!ok_) return;
    SDL_QuitSubSystem(subsystems_);
    // Nothing is left running: free what SDL keeps besides the subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace host::sdl
