#pragma once

#include <string>
#include <vector>

#include "host/core/Result.h"

namespace app::game {

// The game program's command line: nothing (the game in its window), --help, or a soak run of
// N games against the bot on the offscreen driver:
//   xiangqi --soak N [--mode classic|hide|hard] [--level L]
class SoakOptions {
  public:
    enum class Mode { Classic, Hide, Hard };

    static constexpr int kMaxGames = 100000;
    // The local bot levels; higher ones would ask the engine service over the network.
    static constexpr int kMaxLevel = 7;

    // What was asked: the usage text, the game, or a soak run.
    bool help = false;
    bool soak = false;
    int games = 0;
    Mode mode = Mode::Classic;
    // The Classic and Hide bot level; the hard puzzles have their own.
    int level = 0;

    // The arguments after the program's name; an unknown or malformed one is an error naming
    // it.
    static host::Result<SoakOptions> Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

    static const char* ModeName(Mode mode);
};

}  // namespace app::game
