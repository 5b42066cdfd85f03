#pragma once

#include <ostream>
#include <string_view>

#include "app/engine/PositionSetup.h"

namespace engine_cli {

// The one-shot commands of the program; each writes its answer to `out` and throws
// UsageError, FenError or EngineError for bad input before writing anything.
class OneShotCommands {
  public:
    static constexpr int MAX_SEARCH_DEPTH = ChineseChessAIAPI::MAX_PLY;
    static constexpr int MAX_PERFT_DEPTH = 10;

    // A fixed-depth search without a time limit: the engine's info lines, then its bestmove
    // line. An empty `ban` bans nothing; `selective` makes it the strong levels' selective
    // search.
    static void search(const PositionSetup& position, int depth, std::string_view ban,
                       bool selective, std::ostream& out);
    // The number of legal move paths of `depth` plies as "nodes <N>", after one
    // "<move> <count>" line per legal root move (sorted by move) when `divide` is set.
    static void perft(const PositionSetup& position, int depth, bool divide, std::ostream& out);
    // The move of a bot level from the shipped bot table, as a move string ("xxxx": none).
    static void bestMove(const PositionSetup& position, int level, std::string_view ban,
                         std::ostream& out);
};

}  // namespace engine_cli
