#include "MateProver.h"

#include <algorithm>

namespace puzzles {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// The legal moves of the side to move, in generation order.
std::vector<int> legalMoves(Engine& engine) {
    std::vector<int> moves;
    for (const MoveStackItem& item : engine.generateLegalMoves())
        moves.push_back(item.move);
    return moves;
}

}  // namespace

bool sideToMoveInCheck(const Engine& engine) {
    const int side = engine.GetSide();
    return engine.isSquareAttacked(engine.GetKingSquare(side), side ^ 1) != 0;
}

bool sideToMoveCheckmated(Engine& engine) {
    return sideToMoveInCheck(engine) && engine.generateLegalMoves().empty();
}

std::vector<int> MateProver::redCandidates() {
    std::vector<int> moves;
    for (int move : legalMoves(engine)) {
        engine.makeMove(move);
        const bool check = sideToMoveInCheck(engine);
        engine.takeBack();
        // Only a check can deliver mate; captures first keeps the search short.
        if (check || redMoves == RedMoves::All) moves.push_back(move);
    }
    std::stable_partition(moves.begin(), moves.end(),
                          [](int move) { return Engine::getCaptureFlag(move) != 0; });
    return moves;
}

std::vector<int> MateProver::blackReplies() {
    return legalMoves(engine);
}

bool MateProver::redWins(int redMoveCount) {
    if (redMoveCount <= 0) return false;
    std::vector<int> moves = redCandidates();
    if (redMoveCount == 1) {
        // The last move must check, whatever moves are tried elsewhere.
        std::erase_if(moves, [this](int move) {
            engine.makeMove(move);
            const bool check = sideToMoveInCheck(engine);
            engine.takeBack();
            return !check;
        });
    }
    for (int move : moves) {
        engine.makeMove(move);
        ++nodeCount;
        const bool wins = blackLoses(redMoveCount);
        engine.takeBack();
        if (wins) return true;
    }
    return false;
}

bool MateProver::blackLoses(int redMoveCount) {
    const std::vector<int> replies = blackReplies();
    // No legal reply: checkmate wins; a stalemate is not counted as the mate we look for.
    if (replies.empty()) return sideToMoveInCheck(engine);
    if (redMoveCount <= 1) return false;
    for (int reply : replies) {
        engine.makeMove(reply);
        ++nodeCount;
        const bool wins = redWins(redMoveCount - 1);
        engine.takeBack();
        if (!wins) return false;
    }
    return true;
}

bool MateProver::forcedMate(int redMoveCount) {
    return redWins(redMoveCount);
}

int MateProver::shortestMate(int maxRedMoves) {
    for (int count = 1; count <= maxRedMoves; ++count)
        if (redWins(count)) return count;
    return 0;
}

std::vector<int> MateProver::winningMoves(int redMoveCount) {
    std::vector<int> winners;
    for (int move : redCandidates()) {
        engine.makeMove(move);
        if (blackLoses(redMoveCount)) winners.push_back(move);
        engine.takeBack();
    }
    return winners;
}

// Black to move after a Red move that mates within `redMoveCount`: the reply after which
// Red needs the most moves, and that number of remaining Red moves.
int MateProver::longestDefence(int redMoveCount, int& bestReply) {
    int longest = -1;
    bestReply = 0;
    for (int reply : blackReplies()) {
        engine.makeMove(reply);
        const int needed = shortestMate(redMoveCount - 1);
        engine.takeBack();
        if (needed > longest) {
            longest = needed;
            bestReply = reply;
        }
    }
    return longest;
}

std::vector<std::string> MateProver::mainLine(int redMoveCount) {
    std::vector<std::string> line;
    int made = 0;
    int remaining = shortestMate(redMoveCount);
    while (remaining > 0) {
        const std::vector<int> winners = winningMoves(remaining);
        if (winners.empty()) break;
        engine.makeMove(winners.front());
        ++made;
        line.push_back(Engine::moveToString(winners.front()));
        int reply = 0;
        const int left = longestDefence(remaining, reply);
        if (reply == 0) break;  // mate delivered
        engine.makeMove(reply);
        ++made;
        line.push_back(Engine::moveToString(reply));
        remaining = left;
    }
    for (; made > 0; --made)
        engine.takeBack();
    return line;
}

}  // namespace puzzles
