#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// What one finished iteration of the search found: its depth, its score from the side to move,
// the nodes and milliseconds spent since the search began and the principal variation from the
// root (encoded moves, valid only during the call that receives the report).
struct SearchReport {
    int depth = 0;
    int score = 0;
    int64_t nodes = 0;
    int64_t elapsedMs = 0;
    std::span<const int> principalVariation;

    // True when the score is a mate for either side; the search deepens no further then.
    bool IsMate() const;
    // Moves to the mate: positive when the side to move mates, negative when it is mated (-1:
    // mated at the root). Meaningful only when IsMate().
    int MateMoves() const;
    // The report as the engine's "info" line: "info score cp|mate S depth D nodes N time T pv
    // M1 M2 ... ", trailing space included, the words GUIs and the engine program parse.
    std::string InfoLine() const;
};

}  // namespace engine
