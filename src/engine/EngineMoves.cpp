/*
 * Generates, plays and takes back moves on a board array bordered by off-board cells.
 * generateMoves writes scored moves that may still leave the mover's king attacked; makeMove plays
 * one, tests that king and undoes the move itself if the test fails. Each move played pushes an
 * undo record that takeBack pops, so the calls must pair up in reverse order, and null moves have
 * their own pair. Board, occupancy bits, king squares, material sum and hash key describe one
 * position and must change together.
 */
#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/WordSplitter.h"

namespace engine {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// Appends the moves of one side to a list, scoring them for move ordering as it goes.
template <bool onlyCaptures>
class MoveWriter {
  public:
    // A killer or ban of 0 matches no real move, since 0 is the code kept for the null move. The
    // caller's buffer must have room for the whole list.
    MoveWriter(const std::array<int, ChineseChessAIAPI::BOARD_SIZE>& board, int opponent,
               int killer1, int killer2, const int* history, int banMove, Engine::ScoredMove* out)
        : board_(board),
          opponent_(opponent),
          killer1_(killer1),
          killer2_(killer2),
          history_(history),
          banMove_(banMove),
          out_(out) {}

    // One destination: a capture of an opponent piece or, in full generation, a quiet move.
    void Push(Square source, Square target, Piece piece) {
        using Api = ChineseChessAIAPI;
        const Piece victim(board_[target.Index()]);
        if (victim.IsEmpty()) {
            PushQuiet(source, target, piece);
            return;
        }
        if (victim.Color() != opponent_) return;
        const int move = Move::Of(source, target, piece, victim, true).Code();
        // Past the table's end (a Black king's capture) the capture orders as 0; see
        // MVV_LVA for why the table keeps its shape.
        const int index = piece.Code() * Api::MVV_LVA_WIDTH + victim.Code();
        const int score = Api::CAPTURE_SCORE +
                          (index < static_cast<int>(Api::MVV_LVA.size()) ? Api::MVV_LVA[index] : 0);
        if (move == banMove_) return;
        out_[count_++] = {move, score};
    }

    // A destination known to be empty.
    void PushQuiet(Square source, Square target, Piece piece) {
        if constexpr (onlyCaptures) return;
        const int move = Move::Quiet(source, target, piece).Code();
        int score;
        if (move == killer1_) {
            score = ChineseChessAIAPI::FIRST_KILLER_SCORE;
        } else if (move == killer2_) {
            score = ChineseChessAIAPI::SECOND_KILLER_SCORE;
        } else {
            // The source is not part of the index, so two pieces of one code moving to the same
            // cell share a history score.
            score = history_[piece.Code() * ChineseChessAIAPI::BOARD_SIZE + target.Index()];
        }
        if (move == banMove_) return;
        out_[count_++] = {move, score};
    }

    int Count() const { return count_; }

