#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine_server {

// Move strings between our square names (ranks 0..9) and a UCI engine's, whose ranks may
// start at 1 (fairy-stockfish writes h3e3 for our h2e2 and a10a9 for a9a8).
class UciMoveText {
  public:
    explicit UciMoveText(int rankBase) : rankBase_(rankBase) {}

    std::string ToEngine(std::string_view move) const;
    // Our move string, or nothing when the text is not a move of the engine's numbering.
    std::optional<std::string> FromEngine(std::string_view text) const;

  private:
    int rankBase_;
};

}  // namespace engine_server
