#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace engine_cli {

// A fixed set of positions searched (or perft-counted) to fixed depths, to compare engine
// speed between builds and machines.
class BenchSuite {
  public:
    struct Entry {
        std::string_view name;
        std::string_view fen;
        int mode;
        int depth;
    };

    // The seed of the random draws (the Hide game's evaluation term) before each search, so
    // that every run searches the same tree and prints the same node counts.
    static constexpr uint32_t RANDOM_SEED = 20260101;

    static std::span<const Entry> searchEntries();
    static std::span<const Entry> perftEntries();

    // One line per position ("<name> depth <D> nodes <N> bestmove <M>", or without the
    // bestmove for perft), then "nodes <N> ms <T> nps <R>" over the whole run.
    static void runSearch(std::ostream& out);
    static void runPerft(std::ostream& out);
};

}  // namespace engine_cli
