#pragma once

#include <SDL.h>

#include <string>

namespace host::sdl {

// Holds SDL subsystems initialised for its lifetime. SDL counts nested initialisations of a
// subsystem, so sessions may overlap; the last one to end also shuts SDL down.
class SdlSession {
  public:
    explicit SdlSession(Uint32 subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool Ok() const { return ok_; }
    // Why initialisation failed; empty when it worked.
    const std::string& Error() const { return error_; }

  private:
    Uint32 subsystems_;
    bool ok_;
    std::string error_;
};

}  // namespace host::sdl
