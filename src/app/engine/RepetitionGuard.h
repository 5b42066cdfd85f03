#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/engine/PositionSetup.h"
#include "game/ChessGame.h"

namespace engine_cli {

// The game a protocol session follows, kept as the game itself keeps one (a game::ChessGame fed
// every move), so the game's repetition rules name the moves of the side to move that would
// repeat a perpetual check or chase they forbid. The engine's own search sees a repeated
// position only as a draw and would play such a move whenever it is behind.
//
// Only Classic games are followed: a Hide position's face-down pieces have identities no
// position text tells. A game not followed forbids nothing.
class RepetitionGuard {
  public:
    RepetitionGuard();
    ~RepetitionGuard();
    RepetitionGuard(const RepetitionGuard&) = delete;
    RepetitionGuard& operator=(const RepetitionGuard&) = delete;

    // Follows the game of this position and moves, all legal (the engine has loaded them).
    void Reset(const PositionSetup& position);
    // Follows one more legal move of the side to move.
    void Play(const std::string& move);
    // The moves a search leaves out: the legal moves the rules forbid, or none when they forbid
    // every legal move (the side has lost by the rules, and its best move is played anyway, as
    // the game's bot plays a forbidden move rather than none).
    std::vector<std::string> Excluded() const;

  private:
    // Null while no game is followed.
    std::unique_ptr<game::ChessGame> game_;
};

}  // namespace engine_cli
