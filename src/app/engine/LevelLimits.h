#pragma once

#include "app/engine/SearchWorker.h"
#include "engine/EngineCode.h"

namespace engine_cli {

// A search played at a bot level: the level's depth and time bound it, and the limits the go
// command gave can only shorten it.
class LevelLimits {
  public:
    // The job's depth becomes the smaller of its own and the level's (at least 1, at most
    // GoCommand::MAX_DEPTH); its time the smaller of its own and the level's, where 0 on
    // either side means no bound.
    static void narrow(const EngineCode::BotSettings& level, SearchWorker::Job& job);
};

}  // namespace engine_cli
