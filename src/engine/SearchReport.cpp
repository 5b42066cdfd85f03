/*
 * Turns one iteration's score into a mate test, a move count and the text line sent out; the line
 * takes its mate or cp form from the mate test.
 */
#include "engine/SearchReport.h"

#include "engine/Engine.h"

namespace engine {

using Api = ChineseChessAIAPI;

bool SearchReport::IsMate() const {
    return (score >= -Api::MATE_VALUE && score <= -Api::MATE_SCORE) ||
           (score >= Api::MATE_SCORE && score <= Api::MATE_VALUE);
}

// A score of MATE_VALUE - 3 gives 3 / 2 + 1 = 2, and -MATE_VALUE + 2 gives -2 / 2 - 1 = -2.
int SearchReport::MateMoves() const {
    // The divisions truncate toward zero, as the info line has always counted.
    if (score < 0) return (-Api::MATE_VALUE - score) / 2 - 1;
    return (Api::MATE_VALUE - score) / 2 + 1;
}

std::string SearchReport::InfoLine() const {
    std::string line = IsMate() ? "info score mate " + std::to_string(MateMoves())
                                : "info score cp " + std::to_string(score);
    line += " depth " + std::to_string(depth) + " nodes " + std::to_string(nodes) + " time " +
            std::to_string(elapsedMs) + " pv ";
    for (const int move : principalVariation)
        line += Api::Engine::moveToString(move) + " ";
    return line;
}

}  // namespace engine
