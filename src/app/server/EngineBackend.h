#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

#include "app/server/EngineRequest.h"
#include "app/server/ServerConfig.h"

namespace engine_server {

// The engine that failed to answer (a child that ended or hung); the request may be tried
// on another worker.
class BackendFailure : public std::runtime_error {
  public:
    explicit BackendFailure(const std::string& message) : std::runtime_error(message) {}
};

// One worker's engine. A backend is used by one thread at a time.
class EngineBackend {
  public:
    virtual ~EngineBackend() = default;
    // The best move of the request's position at the level's settings, as a move string
    // ("xxxx" for none), in at most `capMs` milliseconds; when `stop` is raised the search
    // ends early with the best move found so far. Throws BackendFailure.
    virtual std::string BestMove(const EngineRequest& request, const LevelSettings& level,
                                 int capMs, const std::atomic<bool>& stop) = 0;
};

}  // namespace engine_server
