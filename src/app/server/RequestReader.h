#pragma once

#include <string_view>

#include "app/server/EngineRequest.h"
#include "app/server/ScratchEngines.h"
#include "app/server/ServerConfig.h"

namespace engine_server {

// Turns a POST /engine body into a checked request. The form has "FEN" (required), "Ban" =
// "move:" + a move string (optional) and "Level" = a configured level number (optional, the
// configuration's default level otherwise); each at most once, nothing else.
class RequestReader {
  public:
    static constexpr std::size_t kMaxFenBytes = 128;

    // Positions are loaded into engines borrowed from `scratch`.
    RequestReader(const ServerConfig& config, ScratchEngines& scratch)
        : config_(config), scratch_(scratch) {}

    // Throws RequestError with a one-line message: a field that is unknown, repeated or
    // missing; a FEN that is not a legal Classic game position; a ban that is not "move:" and
    // a legal move of the position; a level that is not configured.
    EngineRequest Read(std::string_view body) const;

  private:
    int ReadLevel(std::string_view text) const;

    const ServerConfig& config_;
    ScratchEngines& scratch_;
};

}  // namespace engine_server
