#pragma once

#include <memory>

#include "app/server/EngineBackend.h"
#include "engine/Engine.h"

namespace engine_server {

// Our own search engine: one Engine per worker, returned to its first state before every
// request, so a request's answer depends on nothing but the request.
class OwnEngineBackend : public EngineBackend {
  public:
    // `hashMb`: the size of the engine's transposition table, cleared before every search.
    explicit OwnEngineBackend(int hashMb = ChineseChessAIAPI::Engine::DEFAULT_HASH_MEGABYTES);
    std::string BestMove(const EngineRequest& request, const LevelSettings& level, int capMs,
                         const std::atomic<bool>& stop) override;

  private:
    std::unique_ptr<ChineseChessAIAPI::Engine> engine_;
};

}  // namespace engine_server
