#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine/PositionSetup.h"
#include "engine/Engine.h"

namespace app_test {

inline constexpr const char* START =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";
// Black to move and checkmated: rook a9 checks along rank 9, rook b8 guards rank 8.
inline constexpr const char* BLACK_MATED = "R3k4/1R7/9/9/9/9/9/9/9/3K5 b - - 0 1";
// Black's two rooks outweigh Red's one, which then checks from a9 and a8 while Black's king
// steps between e9 and e8 (PERPETUAL_CHECKS). Red's a8a9 next would check a third time round
// the same cycle, a perpetual check the repetition rules forbid; to a search that scores a
// repeated position as a draw it is Red's best move by far.
inline constexpr const char* ROOK_DOWN = "4k4/9/R8/9/9/9/9/2r6/1r7/3K5 w - - 0 1";
inline const std::vector<std::string> PERPETUAL_CHECKS = {"a7a9", "e9e8", "a9a8", "e8e9",
                                                          "a8a9", "e9e8", "a9a8", "e8e9"};
inline constexpr const char* FORBIDDEN_CHECK = "a8a9";

inline bool isNumber(const std::string& word, bool mayBeNegative) {
    // A leading minus is skipped only when something follows it, so "-12" passes while "-" alone
    // and an empty word fail.
    const size_t first = mayBeNegative && word.size() > 1 && word[0] == '-' ? 1 : 0;
    return word.size() > first && std::all_of(word.begin() + static_cast<long>(first), word.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
}

// The engine's search line: "info score cp|mate N depth D nodes N time T pv m1 m2 ... ".
inline bool isInfoLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;)
        w.push_back(word);
    // Ten words come before the pv marker, so 11 is the shortest length; a line with no moves
    // after pv still passes, as all_of is true for an empty range.
    if (w.size() < 11 || w[0] != "info" || w[1] != "score" || (w[2] != "cp" && w[2] != "mate"))
        return false;
    if (!isNumber(w[3], true) || w[4] != "depth" || !isNumber(w[5], false) || w[6] != "nodes" ||
        !isNumber(w[7], false) || w[8] != "time" || !isNumber(w[9], false) || w[10] != "pv")
        return false;
    return std::all_of(w.begin() + 11, w.end(), [](const std::string& move) {
        // The length is checked first, so the indexing below stays in range; "h2e2" has the
        // accepted shape.
        return move.size() == 4 && move[0] >= 'a' && move[0] <= 'i' &&
               isNumber(move.substr(1, 1), false) && move[2] >= 'a' && move[2] <= 'i' &&
               isNumber(move.substr(3, 1), false);
    });
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Without a further newline `end - start` is a huge count, which substr cuts to the rest
        // of the text. An empty line in the middle is kept, but a closing newline adds no empty
        // last line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The legal moves of a position, as move strings.
inline std::vector<std::string> legalMoves(const engine_cli::PositionSetup& position) {
    ChineseChessAIAPI::Engine engine;
    position.applyTo(engine);
    std::vector<std::string> moves;
    for (const MoveStackItem& item : engine.generateLegalMoves())
        moves.push_back(ChineseChessAIAPI::Engine::moveToString(item.move));
    return moves;
}

inline bool isLegalIn(const engine_cli::PositionSetup& position, const std::string& move) {
    const auto moves = legalMoves(position);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace app_test
