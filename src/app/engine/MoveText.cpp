#include "app/engine/MoveText.h"

#include <string>

#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"

namespace engine_cli {

namespace {

bool isSquare(char file, char rank) {
    return file >= 'a' && file <= 'i' && rank >= '0' && rank <= '9';
}

}  // namespace

bool MoveText::isWellFormed(std::string_view text) {
    return text.size() == 4 && isSquare(text[0], text[1]) && isSquare(text[2], text[3]);
}

int MoveText::legalMove(ChineseChessAIAPI::Engine& engine, std::string_view text) {
    const std::string name = "move " + QuotedText::of(text);
    if (!isWellFormed(text))
        throw UsageError(name + " is malformed: expected a source and a target square such " +
                         "as h2e2");
    const int move = engine.moveFromString(text);
    if (move == 0) throw UsageError(name + " is not a move of the side to move here");
    // makeMove refuses every move of a game at its ply limit, and refuses (and takes back) a
    // move that leaves the mover's king attacked: the limit is asked first to tell them apart.
    if (engine.IsGameAtPlyLimit())
        throw UsageError(name + " cannot be played: the game has reached its limit of " +
                         std::to_string(ChineseChessAIAPI::Engine::MAX_GAME_PLY) + " plies");
    if (!engine.makeMove(move)) throw UsageError(name + " would leave its own king in check");
    engine.takeBack();
    return move;
}

}  // namespace engine_cli
