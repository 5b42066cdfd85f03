#pragma once

#include <string>

#include "engine/SearchReport.h"

namespace engine_cli {

// A finished search iteration as XBoard's thinking output: "<ply> <score> <time> <nodes> <pv>",
// the score in centipawns for the side to move (a mate in N moves 100000 + N, being mated in N
// moves -100000 - N), the time in centiseconds, the moves in coordinates.
class ThinkingLine {
  public:
    static constexpr int MATE_BASE = 100000;

    static std::string Of(const engine::SearchReport& iteration);
    static int Score(const engine::SearchReport& iteration);
};

}  // namespace engine_cli
