/*
 * Carries out the search, perft and bestmove commands on a given position and writes the answers
 * to a stream. Each command checks its numbers first, then loads the position into a fresh engine,
 * so no state passes from one command to the next through that engine. search and perft use this
 * engine for the work itself; bestMove uses it only as a check and leaves the choice to
 * EngineCode.
 */
#include "app/engine/OneShotCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/BotTableLocator.h"
#include "app/engine/MoveText.h"
#include "app/engine/UsageError.h"
#include "engine/EngineCode.h"

namespace engine_cli {

using Engine = ChineseChessAIAPI::Engine;

namespace {

void requireDepth(int depth, int min, int max, std::string_view what) {
    if (depth < min || depth > max)
        throw UsageError(std::string(what) + " must be from " + std::to_string(min) + " to " +
                         std::to_string(max));
}

// A fresh engine holding the position exactly as the engine reads it. A ban must be a move
// string; like the engine, a ban that names no move of the position bans nothing.
std::unique_ptr<Engine> loadedEngine(const PositionSetup& position, std::string_view ban) {
    // An empty ban means none and skips the check; any other text must have the form of a move.
    if (!ban.empty() && !MoveText::isWellFormed(ban))
        throw UsageError("the ban \"" + std::string(ban) + "\" is not a move string like h2e2");
    auto engine = std::make_unique<Engine>();
    position.applyTo(*engine, PositionSetup::Checks::EngineOnly);
    return engine;
}

// Splits a perft count by first move. The depth must be at least 1, since each move uses up one
// ply and the rest is counted at depth - 1.
std::vector<std::pair<std::string, uint64_t>> divideCounts(Engine& engine, int depth) {
    std::vector<std::pair<std::string, uint64_t>> counts;
    for (const MoveStackItem& item : engine.generateLegalMoves()) {
        engine.makeMove(item.move);
        counts.emplace_back(Engine::moveToString(item.move), engine.Perft(depth - 1));
        // Must pair with makeMove, or the next move would be played from the wrong position.
        engine.takeBack();
    }
    // Pairs sort by move text first, so the output order doesn't depend on the move generator:
    // b2e2 comes before h2e2.
    std::sort(counts.begin(), counts.end());
    return counts;
}

}  // namespace

void OneShotCommands::search(const PositionSetup& position, int depth, std::string_view ban,
                             bool selective, std::ostream& out) {
    requireDepth(depth, 0, MAX_SEARCH_DEPTH, "search depth");
    auto engine = loadedEngine(position, ban);
    // The sink has to be in place before the search, because its lines are the command's whole
    // output; the move that searchPosition returns is dropped.
    engine->SetLogSink([&out](const std::string& line) { out << line << '\n' << std::flush; });
    engine->resetTimeControl();
    engine->SetSelectiveSearch(selective);
    engine->searchPosition(depth, ban);
}

void OneShotCommands::perft(const PositionSetup& position, int depth, bool divide,
                            std::ostream& out) {
    requireDepth(depth, 1, MAX_PERFT_DEPTH, "perft depth");
    auto engine = loadedEngine(position, {});
    uint64_t total = 0;
    if (divide) {
        for (const auto& [move, count] : divideCounts(*engine, depth)) {
            out << move << ' ' << count << '\n';
            total += count;
        }
    } else {
        total = engine->Perft(depth);
    }
    out << "nodes " << total << '\n' << std::flush;
}

void OneShotCommands::bestMove(const PositionSetup& position, int level, std::string_view ban,
                               std::ostream& out) {
    if (level < 0 || level >= EngineCode::LEVEL_COUNT)
        throw UsageError("level must be from 0 to " + std::to_string(EngineCode::LEVEL_COUNT - 1));
    // Only the FEN is passed on below, so any moves after it would be lost without notice.
    if (!position.moves().empty()) throw UsageError("bestmove takes a FEN without moves");
    // The engine is discarded at once: loading it makes a bad ban or position throw before the bot
    // table is read.
    loadedEngine(position, ban);
    BotTableLocator::ensureLoaded();
    out << EngineCode::GetBestMove(position.fen(), position.mode(), level, ban) << '\n'
        << std::flush;
}

}  // namespace engine_cli
