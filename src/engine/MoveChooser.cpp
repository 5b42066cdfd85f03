#include "engine/MoveChooser.h"

#include "engine/BotWeakness.h"
#include "engine/TimeControlItem.h"
#include "helper/CustomDateTime.h"

namespace engine {

int MoveChooser::Choose(ChineseChessAIAPI::Engine& engine, const Limits& limits,
                        std::span<const std::string> excludedMoves) {
    engine.resetTimeControl();
    engine.SetSelectiveSearch(limits.selective);
    if (limits.timeMs > 0) {
        TimeControlItem timing;
        timing.timeSet = true;
        timing.time = static_cast<int>(limits.timeMs);
        timing.stopTime = Helper::CustomDateTime::CurrentMillitime() + limits.timeMs;
        engine.setTimeControl(timing);
    }
    const int searched = engine.SearchPositionExcluding(limits.depth, excludedMoves);
    return BotWeakness::Choose(engine, searched, limits.weakness, limits.noiseSeed);
}

}  // namespace engine
