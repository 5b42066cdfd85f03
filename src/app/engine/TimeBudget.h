#pragma once

#include <cstdint>

namespace engine_cli {

// How long to think about one move under a game clock.
class TimeBudget {
  public:
    static constexpr int64_t MIN_MS = 50;
    static constexpr int DEFAULT_MOVES_TO_GO = 30;

    // remaining / movesToGo (remaining / 30 when movesToGo is 0) plus half the increment, at
    // least 50 ms but never more than half the remaining time, and at least 1 ms.
    static int64_t forMove(int64_t remainingMs, int64_t incrementMs, int movesToGo);
};

}  // namespace engine_cli
