/*
 * Turns a search report into one line of text: Score maps mate scores to the protocol's range, and
 * Of puts the result between the depth and the moves.
 */
#include "app/engine/ThinkingLine.h"

#include <cstdint>
#include <cstdlib>

#include "engine/Engine.h"

namespace engine_cli {

int ThinkingLine::Score(const engine::SearchReport& iteration) {
    if (!iteration.IsMate()) return iteration.score;
    // The mate score counts plies from the root; the protocol counts the mover's moves.
    const int plies = ChineseChessAIAPI::MATE_VALUE - std::abs(iteration.score);
    // Rounding up counts the mover's last, unanswered move: mate in 3 plies gives 2 moves and
    // 100002, being mated in 2 plies gives 1 and -100001.
    const int moves = (plies + 1) / 2;
    return iteration.score > 0 ? MATE_BASE + moves : -MATE_BASE - moves;
}

std::string ThinkingLine::Of(const engine::SearchReport& iteration) {
    std::string line = std::to_string(iteration.depth);
    for (const int64_t number :
         {int64_t{Score(iteration)}, iteration.elapsedMs / 10, iteration.nodes}) {
        line += ' ';
        line += std::to_string(number);
    }
    for (const int move : iteration.principalVariation) {
        line += ' ';
        line += ChineseChessAIAPI::Engine::moveToString(move);
    }
    return line;
}

}  // namespace engine_cli