  private:
    const std::array<int, ChineseChessAIAPI::BOARD_SIZE>& board_;
    const int opponent_;
    const int killer1_, killer2_;
    const int* history_;
    const int banMove_;
    Engine::ScoredMove* out_;
    int count_ = 0;
};

// Walks the side's occupancy bits and steps from each piece by cell offsets. Border cells hold
// OFFBOARD, which differs from EMPTY, so they end a slide without a range test.
template <bool onlyCaptures>
int GenerateAll(const std::array<int, ChineseChessAIAPI::BOARD_SIZE>& board,
                const std::array<int, ChineseChessAIAPI::BOARD_SIZE>& tempBoard,
                const uint64_t* own, int side, int mode, MoveWriter<onlyCaptures>& writer) {
    using Api = ChineseChessAIAPI;
    const auto& zones = Api::BOARD_ZONES[side];
    for (int word = 0; word < 3; ++word) {
        // Clearing the lowest set bit each round turns 12 into 8 and then 0. Bit 5 of word 1 is
        // cell 69.
        for (uint64_t bits = own[word]; bits != 0; bits &= bits - 1) {
            const int cell = word * 64 + __builtin_ctzll(bits);
            const Square from(cell);
            const Piece mover(board[cell]);
            // Guards and elephants keep their zones in the Classic game and while face-down.
            const bool zoned =
                mode == Api::MODE_CLASSIC || Api::PIECE_TYPE[tempBoard[cell]] == Api::HIDE;
            switch (mover.Type()) {
                case Api::PAWN: {
                    // Forward only on its own half; forward and sideways across the river.
                    const int steps = zones[cell] != Api::ZONE_NONE ? 1 : 3;
                    for (int k = 0; k < steps; ++k) {
                        const int target = cell + Api::PAWN_MOVE_OFFSETS[side][k];
                        if (board[target] != Api::OFFBOARD)
                            writer.Push(from, Square(target), mover);
                    }
                    break;
                }
                case Api::KING:
                    // Facing kings are not handled here: isSquareAttacked counts a king on an open
                    // line as an attacker, and makeMove then refuses the move.
                    for (int offset : Api::ORTHOGONALS)
                        if (zones[cell + offset] == Api::ZONE_PALACE)
                            writer.Push(from, from.Plus(offset), mover);
                    break;
                case Api::ADVISOR:
                    for (int offset : Api::DIAGONALS) {
                        const int target = cell + offset;
                        if (zoned ? zones[target] == Api::ZONE_PALACE
                                  : board[target] != Api::OFFBOARD)
                            writer.Push(from, Square(target), mover);
                    }
                    break;
                case Api::BISHOP:
                    for (int j = 0; j < 4; ++j) {
                        // The cell halfway must be empty. Entry j of both offset tables has to
                        // mean the same direction.
                        if (board[cell + Api::DIAGONALS[j]] != Api::EMPTY) continue;
                        const int target = cell + Api::BISHOP_MOVE_OFFSETS[j];
                        if (zoned ? zones[target] != Api::ZONE_NONE
                                  : board[target] != Api::OFFBOARD)
                            writer.Push(from, Square(target), mover);
                    }
                    break;
                case Api::KNIGHT:
                    for (int j = 0; j < 4; ++j) {
                        // The orthogonal neighbour is the knight's leg; when it is occupied, both
                        // targets on that side fall away.
                        if (board[cell + Api::ORTHOGONALS[j]] != Api::EMPTY) continue;
                        for (int k = 0; k < 2; ++k) {
                            const int target = cell + Api::KNIGHT_MOVE_OFFSETS[j][k];
                            if (board[target] != Api::OFFBOARD)
                                writer.Push(from, Square(target), mover);
                        }
                    }
                    break;
                case Api::ROOK:
                    for (int offset : Api::ORTHOGONALS) {
                        int target = cell + offset;
                        while (board[target] == Api::EMPTY) {
                            writer.PushQuiet(from, Square(target), mover);
                            target += offset;
                        }
                        if (board[target] != Api::OFFBOARD)
                            writer.Push(from, Square(target), mover);
                    }
                    break;
                case Api::CANNON:
                    for (int offset : Api::ORTHOGONALS) {
                        int target = cell + offset;
                        while (board[target] == Api::EMPTY) {
                            writer.PushQuiet(from, Square(target), mover);
                            target += offset;
                        }
                        // With no screen before the border there is nothing to jump, and going on
                        // would step past the border.
                        if (board[target] == Api::OFFBOARD) continue;
                        target += offset;  // jump the screen
                        while (board[target] == Api::EMPTY)
                            target += offset;
                        if (board[target] != Api::OFFBOARD)
                            writer.Push(from, Square(target), mover);
                    }
                    break;
                default:  // a face-down marker of unknown kind never moves
                    break;
            }
        }
    }
    return writer.Count();
}

}  // namespace

int Engine::generateMoves(bool onlyCaptures, ScoredMove* out) const {
    // Killers exist only for the plies of a search; moves made outside one can go deeper.
    const bool inTables = searchPly >= 0 && searchPly < MAX_PLY;
    // searchPly can fall below 0 when moves loaded by loadMoves are taken back, because loadMoves
    // resets it to 0 after playing them.
    const int killer1 = inTables ? killers.First(searchPly) : 0;
    const int killer2 = inTables ? killers.Second(searchPly) : 0;
    int count;
    if (onlyCaptures) {
        MoveWriter<true> writer(board, side ^ 1, killer1, killer2, historyMoves.data(), banMoveId,
                                out);
        count = GenerateAll(board, tempBoard, occupied[side], side, MODE, writer);
    } else {
        MoveWriter<false> writer(board, side ^ 1, killer1, killer2, historyMoves.data(), banMoveId,
                                 out);
        count = GenerateAll(board, tempBoard, occupied[side], side, MODE, writer);
    }
    // The writer leaves out the first excluded move (the ban); the others go here.
    return excludedMoves.size() > 1 ? WithoutExcluded(out, count) : count;
}

