#include "app/engine/LevelLimits.h"

#include <algorithm>
#include <cstdint>

#include "app/engine/GoCommand.h"

namespace engine_cli {

void LevelLimits::narrow(const EngineCode::BotSettings& level, SearchWorker::Job& job) {
    // The level's limits as every bot move reads them; the go command's can only shorten them.
    const engine::MoveChooser::Limits limits = EngineCode::LimitsFor(level, job.noiseSeed);
    job.depth = std::min(job.depth, std::clamp(limits.depth, 1, GoCommand::MAX_DEPTH));
    job.weakness = limits.weakness;
    job.selective = limits.selective;
    if (limits.timeMs > 0)
        job.budgetMs = job.budgetMs > 0 ? std::min(job.budgetMs, limits.timeMs) : limits.timeMs;
}

}  // namespace engine_cli
