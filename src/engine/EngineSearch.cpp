#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "helper/CustomDateTime.h"

using Engine = ChineseChessAIAPI::Engine;
using Helper::CustomDateTime;

void Engine::setHashSize(int megabytes) {
    hashTable.clear();
    megabytes = std::clamp(megabytes, 4, 128);
    hashEntries = static_cast<int>(static_cast<int64_t>(megabytes) * 1048576 / 20);
    initHashTable();
    log("Set hash table size to " + std::to_string(megabytes) + " Mb");
    log("Hash table initialized with " + std::to_string(hashEntries) + " entries");
}

void Engine::initHashTable() {
    // Sized once, then only cleared, so loading a position does not reallocate.
    if (hashTable.size() != static_cast<size_t>(hashEntries)) {
        hashTable.assign(hashEntries, HashTableItem{});
        hashTable.shrink_to_fit();
    } else {
        std::fill(hashTable.begin(), hashTable.end(), HashTableItem{});
    }
}

int Engine::readHashEntry(int alpha, int beta, MoveStackItem& bestMove, int depth) const {
    const HashTableItem& entry = hashTable[(hashKey & 0x7FFFFFFF) % hashEntries];
    if (entry.hashKey != hashKey) return NO_HASH;
    if (entry.depth >= depth) {
        int score = entry.score;
        if (score < -MATE_SCORE) score += searchPly;
        if (score > MATE_SCORE) score -= searchPly;
        if (entry.flag == HASH_EXACT) return score;
        if (entry.flag == HASH_ALPHA && score <= alpha) return alpha;
        if (entry.flag == HASH_BETA && score >= beta) return beta;
    }
    bestMove.value = entry.bestMove;
    return NO_HASH;
}

void Engine::writeHashEntry(int score, int bestMove, int depth, int hashFlag) {
    if (score < -MATE_SCORE) score -= searchPly;
    if (score > MATE_SCORE) score += searchPly;
    hashTable[(hashKey & 0x7FFFFFFF) % hashEntries] = {hashKey, depth, hashFlag, score, bestMove};
}

void Engine::clearSearch() {
    nodes = 0;
    timing.stopped = 0;
    searchPly = 0;
    pvTable.fill(0);
    pvLength.fill(0);
    killerMoves.fill(0);
    historyMoves.fill(0);
}

void Engine::checkTime() {
    if (timing.timeSet == 1 && CustomDateTime::CurrentMillitime() > timing.stopTime)
        timing.stopped = 1;
    if (stopSignal != nullptr && stopSignal->load(std::memory_order_relaxed)) timing.stopped = 1;
}

int Engine::isRepetition() const {
    for (int i = 0; i < gamePly; ++i)
        if (repetitionTable[i] == hashKey) return 1;
    return 0;
}

void Engine::sortMoves(int currentCount, ScoredMove* moves, int count) {
    for (int next = currentCount + 1; next < count; ++next)
        if (moves[currentCount].score < moves[next].score)
            std::swap(moves[currentCount], moves[next]);
}

void Engine::sortPvMove(ScoredMove* moves, int count, const MoveStackItem& bestMove) {
    for (int i = 0; i < count; ++i) {
        if (moves[i].move == bestMove.value) {
            moves[i].score = 30000;
            return;
        }
    }
    if (searchPly != 0 && followPv == 1) {
        followPv = 0;
        for (int i = 0; i < count; ++i) {
            if (moves[i].move == pvTable[searchPly]) {
                moves[i].score = 20000;
                followPv = 1;
                break;
            }
        }
    }
}

void Engine::storePvMove(int move) {
    const int row = searchPly * MAX_PLY;
    pvTable[row + searchPly] = move;
    for (int q = searchPly + 1; q < pvLength[searchPly + 1]; ++q)
        pvTable[row + q] = pvTable[row + MAX_PLY + q];
    pvLength[searchPly] = pvLength[searchPly + 1];
}

int Engine::quiescence(int alpha, int beta) {
    pvLength[searchPly] = searchPly;
    ++nodes;
    if ((nodes & 2047) == 0) {
        checkTime();
        if (timing.stopped == 1) return 0;
    }
    const int eval = evaluate();
    if (searchPly > MAX_PLY - 1) return eval;
    if (eval >= beta) return beta;
    if (eval > alpha) alpha = eval;

    ScoredMove* list = &moveBuffer[static_cast<size_t>(searchPly) * MAX_MOVES];
    const int count = generateMoves(ONLY_CAPTURES, list);
    sortPvMove(list, count, MoveStackItem{});
    for (int k = 0; k < count; ++k) {
        sortMoves(k, list, count);
        const int move = list[k].move;
        if (!makeMove(move)) continue;
        const int score = -quiescence(-beta, -alpha);
        takeBack();
        if (timing.stopped == 1) return 0;
        if (score > alpha) {
            storePvMove(move);
            alpha = score;
            if (score >= beta) return beta;
        }
    }
    return alpha;
}

