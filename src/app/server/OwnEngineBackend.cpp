/*
 * Runs each request as one search on an engine kept for the object's lifetime: reset, stop flag,
 * board, limits, search, then the move as text. Calls on one object share that engine, so they
 * must not overlap.
 */
#include "app/server/OwnEngineBackend.h"

#include <algorithm>

#include <span>
#include <string>

#include "engine/ChineseChessAIAPI.h"
#include "engine/MoveChooser.h"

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
    engine.Reset();
    engine.SetStopSignal(&stop);
    engine.setBoard(request.fen, kClassic);
    engine::MoveChooser::Limits limits;
    // A zero time leaves only the cap: with capMs 5000, a level of 8000 and a level of 0 both
    // search for 5000 ms.
    limits.timeMs = level.timeMs == 0 ? capMs : std::min(level.timeMs, capMs);
    limits.depth = level.depth == 0 ? ChineseChessAIAPI::MAX_PLY - 1 : level.depth;
    // The span views request.ban in place; no ban gives an empty span, not one holding an empty
    // string.
    const std::span<const std::string> excluded =
        request.ban.empty() ? std::span<const std::string>()
                            : std::span<const std::string>(&request.ban, 1);
    const int move = engine::MoveChooser::Choose(engine, limits, excluded);
    // The engine outlives this call and keeps no pointer to the caller's flag.
    engine.SetStopSignal(nullptr);
    return ChineseChessAIAPI::Engine::moveToString(move);
}

}  // namespace engine_server
