#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine_cli {

// A position as a protocol or command line describes it: a FEN text in a game mode and the
// moves played from it.
class PositionSetup {
  public:
    static constexpr std::string_view CLASSIC_START =
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";
    static constexpr std::string_view HIDE_START =
        "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w";
    // Moves the engine keeps room for in its repetition table.
    static constexpr int MAX_MOVES = ChineseChessAIAPI::Engine::MAX_LOADED_MOVES;

    // The Classic start position.
    PositionSetup();
    PositionSetup(std::string fen, int mode, std::vector<std::string> moves = {});

    // The start position of a game mode: all pieces face down in the Hide game.
    static PositionSetup startOf(int mode);

    // Which rules a loaded position must meet: the engine's FEN reader alone (the one-shot
    // commands search exactly what the engine reads), or also the rules of PositionCheck
    // (protocol mode, where a GUI's position must be a real game position).
    enum class Checks { EngineOnly, GameRules };

    // Loads the FEN into the engine, checks the position and plays the moves one by one.
    // Throws FenError or UsageError naming the bad FEN or the first bad move; the engine may
    // then hold a partial position, so callers try a scratch engine first.
    void applyTo(ChineseChessAIAPI::Engine& engine, Checks checks = Checks::GameRules) const;

    const std::string& fen() const { return fen_; }
    int mode() const { return mode_; }
    const std::vector<std::string>& moves() const { return moves_; }
    // The same FEN and moves read in another game mode.
    PositionSetup inMode(int mode) const { return {fen_, mode, moves_}; }

  private:
    std::string fen_;
    int mode_;
    std::vector<std::string> moves_;
};

}  // namespace engine_cli
