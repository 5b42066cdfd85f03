#include "PuzzleCheck.h"

#include <exception>

#include "MateProver.h"
#include "engine/Engine.h"
#include "engine/GamePositionCheck.h"

namespace puzzles {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// Plays the Help line on the engine; returns why it failed, or empty when it mates.
std::string replayProblem(Engine& engine, const std::vector<std::string>& moves) {
    int made = 0;
    std::string problem;
    for (const std::string& text : moves) {
        const int move = text.size() == 4 ? engine.moveFromString(text) : 0;
        if (move == 0 || !engine.makeMove(move)) {
            problem = "illegal help move " + text;
            break;
        }
        ++made;
    }
    if (problem.empty() && !sideToMoveCheckmated(engine)) problem = "help does not end in mate";
    for (; made > 0; --made)
        engine.takeBack();
    return problem;
}

// Proves the mate, trying checks first and the full width only where that stays small.
bool provesMate(Engine& engine, int redMoveCount) {
    if (MateProver(engine, RedMoves::ChecksOnly).forcedMate(redMoveCount)) return true;
    return redMoveCount <= 2 && MateProver(engine, RedMoves::All).forcedMate(redMoveCount);
}

}  // namespace

std::vector<std::string> helpMoves(const std::string& help) {
    std::vector<std::string> moves(1);
    for (char c : help) {
        if (c == ' ') {
            moves.emplace_back();
        } else {
            moves.back() += c;
        }
    }
    return moves;
}

PuzzleVerdict checkPuzzle(const Puzzle& puzzle) {
    PuzzleVerdict verdict;
    const std::vector<std::string> moves = helpMoves(puzzle.help);
    verdict.mateLength = static_cast<int>(moves.size() + 1) / 2;
    Engine engine;
    try {
        engine.setBoard(puzzle.fen + " w", 0);
    } catch (const std::exception& error) {
        verdict.problem = error.what();
        return verdict;
    }
    verdict.problem = GamePositionCheck::problem(engine);
    if (verdict.problem.empty() && moves.size() % 2 == 0) verdict.problem = "help ends with Black";
    if (verdict.problem.empty()) verdict.problem = replayProblem(engine, moves);
    if (verdict.problem.empty() && !provesMate(engine, verdict.mateLength))
        verdict.problem = "no forced mate in " + std::to_string(verdict.mateLength);
    if (verdict.problem.empty() &&
        MateProver(engine, RedMoves::ChecksOnly).shortestMate(verdict.mateLength - 1) != 0)
        verdict.problem = "a shorter forced mate exists";
    verdict.ok = verdict.problem.empty();
    return verdict;
}

}  // namespace puzzles
