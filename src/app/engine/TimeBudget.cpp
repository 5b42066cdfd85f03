/*
 * Splits the remaining clock time into a budget for one move.
 */
#include "app/engine/TimeBudget.h"

#include <algorithm>

namespace engine_cli {

int64_t TimeBudget::forMove(int64_t remainingMs, int64_t incrementMs, int movesToGo) {
    remainingMs = std::max<int64_t>(remainingMs, 0);
    const int64_t share = remainingMs / (movesToGo > 0 ? movesToGo : DEFAULT_MOVES_TO_GO);
    const int64_t wanted = std::max(share + std::max<int64_t>(incrementMs, 0) / 2, MIN_MS);
    // With 60 ms left and no increment, the 50 ms floor gives way to the cap of 30.
    return std::max<int64_t>(std::min(wanted, remainingMs / 2), 1);
}

}  // namespace engine_cli
