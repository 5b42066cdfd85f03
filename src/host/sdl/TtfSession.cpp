/*
 * Starts SDL_ttf and shuts it down only after a successful start.
 */
#include "host/sdl/TtfSession.h"

#include <SDL_ttf.h>

namespace host::sdl {

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
    if (!ok_) error_ = TTF_GetError();
}

TtfSession::~TtfSession() {
    if (ok_) TTF_Quit();
}

}  // namespace host::sdl
