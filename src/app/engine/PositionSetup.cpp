/*
 * Holds a FEN, a mode and a move list unchecked, and replays them on an engine in applyTo, which
 * is where bad input comes to light.
 */
#include "app/engine/PositionSetup.h"

#include <utility>

#include "app/engine/GameModeName.h"
#include "app/engine/MoveText.h"
#include "app/engine/PositionCheck.h"
#include "app/engine/UsageError.h"

namespace engine_cli {

PositionSetup::PositionSetup() : PositionSetup(std::string(CLASSIC_START), GameModeName::CLASSIC) {}

PositionSetup::PositionSetup(std::string fen, int mode, std::vector<std::string> moves)
    : fen_(std::move(fen)), mode_(mode), moves_(std::move(moves)) {}

PositionSetup PositionSetup::startOf(int mode) {
    return {std::string(mode == GameModeName::HIDE ? HIDE_START : CLASSIC_START), mode};
}

void PositionSetup::applyTo(ChineseChessAIAPI::Engine& engine, Checks checks) const {
    // Tested before setBoard, so a list that is too long leaves the engine untouched.
    if (moves_.size() > static_cast<size_t>(MAX_MOVES))
        throw UsageError("the position has " + std::to_string(moves_.size()) + " moves: at most " +
                         std::to_string(MAX_MOVES) + " are kept");
    engine.setBoard(fen_, mode_);
    // Judges the FEN's own position, so it must run before the moves change the board.
    if (checks == Checks::GameRules) PositionCheck::require(engine, fen_);
    for (size_t i = 0; i < moves_.size(); ++i) {
        int move = 0;
        try {
            // Each move is looked up on the board left by the moves before it. The error counts
            // from 1, so index 0 is reported as move 1.
            move = MoveText::legalMove(engine, moves_[i]);
        } catch (const UsageError& error) {
            throw UsageError(std::string(error.what()) + " (move " + std::to_string(i + 1) +
                             " of the list)");
        }
        engine.makeMove(move);
        // makeMove counts search plies as well as game plies; loading no further moves
        // resets the search ply so move generation starts from the root again.
        engine.loadMoves("");
    }
}

}  // namespace engine_cli