// Compacts the list in place and keeps its order; kept never passes i, so no unread entry is
// overwritten. The exclusion list must not be empty, or begin() + 1 would be invalid; the caller
// has checked for more than one entry.
int Engine::WithoutExcluded(ScoredMove* moves, int count) const {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (std::find(excludedMoves.begin() + 1, excludedMoves.end(), moves[i].move) ==
            excludedMoves.end())
            moves[kept++] = moves[i];
    }
    return kept;
}

std::vector<MoveStackItem> Engine::generateMoves(bool onlyCaptures) {
    std::vector<ScoredMove> buffer(MAX_MOVES);
    const int count = generateMoves(onlyCaptures, buffer.data());
    std::vector<MoveStackItem> list(count);
    for (int i = 0; i < count; ++i) {
        list[i].move = buffer[i].move;
        list[i].score = buffer[i].score;
    }
    return list;
}

// Looks outward from the square for pieces of color, the attacking side, instead of generating
// that side's moves. Black's piece codes lie 8 above Red's.
bool Engine::isSquareAttacked(int square, int color) const {
    const int base = color == RED ? 0 : 8;
    const int knight = RED_KNIGHT + base, rook = RED_ROOK + base, king = RED_KING + base,
              cannon = RED_CANNON + base, pawn = RED_PAWN + base;
    for (int j = 0; j < 4; ++j) {
        // Seen from the target, the cell that blocks a knight is a diagonal neighbour, not an
        // orthogonal one as in generation. A knight one file and two ranks away has its leg one
        // file and one rank away.
        if (board[square + DIAGONALS[j]] != EMPTY) continue;
        if (board[square + KNIGHT_ATTACK_OFFSETS[j][0]] == knight ||
            board[square + KNIGHT_ATTACK_OFFSETS[j][1]] == knight)
            return true;
    }
    for (int offset : ORTHOGONALS) {
        int target = square + offset;
        while (board[target] == EMPTY)
            target += offset;
        const int first = board[target];
        if (first == OFFBOARD) continue;
        // A king counts at any distance, which is how two kings facing each other on an open file
        // come out as check.
        if (first == rook || first == king) return true;
        // The first piece, of either side, now serves as the cannon's screen.
        target += offset;
        while (board[target] == EMPTY)
            target += offset;
        if (board[target] == cannon) return true;
    }
    for (int offset : PAWN_ATTACK_OFFSETS[color])
        if (board[square + offset] == pawn) return true;
    // In the Classic game guards and elephants cannot reach the enemy king, so a check test can
    // leave them out. A square covered by them alone is reported as not attacked in this mode.
    if (MODE == MODE_CLASSIC) return false;
    const int advisor = RED_ADVISOR + base, bishop = RED_BISHOP + base;
    for (int j = 0; j < 4; ++j) {
        if (board[square + DIAGONALS[j]] == advisor) return true;
        if (board[square + DIAGONALS[j]] == EMPTY &&
            board[square + BISHOP_MOVE_OFFSETS[j]] == bishop)
            return true;
    }
    return false;
}

// False means the position is as it was, whether the move was refused or undone, so takeBack may
// follow only a true result.
bool Engine::makeMove(int move) {
    // A game longer than the repetition table cannot go on; the move is refused.
    if (IsGameAtPlyLimit()) return false;
    ++searchPly;
    ++gamePly;
    repetitionTable[gamePly] = hashKey;
    // Saved before the counters and key change: a capture resets sixty, and takeBack restores the
    // old key from here instead of working it out again.
    moveStack[moveCount++] = {move, sixty, hashKey, side};

    const Move played(move);
    const Square source = played.Source(), target = played.Target();
    const Piece piece = played.MovingPiece();
    Put(target, piece);
    Put(source, Piece());
    // XOR is its own inverse, so the same operation takes the piece out at its source and puts it
    // in at its target.
    hashKey ^= key(piece, source) ^ key(piece, target);
    ClearOccupied(side, source);
    SetOccupied(side, target);
    // Terms are from Red's point of view for both sides, so no sign depends on side. A piece worth
    // 10 more on its target adds 10, and capturing a Black piece with term -300 adds 300.
    materialSum += Term(piece, target) - Term(piece, source);
    if (played.IsCapture()) {
        const Piece captured = played.CapturedPiece();
        sixty = 0;
        hashKey ^= key(captured, target);
        ClearOccupied(side ^ 1, target);
        materialSum -= Term(captured, target);
    } else {
        ++sixty;
    }
    if (piece.IsKing()) kingSquare[side] = target;
    side ^= 1;
    hashKey ^= sideKey;
    // side has already passed to the opponent, so side ^ 1 is the mover. takeBack relies on that
    // flip too, which is why the whole move is finished before it is tested.
    if (InCheck(side ^ 1)) {
        takeBack();
        return false;
    }
    return true;
}