int Engine::negamax(int alpha, int beta, int depth, [[maybe_unused]] int nullMove) {
    pvLength[searchPly] = searchPly;
    MoveStackItem best;
    if (searchPly != 0) readHashEntry(alpha, beta, best, depth);
    if ((nodes & 2047) == 0) {
        checkTime();
        if (timing.stopped == 1) return 0;
    }
    if (sixty > 119) return 0;
    if (searchPly != 0 && isRepetition()) return -MATERIAL_WEIGHTS[RED_CANNON];
    // The tables hold 64 plies: a line that reaches ply 63 is finished by quiescence.
    if (depth == 0 || searchPly >= MAX_PLY - 1) {
        ++nodes;
        return quiescence(alpha, beta);
    }
    const int a0 = std::max(alpha, -MATE_VALUE);
    const int b = std::min(beta, MATE_VALUE - 1);
    if (a0 >= b) return a0;
    int a = a0;
    if (isSquareAttacked(kingSquare[side], side ^ 1)) ++depth;

    ScoredMove* list = &moveBuffer[static_cast<size_t>(searchPly) * MAX_MOVES];
    const int count = generateMoves(ALL_MOVES, list);
    sortPvMove(list, count, best);
    int legal = 0;
    int flag = HASH_ALPHA;
    for (int k = 0; k < count; ++k) {
        sortMoves(k, list, count);
        const int move = list[k].move;
        if (!makeMove(move)) continue;
        ++legal;
        int score;
        if (legal == 1) {
            score = -negamax(-b, -a, depth - 1, DO_NULL);
        } else {
            score = -negamax(-a - 1, -a, depth - 1, DO_NULL);
            if (a < score && score < b) score = -negamax(-b, -a, depth - 1, DO_NULL);
        }
        takeBack();
        if (timing.stopped == 1) return 0;
        if (score > a) {
            best.value = move;
            storePvMove(move);
            const bool quiet = !getCaptureFlag(move);
            const int piece = board[getSourceSquare(move)];
            if (quiet && piece * BOARD_SIZE + getTargetSquare(move) < KEY_COUNT)
                historyMoves[piece * BOARD_SIZE + getTargetSquare(move)] += depth;
            if (score >= b) {
                writeHashEntry(b, best.value, depth, HASH_BETA);
                if (quiet) {
                    killerMoves[MAX_PLY + searchPly] = killerMoves[searchPly];
                    killerMoves[searchPly] = move;
                }
                return b;
            }
            a = score;
            flag = HASH_EXACT;
        }
    }
    if (legal == 0) return searchPly - MATE_VALUE;
    writeHashEntry(a, best.value, depth, flag);
    return a;
}

std::string Engine::infoLine(int score, int depth, int64_t elapsedMs) const {
    std::string line;
    if (score >= -MATE_VALUE && score <= -MATE_SCORE) {
        line = "info score mate " + std::to_string((-MATE_VALUE - score) / 2 - 1);
    } else if (score >= MATE_SCORE && score <= MATE_VALUE) {
        line = "info score mate " + std::to_string((MATE_VALUE - score) / 2 + 1);
    } else {
        line = "info score cp " + std::to_string(score);
    }
    line += " depth " + std::to_string(depth) + " nodes " + std::to_string(nodes) + " time " +
            std::to_string(elapsedMs) + " pv ";
    for (int i = 0; i < pvLength[0]; ++i)
        line += moveToString(pvTable[i]) + " ";
    return line;
}

int Engine::searchPosition(int depth, std::string_view banMove) {
    banMoveId = 0;
    if (!banMove.empty()) banMoveId = moveFromString(banMove);
    const int64_t start = CustomDateTime::CurrentMillitime();
    clearSearch();
    int result = 0;
    for (int d = 1; d <= depth; ++d) {
        result = pvTable[0];
        followPv = 1;
        const int score = negamax(-INFINITY_SCORE, INFINITY_SCORE, d, DO_NULL);
        if (timing.stopped == 1) break;
        const int64_t now = CustomDateTime::CurrentMillitime();
        if (now > timing.stopTime && timing.time != -1) break;
        const std::string line = infoLine(score, d, now - start);
        log(line);
        if (line.find("mate") != std::string::npos) break;
    }
    const int answer = timing.stopped == 1 ? result : pvTable[0];
    log("bestmove " + moveToString(answer));
    return answer;
}
