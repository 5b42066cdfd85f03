/*
 * Tightens a search job to a bot level by taking minimums, and overwrites the job's weakness and
 * selective settings with the level's.
 */
#include "app/engine/LevelLimits.h"

#include <algorithm>
#include <cstdint>

#include "app/engine/GoCommand.h"

namespace engine_cli {

void LevelLimits::narrow(const EngineCode::BotSettings& level, SearchWorker::Job& job) {
    job.depth = std::min(job.depth, std::clamp(level.depth, 1, GoCommand::MAX_DEPTH));
    const int64_t levelMs = int64_t{level.time} * 1000;
    job.weakness = level.weakness;
    job.selective = level.selective != 0;
    // With a 3 second level, a job budget of 0 becomes 3000, 2000 stays 2000 and 5000 drops to
    // 3000. A plain minimum would let a 0 win and remove the bound.
    if (levelMs > 0) job.budgetMs = job.budgetMs > 0 ? std::min(job.budgetMs, levelMs) : levelMs;
}

}  // namespace engine_cli
