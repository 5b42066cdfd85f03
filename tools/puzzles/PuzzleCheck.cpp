#include "PuzzleCheck.h"

#include <algorithm>
#include <exception>

#include "MateProver.h"
#include "engine/Engine.h"
#include "engine/GamePositionCheck.h"

namespace puzzles {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// Plays the Help line on the engine; returns why it failed, or empty when it mates.
std::string replayProblem(Engine& engine, const std::vector<std::string>& moves) {
    // Counts only moves really made, so the loop at the end restores the start position even after
    // an illegal move.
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

// Walks the Help line and checks that each Black reply in it resists longest: no other reply
// leaves Red needing more moves (by checks) to mate. Returns why not, or empty.
std::string defenceProblem(Engine& engine, const std::vector<std::string>& moves, int redMoves,
                           long long& nodes) {
    std::string problem;
    int made = 0;
    for (size_t i = 0; i < moves.size() && problem.empty(); ++i) {
        const int move = engine.moveFromString(moves[i]);
        // Red starts, so odd indexes are Black's replies.
        if (i % 2 == 1) {
            // With redMoves = 3, the reply at index 1 leaves 3 - 1 = 2 Red moves and the one at
            // index 3 leaves 1.
            const int left = redMoves - static_cast<int>(i + 1) / 2;  // Red moves after it
            int longest = 0;
            int helpNeeds = 0;
            for (const MoveStackItem& item : engine.generateLegalMoves()) {
                engine.makeMove(item.move);
                MateProver prover(engine, RedMoves::ChecksOnly);
                const int needed = prover.shortestMate(left);
                nodes += prover.nodes();
                engine.takeBack();
                // 0 means no mate by checks within `left` moves, so it ranks as left + 1, above
                // every mate found. With left = 2, a reply that escapes counts 3 and beats a help
                // reply that needs 2.
                longest = std::max(longest, needed == 0 ? left + 1 : needed);
                if (item.move == move) helpNeeds = needed;
            }
            // Ties pass: the help may use any of several equally long defences.
            if (helpNeeds < longest)
                problem = "help reply " + moves[i] + " is not Black's longest defence";
        }
        engine.makeMove(move);
        ++made;
    }
    for (; made > 0; --made)
        engine.takeBack();
    return problem;
}

// Proves the mate, trying checks first and the full width only where that stays small.
bool provesMate(Engine& engine, int redMoveCount, long long& nodes) {
    MateProver checks(engine, RedMoves::ChecksOnly);
    const bool proved = checks.forcedMate(redMoveCount);
    nodes += checks.nodes();
    // Trying all Red moves grows quickly with depth, so it is done only for mates in one or two;
    // longer mates must be proved by checks alone.
    if (proved || redMoveCount > 2) return proved;
    MateProver all(engine, RedMoves::All);
    const bool provedAll = all.forcedMate(redMoveCount);
    nodes += all.nodes();
    return provedAll;
}

}  // namespace

std::vector<std::string> helpMoves(const std::string& help) {
    // Starts with one empty move, so the result is never empty. Two spaces in a row give an empty
    // move, which replayProblem refuses for its length.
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

// Neighbouring grades overlap: a mate in 3 fits packs 0 and 1, a mate in 5 fits pack 1 and those
// above.
PackGrade packGrade(int pack) {
    if (pack <= 0) return {2, 3};
    if (pack == 1) return {3, 5};
    return {5, LONGEST_SHIPPED_MATE};
}

std::string gradeProblem(int pack, int mateLength) {
    const PackGrade grade = packGrade(pack);
    if (mateLength >= grade.shortest && mateLength <= grade.longest) return "";
    return "a mate in " + std::to_string(mateLength) + " does not belong in pack " +
           std::to_string(pack) + " (" + std::to_string(grade.shortest) + " to " +
           std::to_string(grade.longest) + " Red moves)";
}

PuzzleVerdict checkPuzzle(const Puzzle& puzzle, bool prove) {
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
    verdict.problem = engine::GamePositionCheck::Problem(engine);
    if (verdict.problem.empty() && moves.size() % 2 == 0) verdict.problem = "help ends with Black";
    if (verdict.problem.empty()) verdict.problem = replayProblem(engine, moves);
    if (!prove || !verdict.problem.empty()) {
        verdict.ok = verdict.problem.empty();
        return verdict;
    }
    if (!provesMate(engine, verdict.mateLength, verdict.nodes))
        verdict.problem = "no forced mate in " + std::to_string(verdict.mateLength);
    if (verdict.problem.empty()) {
        MateProver shorter(engine, RedMoves::ChecksOnly);
        if (shorter.shortestMate(verdict.mateLength - 1) != 0)
            verdict.problem = "a shorter forced mate exists";
        verdict.nodes += shorter.nodes();
    }
    if (verdict.problem.empty())
        verdict.problem = defenceProblem(engine, moves, verdict.mateLength, verdict.nodes);
    verdict.ok = verdict.problem.empty();
    return verdict;
}

}  // namespace puzzles
