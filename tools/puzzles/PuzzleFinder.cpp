#include "PuzzleFinder.h"

#include <random>

#include "MateProver.h"
#include "engine/Engine.h"
#include "engine/GamePositionCheck.h"

namespace puzzles {

using Engine = ChineseChessAIAPI::Engine;

namespace {

const char* const START = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

// The next move of a noisy self-play game, or 0 when the side to move has none.
int chooseMove(Engine& game, Engine& searcher, const FinderOptions& options, std::mt19937& random) {
    const auto legal = game.generateLegalMoves();
    if (legal.empty()) return 0;
    if (std::uniform_real_distribution<double>(0, 1)(random) < options.noise)
        return legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)].move;
    searcher.setBoard(game.PlacementText() + (game.GetSide() == 0 ? " w" : " b"), 0);
    const int best = searcher.searchPosition(options.searchDepth, "");
    return game.moveFromString(Engine::moveToString(best));
}

// The puzzle the position holds for Red to move, if it meets the options.
bool examine(Engine& game, const FinderOptions& options, FoundPuzzle& puzzle) {
    if (game.GetSide() != 0 || !engine::GamePositionCheck::Problem(game).empty()) return false;
    MateProver prover(game, RedMoves::ChecksOnly);
    puzzle.mateLength = prover.shortestMate(options.maxMate);
    if (puzzle.mateLength < options.minMate) return false;
    // A mate by checks must not be beaten by a shorter quiet one.
    if (puzzle.mateLength > 1 && puzzle.mateLength <= 3 &&
        MateProver(game, RedMoves::All).shortestMate(puzzle.mateLength - 1) != 0)
        return false;
    puzzle.winners = static_cast<int>(prover.winningMoves(puzzle.mateLength).size());
    if (puzzle.winners > options.maxWinners) return false;
    puzzle.fen = game.PlacementText();
    puzzle.line = prover.mainLine(puzzle.mateLength);
    return true;
}

}  // namespace

void findPuzzles(const FinderOptions& options,
                 const std::function<void(const FoundPuzzle&)>& found) {
    std::mt19937 random(options.seed);
    Engine searcher;
    for (int g = 0; g < options.games; ++g) {
        Engine game;
        game.setBoard(START, 0);
        for (int ply = 0; ply < 200; ++ply) {
            FoundPuzzle puzzle;
            if (ply >= options.firstPly && examine(game, options, puzzle)) {
                found(puzzle);
                break;
            }
            const int move = chooseMove(game, searcher, options, random);
            if (move == 0 || !game.makeMove(move)) break;
        }
    }
}

}  // namespace puzzles