void Engine::takeBack() {
    // Code 0 marks a null move, which takeNullMove has to undo.
    if (moveCount == 0 || moveStack[moveCount - 1].move == 0) FailEmptyUndo();
    --searchPly;
    --gamePly;
    const UndoRecord& record = moveStack[--moveCount];
    const Move played(record.move);
    const Square source = played.Source(), target = played.Target();
    const Piece piece = played.MovingPiece();
    const int mover = side ^ 1;
    Put(source, piece);
    SetOccupied(mover, source);
    ClearOccupied(mover, target);
    materialSum += Term(piece, source) - Term(piece, target);
    // The target gets its captured piece back or is emptied; otherwise the mover would stand on
    // both cells.
    if (played.IsCapture()) {
        const Piece captured = played.CapturedPiece();
        Put(target, captured);
        SetOccupied(side, target);
        materialSum += Term(captured, target);
    } else {
        Put(target, Piece());
    }
    if (piece.IsKing()) kingSquare[mover] = source;
    side = mover;
    sixty = record.sixty;
    hashKey = record.hashKey;
}

// Passes the turn without moving a piece. searchPly and gamePly stay as they are and no repetition
// entry is written, so takeNullMove leaves them alone as well.
void Engine::makeNullMove() {
    if (moveCount >= static_cast<int>(moveStack.size()))
        throw EngineError("makeNullMove: the undo stack is full");
    moveStack[moveCount++] = {0, sixty, hashKey, side};
    side ^= 1;
    sixty = 0;
    hashKey ^= sideKey;
}

void Engine::takeNullMove() {
    if (moveCount == 0 || moveStack[moveCount - 1].move != 0)
        throw EngineError("takeNullMove: the last undo record is not a null move");
    const UndoRecord& record = moveStack[--moveCount];
    side = record.side;
    sixty = record.sixty;
    hashKey = record.hashKey;
}

void Engine::FailEmptyUndo() {
    throw EngineError("takeBack: there is no move to take back");
}

// Keeps the generated order and scores. The result is empty when each generated move is refused,
// as in mate.
std::vector<MoveStackItem> Engine::generateLegalMoves() {
    std::vector<MoveStackItem> legal;
    for (const MoveStackItem& item : generateMoves(ALL_MOVES)) {
        if (makeMove(item.move)) {
            takeBack();
            legal.push_back(item);
        }
    }
    return legal;
}

std::vector<std::string> Engine::getMoves() const {
    std::vector<std::string> moves;
    moves.reserve(moveCount);
    for (int i = 0; i < moveCount; ++i)
        moves.push_back(moveToString(moveStack[i].move));
    return moves;
}

void Engine::loadMoves(std::string_view moves) {
    const std::vector<std::string_view> parts = WordSplitter::Split(moves);
    // Counted before the first move is played, so a list that is too long leaves the game as it
    // was.
    if (static_cast<int>(parts.size()) + moveCount > MAX_LOADED_MOVES)
        throw EngineError("too many moves to load: at most " + std::to_string(MAX_LOADED_MOVES));
    for (std::string_view part : parts) {
        const int move = moveFromString(part);
        if (move != 0) makeMove(move);
    }
    // The loaded moves are game history, not search depth: a search starts at ply 0 of its tables,
    // while gamePly and the undo stack keep the moves.
    searchPly = 0;
}

// Counts the legal move sequences of the given length; depth 0 is the one empty sequence. At depth
// 1 each legal move adds 1 without a further call.
uint64_t Engine::Perft(int depth) {
    if (depth <= 0) return 1;
    if (searchPly + depth > MAX_PLY)
        throw EngineError("perft depth is beyond " + std::to_string(MAX_PLY));
    // Each ply has its own slice of MAX_MOVES entries, so ply 2 starts at 2 * MAX_MOVES. makeMove
    // raises searchPly, so the call below fills the next slice and leaves this list intact.
    ScoredMove* list = &moveBuffer[static_cast<size_t>(searchPly) * MAX_MOVES];
    const int count = generateMoves(ALL_MOVES, list);
    uint64_t total = 0;
    for (int i = 0; i < count; ++i) {
        if (!makeMove(list[i].move)) continue;
        total += depth == 1 ? 1 : Perft(depth - 1);
        takeBack();
    }
    return total;
}

}  // namespace engine
