#pragma once

#include <string>

namespace host::sdl {

// Holds SDL_ttf initialised for its lifetime (SDL_ttf counts nested sessions).
class TtfSession {
  public:
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

    bool Ok() const { return ok_; }
    // Why initialisation failed; empty when it worked.
    const std::string& Error() const { return error_; }

  private:
    bool ok_;
    std::string error_;
};

}  // namespace host::sdl
