#pragma once

#include <optional>
#include <string_view>

#include "game/GameStart.h"

namespace game {

// The start of a Classic game from a position text ("<board> w|b", later fields ignored), as a
// program outside the game describes one: every piece face-up on its square, each with an
// identity of its own (slots of its kind handed out in board order, so the repetition rules
// tell two rooks apart), the side named to move first, and no bot.
class FenStart {
  public:
    // Nullopt for a board the letter board cannot read, one holding face-down pieces, or one
    // with more pieces of a kind than a side has slots for.
    static std::optional<GameStart> Classic(std::string_view fen);
};

}  // namespace game
