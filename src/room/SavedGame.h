#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameStart.h"

namespace room {

// A game in progress as it is kept between runs: how it started (pieces with the dealt
// identities of the face-down ones, who moved first, orientation, the bot's side and level),
// every move played, the screen's game (Classic, Hide, Hard) with the puzzle number, and the
// undos and hints used. Written as a small JSON document:
//   {"version": 1, "game": 0, "puzzle": 0, "mode": 0, "first": 0, "reverse": false,
//    "bot": 1, "level": 4, "pieces": [[id, idChess, shown, x, y], ...], "dead": [...],
//    "lastPos": [[x, y], [x, y]], "moves": ["h2e2", ...], "undos": 0, "hints": 0}
// ("bot" is the bot's side, 0 Red, 1 Black, or -1 for none; "shown" 1 or 0).
struct SavedGame {
    static constexpr int kVersion = 1;
    // Far beyond any game: a longer list is refused as damaged.
    static constexpr std::size_t kMaxMoves = 4096;
    static constexpr int kMaxCount = 1000000;

    int game = 0;
    int puzzle = 0;
    game::GameStart start;
    std::vector<std::string> moves;
    int undos = 0;
    int hints = 0;

    bool operator==(const SavedGame& other) const = default;

    std::string ToText() const;
    // The game in the text, or nothing with `error` naming what is wrong (bad JSON, a missing
    // or out-of-range member, a piece off the board or twice, a move that is not a move).
    static std::optional<SavedGame> FromText(std::string_view text, std::string& error);
};

}  // namespace room
