#pragma once

#include <string>

namespace engine_server {

// One checked request: a legal Classic position, a legal move of it that must not be played
// (or empty), and a configured online level.
struct EngineRequest {
    std::string fen;
    std::string ban;
    int level = 0;
};

}  // namespace engine_server
