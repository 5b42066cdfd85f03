#include "app/server/OwnEngineBackend.h"

#include <algorithm>

#include "engine/ChineseChessAIAPI.h"
#include "engine/TimeControlItem.h"
#include "helper/CustomDateTime.h"

namespace engine_server {

namespace {

constexpr int kClassic = 0;

}  // namespace

OwnEngineBackend::OwnEngineBackend(int hashMb)
    : engine_(std::make_unique<ChineseChessAIAPI::Engine>()) {
    engine_->setHashSize(hashMb);
}

std::string OwnEngineBackend::BestMove(const EngineRequest& request, const LevelSettings& level,
                                       int capMs, const std::atomic<bool>& stop) {
    ChineseChessAIAPI::Engine& engine = *engine_;
    engine.reset();
    engine.setStopSignal(&stop);
    engine.setBoard(request.fen, kClassic);
    const int timeMs = level.timeMs == 0 ? capMs : std::min(level.timeMs, capMs);
    TimeControlItem timing;
    timing.timeSet = true;
    timing.time = timeMs;
    timing.stopTime = Helper::CustomDateTime::CurrentMillitime() + timeMs;
    engine.setTimeControl(timing);
    const int depth = level.depth == 0 ? ChineseChessAIAPI::MAX_PLY - 1 : level.depth;
    const int move = engine.searchPosition(depth, request.ban);
    engine.setStopSignal(nullptr);
    return ChineseChessAIAPI::Engine::moveToString(move);
}

}  // namespace engine_server
