#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "helper/CustomDateTime.h"

namespace engine {

using Engine = ChineseChessAIAPI::Engine;
using Helper::CustomDateTime;

static_assert(sizeof(HashTableItem) == Engine::HASH_ENTRY_BYTES);

int Engine::HashEntriesFor(int megabytes) {
    megabytes = std::clamp(megabytes, MIN_HASH_MEGABYTES, MAX_HASH_MEGABYTES);
    return static_cast<int>(int64_t{megabytes} * BYTES_PER_MEGABYTE / HASH_ENTRY_BYTES);
}

void Engine::setHashSize(int megabytes) {
    megabytes = std::clamp(megabytes, MIN_HASH_MEGABYTES, MAX_HASH_MEGABYTES);
    hashTable.Resize(HashEntriesFor(megabytes));
    // These two lines stay word for word: the engine tests pin them and the debug log shows
    // them to whoever tunes the hash size.
    Log("Set hash table size to " + std::to_string(megabytes) + " Mb");
    Log("Hash table initialized with " + std::to_string(hashTable.Entries()) + " entries");
}

void Engine::SetHashEntries(int entries) {
    hashTable.Resize(std::clamp(entries, MIN_HASH_ENTRIES, MAX_HASH_ENTRIES));
    Log("Hash table initialized with " + std::to_string(hashTable.Entries()) + " entries");
}

void Engine::initHashTable() {
    hashTable.Clear();
}

int Engine::ProbeHashEntry(int alpha, int beta, int& bestMove, int depth) const {
    const HashTableItem& entry = hashTable.At(hashKey);
    if (entry.hashKey != hashKey) return NO_HASH;
    if (entry.depth >= depth) {
        int score = entry.score;
        if (score < -MATE_SCORE) score += searchPly;
        if (score > MATE_SCORE) score -= searchPly;
        if (entry.flag == HASH_EXACT) return score;
        if (entry.flag == HASH_ALPHA && score <= alpha) return alpha;
        if (entry.flag == HASH_BETA && score >= beta) return beta;
    }
    bestMove = entry.bestMove;
    return NO_HASH;
}

void Engine::writeHashEntry(int score, int bestMove, int depth, int hashFlag) {
    if (score < -MATE_SCORE) score -= searchPly;
    if (score > MATE_SCORE) score += searchPly;
    hashTable.Store({hashKey, depth, hashFlag, score, bestMove});
}

void Engine::clearSearch() {
    nodes = 0;
    nextPoll = 0;
    timing.stopped = false;
    searchPly = 0;
    pv.Clear();
    killers.Clear();
    historyMoves.fill(0);
}

void Engine::checkTime() {
    if (timing.timeSet && CustomDateTime::CurrentMillitime() > timing.stopTime)
        timing.stopped = true;
    if (stopSignal != nullptr && stopSignal->load(std::memory_order_relaxed)) timing.stopped = true;
    if (nodeLimit > 0 && nodes >= nodeLimit) timing.stopped = true;
}

void Engine::Poll() {
    checkTime();
    nextPoll = (nodes | CLOCK_POLL_MASK) + 1;
    if (nodeLimit > 0) nextPoll = std::min(nextPoll, nodeLimit);
}

bool Engine::isRepetition() const {
    for (int i = 0; i < gamePly; ++i)
        if (repetitionTable[i] == hashKey) return true;
    return false;
}

void Engine::sortMoves(int currentCount, ScoredMove* moves, int count) {
    for (int next = currentCount + 1; next < count; ++next)
        if (moves[currentCount].score < moves[next].score)
            std::swap(moves[currentCount], moves[next]);
}

void Engine::OrderFirst(ScoredMove* moves, int count, int bestMove) {
    for (int i = 0; i < count; ++i) {
        if (moves[i].move == bestMove) {
            moves[i].score = HASH_MOVE_SCORE;
            return;
        }
    }
    if (searchPly != 0 && followPv) {
        followPv = false;
        for (int i = 0; i < count; ++i) {
            if (moves[i].move == pv.RootMoveAt(searchPly)) {
                moves[i].score = PV_MOVE_SCORE;
                followPv = true;
                break;
            }
        }
    }
}

void Engine::storePvMove(int move) {
    pv.Store(searchPly, move);
}

int Engine::quiescence(int alpha, int beta) {
    // Step 1. Start this ply's principal variation empty, count the node and poll the clock
    // when the count has reached the next poll.
    pv.StartPly(searchPly);
    ++nodes;
    if (nodes >= nextPoll) {
        Poll();
        if (timing.stopped) return 0;
    }
    // Step 2. Stand pat: the static evaluation, final where the ply tables end.
    const int eval = evaluate();
    if (searchPly > MAX_PLY - 1) return eval;
    // Step 3. A stand-pat score at or above beta cuts off; one above alpha raises it.
    if (eval >= beta) return beta;
    if (eval > alpha) alpha = eval;

    // Step 4. Generate the captures; the principal variation's move, if one, goes first.
    ScoredMove* list = &moveBuffer[static_cast<size_t>(searchPly) * MAX_MOVES];
    const int count = generateMoves(ONLY_CAPTURES, list);
    OrderFirst(list, count, 0);
    // Step 5. Search the legal captures best-ordered first, until one cuts off.
    for (int k = 0; k < count; ++k) {
        sortMoves(k, list, count);
        const int move = list[k].move;
        if (!makeMove(move)) continue;
        const int score = -quiescence(-beta, -alpha);
        takeBack();
        if (timing.stopped) return 0;
        if (score > alpha) {
            storePvMove(move);
            alpha = score;
            if (score >= beta) return beta;
        }
    }
    return alpha;
}

int Engine::negamax(int alpha, int beta, int depth, bool nullMove) {
    // Step 1. Start this ply's principal variation empty.
    pv.StartPly(searchPly);
    // Step 2. Probe the hash table below the root. Only the stored move is taken, to be tried
    // first; in the plain search the stored score never ends the search here. That is
    // deliberate: the moves the plain bot levels play and every node count rest on it.
    // Null-window nodes of a selective search (the window is one point wide) may end at the
    // stored score; the root and the principal variation never do.
    int best = 0;
    const bool pruning = selective && beta - alpha == 1 && searchPly != 0;
    if (searchPly != 0) {
        const int stored = ProbeHashEntry(alpha, beta, best, depth);
        if (pruning && stored != NO_HASH) return stored;
    }
    // Step 3. Poll the clock, the stop signal and the node limit every CLOCK_POLL_MASK + 1
    // nodes, or at the node limit when that comes first.
    if (nodes >= nextPoll) {
        Poll();
        if (timing.stopped) return 0;
    }
    // Step 4. Draw by the half-move counter. Below the root the line ends here. The root
    // keeps the draw score but still searches its moves, so that a side with a legal move
    // always has one to play (the best by the search: a capture starts the count again).
    const bool drawnByCount = sixty > HALF_MOVE_LIMIT;
    if (drawnByCount && searchPly != 0) return 0;
    // Step 5. A position seen earlier in the game scores REPETITION_SCORE.
    if (searchPly != 0 && isRepetition()) return REPETITION_SCORE;
    // Step 6. At the horizon, or where the 64-ply tables end, quiescence finishes the line.
    // The node is counted here and again by quiescence; the figures depend on it, so it stays.
    // A selective search does not end a line in check: the check extension below searches the
    // evasions, so a mate on the horizon is seen.
    const bool atHorizon = depth == 0 || searchPly >= MAX_PLY - 1;
    if (atHorizon && (!selective || searchPly >= MAX_PLY - 1 || !InCheck(side))) {
        ++nodes;
        return quiescence(alpha, beta);
    }
    // Step 7. Mate-distance pruning: no score beyond a mate at this ply can matter.
    const int a0 = std::max(alpha, -MATE_VALUE);
    const int b = std::min(beta, MATE_VALUE - 1);
    if (a0 >= b) return a0;
    int a = a0;
    // Step 8. Check extension: a side in check searches one ply deeper.
    const bool inCheck = InCheck(side);
    if (inCheck) ++depth;
    // Selective stages of null-window nodes: a node whose static score is far enough above
    // beta, or stays above it when the side to move passes, cuts off; one far below alpha at
    // the last plies is left to quiescence, or skips its quiet moves.
    bool futile = false;
    if (pruning && !inCheck) {
        const int eval = evaluate();
        if (depth <= 2 && eval - FUTILITY_STEP * depth >= b) return eval - FUTILITY_STEP * depth;
        if (nullMove && eval >= b && depth >= NULL_MOVE_MIN_DEPTH && HasAttackingPiece(side)) {
            const int score = NullMoveScore(b, depth);
            if (timing.stopped) return 0;
            if (score >= b) return b;
        }
        int razor = eval + FUTILITY_STEP;
        if (depth == 1 && razor < b) return std::max(quiescence(a, b), razor);
        if (depth <= RAZOR_MAX_DEPTH) {
            razor += FUTILITY_STEP;
            if (razor < b) {
                const int score = quiescence(a, b);
                if (timing.stopped) return 0;
                if (score < b) return std::max(score, razor);
            }
        }
        futile = depth <= RAZOR_MAX_DEPTH && std::abs(a) < MATE_SCORE &&
                 eval + FUTILITY_MARGINS[depth] <= a;
    }

    // Step 9. Generate the moves; the hash move, or else the principal variation's move, first.
    ScoredMove* list = &moveBuffer[static_cast<size_t>(searchPly) * MAX_MOVES];
    const int count = generateMoves(ALL_MOVES, list);
    OrderFirst(list, count, best);
    // A selective root tries the last iteration's best move first.
    if (selective && searchPly == 0) {
        for (int i = 0; i < count; ++i)
            if (list[i].move == pv.RootMoveAt(0)) list[i].score = HASH_MOVE_SCORE;
    }
    int legal = 0;
    int flag = HASH_ALPHA;
    // Step 10. Search the legal moves best-ordered first: the first with the full window, the
    // rest with a null window, searched again with the full window when they beat alpha.
    for (int k = 0; k < count; ++k) {
        sortMoves(k, list, count);
        const int move = list[k].move;
        // Killers belong to this ply, so they are asked about before the move is made.
        const bool killer = selective && IsKillerMove(move);
        if (!makeMove(move)) continue;
        ++legal;
        // Quiet moves that give no check are pruned behind a futile null-window node's first
        // move, and searched one ply shallower late in any list, where good moves seldom stand.
        const bool quietMove = selective && legal > 1 && !getCaptureFlag(move) && !InCheck(side);
        if (quietMove && futile && pruning) {
            takeBack();
            continue;
        }
        int score;
        if (legal == 1) {
            score = -negamax(-b, -a, depth - 1, DO_NULL);
        } else {
            const bool reduce = quietMove && !inCheck && depth >= LATE_MOVE_MIN_DEPTH &&
                                legal > LATE_MOVE_AFTER && !killer;
            const int reduction =
                depth >= LATE_MOVE_DEEP_DEPTH && legal > LATE_MOVE_DEEP_AFTER ? 2 : 1;
            score = reduce ? -negamax(-a - 1, -a, depth - 1 - reduction, DO_NULL) : a + 1;
            if (score > a) score = -negamax(-a - 1, -a, depth - 1, DO_NULL);
            if (a < score && score < b) score = -negamax(-b, -a, depth - 1, DO_NULL);
        }
        takeBack();
        // Step 11. A search stopped by the clock or the stop signal answers nothing.
        if (timing.stopped) return 0;
        // Step 12. A move that beats alpha extends the principal variation and, when quiet,
        // earns history; one that reaches beta is stored as a lower bound, becomes the ply's
        // killer when quiet, and cuts off.
        if (score > a) {
            best = move;
            storePvMove(move);
            const bool quiet = !getCaptureFlag(move);
            const int piece = board[getSourceSquare(move)];
            // Deliberate: like the keys, history has no rows for codes 15 and 16, so a quiet
            // Black king move earns none; the figures depend on it.
            if (quiet && piece * BOARD_SIZE + getTargetSquare(move) < KEY_COUNT)
                historyMoves[piece * BOARD_SIZE + getTargetSquare(move)] += depth;
            if (score >= b) {
                writeHashEntry(b, best, depth, HASH_BETA);
                if (quiet) {
                    killers.Add(searchPly, move);
                }
                return drawnByCount ? 0 : b;
            }
            a = score;
            flag = HASH_EXACT;
        }
    }
    // Step 13. No legal move: the side to move is mated, sooner counting worse (at a root
    // drawn by the count, the draw stands).
    if (legal == 0) return drawnByCount ? 0 : searchPly - MATE_VALUE;
    // Step 14. Store the result: exact when a move beat alpha, otherwise an upper bound.
    writeHashEntry(a, best, depth, flag);
    return drawnByCount ? 0 : a;
}

int Engine::NullMoveScore(int beta, int depth) {
    makeNullMove();
    ++searchPly;
    const int reduction = NULL_MOVE_REDUCTION + (depth >= NULL_MOVE_DEEP_DEPTH ? 1 : 0);
    const int score = -negamax(-beta, -beta + 1, depth - reduction - 1, NO_NULL);
    --searchPly;
    takeNullMove();
    return score;
}

bool Engine::HasAttackingPiece(int color) const {
    // Passing is a fair test of a position only where passing would not help: a side left with
    // pawns, guards and elephants can be in zugzwang.
    for (int word = 0; word < 3; ++word) {
        for (uint64_t bits = occupied[color][word]; bits != 0; bits &= bits - 1) {
            const int type = PIECE_TYPE[board[word * 64 + __builtin_ctzll(bits)]];
            if (type == ROOK || type == KNIGHT || type == CANNON || type == HIDE) return true;
        }
    }
    return false;
}

bool Engine::IsKillerMove(int move) const {
    // Killers are compared by their squares, as move ordering ranks them.
    const auto sameSquares = [move](int killer) {
        return killer != 0 && getSourceSquare(killer) == getSourceSquare(move) &&
               getTargetSquare(killer) == getTargetSquare(move);
    };
    return sameSquares(killers.First(searchPly)) || sameSquares(killers.Second(searchPly));
}

void Engine::Report(const SearchReport& iteration) const {
    if (reportSink) reportSink(iteration);
    if (logSink) logSink(iteration.InfoLine());
}

void Engine::ExcludeMoves(std::span<const std::string> moves) {
    banMoveId = 0;
    excludedMoves.clear();
    // Every move is read with none excluded, so any move of the root can be named.
    std::vector<int> read;
    for (const std::string& text : moves) {
        const int move = text.empty() ? 0 : moveFromString(text);
        if (move != 0) read.push_back(move);
    }
    excludedMoves = std::move(read);
    if (!excludedMoves.empty()) banMoveId = excludedMoves.front();
}

int Engine::searchPosition(int depth, std::string_view banMove) {
    const std::string ban(banMove);
    return SearchPositionExcluding(depth, banMove.empty() ? std::span<const std::string>()
                                                          : std::span<const std::string>(&ban, 1));
}

int Engine::SearchPositionExcluding(int depth, std::span<const std::string> excluded) {
    ExcludeMoves(excluded);
    const int64_t start = CustomDateTime::CurrentMillitime();
    clearSearch();
    int result = 0;
    for (int d = 1; d <= depth; ++d) {
        result = pv.RootMoveAt(0);
        followPv = true;
        const int score = negamax(-INFINITY_SCORE, INFINITY_SCORE, d, DO_NULL);
        if (timing.stopped) break;
        const int64_t now = CustomDateTime::CurrentMillitime();
        if (now > timing.stopTime && timing.time != -1) break;
        const SearchReport iteration{d, score, nodes, now - start, pv.RootLine()};
        Report(iteration);
        if (iteration.IsMate()) break;
        // A selective search, whose iterations grow steeply (three to ten times the one
        // before), starts none it could hardly finish: once a quarter of its time has gone,
        // the next would mostly end at the deadline, unused.
        if (selective && timing.timeSet && now - start > timing.time / 4) break;
    }
    // A stopped plain search answers its last finished iteration's move. A selective one
    // tries that move first, and the root's entry changes only when a move's search finished,
    // so the entry is a sound answer and may be a better one.
    const int rootMove = pv.RootMoveAt(0);
    int answer = timing.stopped ? result : rootMove;
    if (selective && rootMove != 0) answer = rootMove;
    // "bestmove <move>" stays word for word, like the info lines: GUIs and tests parse it.
    Log("bestmove " + moveToString(answer));
    return answer;
}

}  // namespace engine
