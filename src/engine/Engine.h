#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChineseChessAIAPI.h"
#include "engine/HashTableItem.h"
#include "engine/KillerMoves.h"
#include "engine/Move.h"
#include "engine/MoveStackItem.h"
#include "engine/Piece.h"
#include "engine/PrincipalVariation.h"
#include "engine/SearchReport.h"
#include "engine/Square.h"
#include "engine/TimeControlItem.h"
#include "engine/TranspositionTable.h"

namespace engine {

// The search engine: one position on the padded board, move generation, evaluation and an
// iterative-deepening alpha-beta search. Everything the search touches per node lives in
// fixed arrays sized at construction, so a search allocates nothing.
class ChineseChessAIAPI::Engine {
  public:
    using LogSink = std::function<void(const std::string&)>;
    using ReportSink = std::function<void(const SearchReport&)>;

    // A generated move and its ordering score.
    struct ScoredMove {
        int move;
        int score;
    };

    // No position can have more pseudo-legal moves: every piece has at most 17 targets.
    static constexpr int MAX_MOVES = 1536;
    // Positions of one game the repetition table holds; a game that long takes no more moves.
    static constexpr int REPETITION_SIZE = 1000;
    // Plies one game can reach: makeMove refuses every move after that many.
    static constexpr int MAX_GAME_PLY = REPETITION_SIZE - 1;
    // Undo records: a full game, a search's plies twice over (check extensions can lengthen a
    // line) and a margin.
    static constexpr int UNDO_STACK_SIZE = REPETITION_SIZE + 2 * MAX_PLY + 16;
    // Moves loadMoves accepts, leaving room in the repetition table for a full-depth search.
    static constexpr int MAX_LOADED_MOVES = REPETITION_SIZE - 2 * MAX_PLY - 8;
    // Keys are drawn for piece codes 0 to 14 only: 15 codes x 154 squares.
    static constexpr int KEY_COUNT = 15 * BOARD_SIZE;
    // The first state of the key generator, so every engine draws the same keys.
    static constexpr int32_t KEY_SEED = 1804289383;
    // Bytes of one transposition-table entry, as setHashSize counts them.
    static constexpr int HASH_ENTRY_BYTES = 20;
    static constexpr int BYTES_PER_MEGABYTE = 1048576;
    static constexpr int MIN_HASH_MEGABYTES = 4, MAX_HASH_MEGABYTES = 128;
    static constexpr int DEFAULT_HASH_MEGABYTES = 16;
    static constexpr int DEFAULT_HASH_ENTRIES =
        static_cast<int>(int64_t{DEFAULT_HASH_MEGABYTES} * BYTES_PER_MEGABYTE / HASH_ENTRY_BYTES);
    // Bounds of SetHashEntries: the largest is the table of MAX_HASH_MEGABYTES.
    static constexpr int MIN_HASH_ENTRIES = 1024;
    static constexpr int MAX_HASH_ENTRIES =
        static_cast<int>(int64_t{MAX_HASH_MEGABYTES} * BYTES_PER_MEGABYTE / HASH_ENTRY_BYTES);

    // A position read from FEN text, applied to the engine only once it is valid.
    struct LoadedPosition;

    Engine();

    // Returns the engine to the state of a newly built one: no position, the first keys of
    // the generator, empty tables, no node limit. It keeps its memory, the size of its
    // transposition table (cleared only when a search wrote it), its log and report sinks and
    // its stop signal, so a caller that runs many short jobs (fuzzing, a reused protocol session)
    // does not allocate an engine per job.
    void Reset();

    // --- Position, keys and move strings --------------------------------------------------
    int random();
    void initRandomKeys();
    void resetBoard();
    int32_t generateHashKey() const;
    // Loads a position; mode 0 is the Classic game, 1 the Hide game. A rejected text throws
    // FenError and leaves the previous position as it was.
    void setBoard(std::string_view fen, int mode);
    // The pseudo-legal move named by a four-character move string, or 0. Throws EngineError for
    // a text shorter than four characters.
    int moveFromString(std::string_view moveString);
    static std::string moveToString(int move);
    static std::string squareToString(int square);
    // The placement field of the current board in FEN letters, rank 9 first.
    std::string PlacementText() const;

    // --- Move encoding (see Move) -----------------------------------------------------------
    static constexpr int encodeMove(int sourceSquare, int targetSquare, int sourcePiece,
                                    int targetPiece, int captureFlag) {
        return Move::Of(Square(sourceSquare), Square(targetSquare), Piece(sourcePiece),
                        Piece(targetPiece), captureFlag != 0)
            .Code();
    }
    static constexpr int getSourceSquare(int move) { return Move(move).Source().Index(); }
    static constexpr int getTargetSquare(int move) { return Move(move).Target().Index(); }
    static constexpr int getSourcePiece(int move) { return Move(move).MovingPiece().Code(); }
    static constexpr int getTargetPiece(int move) { return Move(move).CapturedPiece().Code(); }
    static constexpr int getCaptureFlag(int move) { return Move(move).CaptureFlag(); }

    // --- Generation, attacks, make and take back -------------------------------------------
    std::vector<MoveStackItem> generateMoves(bool onlyCaptures);
    // Writes the moves into `out` (room for MAX_MOVES) and returns their count.
    int generateMoves(bool onlyCaptures, ScoredMove* out) const;
    bool isSquareAttacked(int square, int color) const;
    // Plays a pseudo-legal move; false, with the position as it was, when it leaves the mover's
    // king attacked or the game is at its ply limit.
    bool makeMove(int move);
    void takeBack();
    void makeNullMove();
    void takeNullMove();
    std::vector<MoveStackItem> generateLegalMoves();
    std::vector<std::string> getMoves() const;
    // Plays a space-separated list of move strings; throws EngineError when there are more
    // than MAX_LOADED_MOVES of them.
    void loadMoves(std::string_view moves);
    // Counts the legal move paths of the given length.
    uint64_t Perft(int depth);

    // --- Evaluation -------------------------------------------------------------------------
    int evaluate() const;

    // --- Search -----------------------------------------------------------------------------
    // Searches to `depth` without playing `banMove` (empty for none): the search with that one
    // move excluded, or none when it is empty.
    int searchPosition(int depth, std::string_view banMove);
    // Searches to `depth` without playing any of `excludedMoves`, move strings of the root
    // position. As the single ban always has, each named move is left out of every move list
    // of the search (and of generateMoves until the next search or load), wherever the very
    // same move (piece, squares and capture) comes up; a string naming no pseudo-legal move
    // excludes nothing, and one shorter than four characters throws EngineError.
    int SearchPositionExcluding(int depth, std::span<const std::string> excludedMoves);
    void setHashSize(int megabytes);
    // A table of `entries` entries, clamped to MIN_HASH_ENTRIES..MAX_HASH_ENTRIES; below the
    // smallest size in megabytes, for callers whose searches are tiny (fuzzing).
    void SetHashEntries(int entries);
    // The entries of a table of `megabytes` megabytes, clamped as setHashSize clamps them.
    static int HashEntriesFor(int megabytes);
    void initHashTable();
    int readHashEntry(int alpha, int beta, MoveStackItem& bestMove, int depth) const {
        return ProbeHashEntry(alpha, beta, bestMove.value, depth);
    }
    void writeHashEntry(int score, int bestMove, int depth, int hashFlag);
    void setTimeControl(const TimeControlItem& timeControl) { timing = timeControl; }
    TimeControlItem getTimeControl() const { return timing; }
    void resetTimeControl() { timing = TimeControlItem{}; }
    void clearSearch();
    // Sets stopped when the deadline has passed, the stop signal is raised or the node limit
    // is reached.
    void checkTime();
    // Stops every later search once it has counted `limit` nodes (0, the default, for no
    // limit). The search checks it where it polls the clock, so a limited search ends at the
    // same node on every run: its result does not depend on the machine's speed.
    void SetNodeLimit(int64_t limit) { nodeLimit = limit > 0 ? limit : 0; }
    int64_t GetNodeLimit() const { return nodeLimit; }
    bool isRepetition() const;
    static void sortMoves(int currentCount, ScoredMove* moves, int count);
    void sortPvMove(ScoredMove* moves, int count, const MoveStackItem& bestMove) {
        OrderFirst(moves, count, bestMove.value);
    }
    void storePvMove(int move);
    int quiescence(int alpha, int beta);
    int negamax(int alpha, int beta, int depth, bool nullMove);
    // Selective search: null-window nodes may end at a stored score, cut off on their static
    // score or a null move, leave their last plies to quiescence (razoring) and skip quiet
    // moves when far below alpha (futility); every node searches its late quiet moves a ply
    // shallower first (two at deep nodes); no line ends in check (the evasions are searched a ply
    // deeper); the root tries the last iteration's move first; a timed search starts no iteration
    // after a quarter of its time; and a stopped search answers the root's best move so far. Off
    // (the default) the search is exactly the plain one, node for node; the strong bot levels turn
    // it on. It stays set until changed.
    void SetSelectiveSearch(bool on) { selective = on; }
    bool IsSelectiveSearch() const { return selective; }

    // The debug log that receives the "info" and "bestmove" lines (discarded when unset).
    void SetLogSink(LogSink sink) { logSink = std::move(sink); }
    // Receives every finished iteration of a search as it is logged (none when unset).
    void SetReportSink(ReportSink sink) { reportSink = std::move(sink); }
    // A flag another thread may raise to end the running search at its next clock poll.
    void SetStopSignal(const std::atomic<bool>* signal) { stopSignal = signal; }

    // --- Read access for callers and tests ---------------------------------------------------
    const std::array<int, BOARD_SIZE>& GetBoard() const { return board; }
    const std::array<int, BOARD_SIZE>& GetTempBoard() const { return tempBoard; }
    int GetSide() const { return side; }
    int GetSixty() const { return sixty; }
    int32_t GetHashKey() const { return hashKey; }
    int GetMode() const { return MODE; }
    int GetKingSquare(int color) const { return kingSquare[color].Index(); }
    int GetSearchPly() const { return searchPly; }
    int GetGamePly() const { return gamePly; }
    // True once the game is MAX_GAME_PLY plies long, when makeMove refuses any move.
    bool IsGameAtPlyLimit() const { return gamePly >= MAX_GAME_PLY; }
    int GetMoveStackSize() const { return moveCount; }
    int64_t GetNodes() const { return nodes; }
    int GetHashEntries() const { return hashTable.Entries(); }
    // The first excluded move (the ban), 0 for none.
    int GetBanMoveId() const { return banMoveId; }
    std::span<const int> ExcludedMoves() const { return excludedMoves; }
    int32_t GetPieceKey(int piece, int square) const {
        return pieceKeys[piece * BOARD_SIZE + square];
    }
    int32_t GetSideKey() const { return sideKey; }
    int32_t GetRandomState() const { return randomState; }
    int GetPvMove(int ply, int index) const { return pv.Move(ply, index); }
    int GetPvLength(int ply) const { return pv.Length(ply); }
    bool HasPosition() const { return loaded; }
    int32_t GetRepetitionKey(int ply) const { return repetitionTable[ply]; }

  private:
    struct UndoRecord {
        int move;
        int sixty;
        int32_t hashKey;
        int side;
    };

    explicit Engine(std::vector<ScoredMove> buffer);

    static LoadedPosition ReadFen(std::string_view fen, int mode);
    void ApplyPosition(const LoadedPosition& position, int mode);
    void BuildPieceValues();
    Piece At(Square square) const { return Piece(board[square.Index()]); }
    void Put(Square square, Piece piece) { board[square.Index()] = piece.Code(); }
    void SetOccupied(int color, Square square) {
        occupied[color][square.Index() >> 6] |= uint64_t{1} << (square.Index() & 63);
    }
    void ClearOccupied(int color, Square square) {
        occupied[color][square.Index() >> 6] &= ~(uint64_t{1} << (square.Index() & 63));
    }
    bool IsFaceDown(Square square) const { return Piece(tempBoard[square.Index()]).Type() == HIDE; }
    int32_t key(Piece piece, Square square) const {
        return pieceKeys[piece.Code() * BOARD_SIZE + square.Index()];
    }
    // The evaluation term of a piece on a square (see BuildPieceValues).
    int Term(Piece piece, Square square) const { return pieceValue[piece.Code()][square.Index()]; }
    // Whether the king of `color` is attacked.
    bool InCheck(int color) const { return isSquareAttacked(kingSquare[color].Index(), color ^ 1); }
    void Log(const std::string& line) const {
        if (logSink) logSink(line);
    }
    // Hands a finished iteration to the report sink and its info line to the log.
    void Report(const SearchReport& iteration) const;
    [[noreturn]] static void FailEmptyUndo();
    // Reads the moves a search must not play; the first becomes banMoveId.
    void ExcludeMoves(std::span<const std::string> moves);
    // readHashEntry with the stored move written to `bestMove`.
    int ProbeHashEntry(int alpha, int beta, int& bestMove, int depth) const;
    // sortPvMove for the move `bestMove` (0 for none).
    void OrderFirst(ScoredMove* moves, int count, int bestMove);
    // Takes the excluded moves after the first out of a generated list, keeping its order.
    int WithoutExcluded(ScoredMove* moves, int count) const;
    // Polls the clock (checkTime) and sets the node count of the next poll.
    void Poll();

    // Position.
    std::array<int, BOARD_SIZE> board{};
    std::array<int, BOARD_SIZE> tempBoard{};
    int side = RED;
    int sixty = 0;
    int32_t hashKey = 0;
    int MODE = 0;
    std::array<Square, 2> kingSquare{};
    bool loaded = false;

    // Undo stack: one record per move made and not yet taken back.
    std::array<UndoRecord, UNDO_STACK_SIZE> moveStack{};
    int moveCount = 0;
    int searchPly = 0;
    int gamePly = 0;

    // Keys: padded to 17 piece codes so codes 15 and 16 read a zero key without a branch.
    // The zero keys of the Black king (15) and the Black face-down piece (16) are deliberate:
    // every hash key, and with it every transposition-table hit and node count, depends on
    // them, so drawing keys for those codes would change what the search does.
    int32_t randomState = KEY_SEED;
    std::array<int32_t, PIECE_CODES * BOARD_SIZE> pieceKeys{};
    int32_t sideKey = 0;

    // Transposition table.
    TranspositionTable hashTable{DEFAULT_HASH_ENTRIES};

    // Search state.
    int64_t nodes = 0;
    int64_t nodeLimit = 0;  // 0 for none
    // The node count at which the search next polls the clock: the next multiple of
    // CLOCK_POLL_MASK + 1, or the node limit when that comes first.
    int64_t nextPoll = 0;
    bool followPv = false;
    PrincipalVariation pv;
    KillerMoves killers;
    std::array<int, PIECE_CODES * BOARD_SIZE> historyMoves{};  // codes 15 and 16 stay zero
    std::array<int32_t, REPETITION_SIZE> repetitionTable{};
    TimeControlItem timing;
    int banMoveId = 0;               // the first of excludedMoves, 0 when there is none
    std::vector<int> excludedMoves;  // encoded, in the order given

    // Derived state kept in step with `board` for speed.
    uint64_t occupied[2][3] = {};                                       // cells of each colour
    std::array<std::array<int, BOARD_SIZE>, PIECE_CODES> pieceValue{};  // term, Red's view
    int materialSum = 0;                 // sum of pieceValue over the board
    std::vector<ScoredMove> moveBuffer;  // MAX_MOVES per ply

    LogSink logSink;
    ReportSink reportSink;
    const std::atomic<bool>* stopSignal = nullptr;
    bool selective = false;

    // The selective stages' constants: a pawn's worth per ply above beta or below alpha; the
    // null move searches three plies shallower (four from depth 7 on); razoring and futility
    // act on the last three plies; late quiet moves (after the fourth) are reduced a ply from
    // depth 3 on, two plies after the twelfth from depth 6 on.
    static constexpr int FUTILITY_STEP = MATERIAL_WEIGHTS[RED_PAWN];
    static constexpr std::array<int, 4> FUTILITY_MARGINS = {
        0, MATERIAL_WEIGHTS[RED_PAWN], MATERIAL_WEIGHTS[RED_KNIGHT], MATERIAL_WEIGHTS[RED_CANNON]};
    static constexpr int NULL_MOVE_REDUCTION = 2;
    static constexpr int NULL_MOVE_MIN_DEPTH = 3;
    static constexpr int NULL_MOVE_DEEP_DEPTH = 7;
    static constexpr int RAZOR_MAX_DEPTH = 3;
    static constexpr int LATE_MOVE_MIN_DEPTH = 3;
    static constexpr int LATE_MOVE_AFTER = 4;
    static constexpr int LATE_MOVE_DEEP_DEPTH = 6;
    static constexpr int LATE_MOVE_DEEP_AFTER = 12;

    // The score of passing at a null-window node: the opponent searches NULL_MOVE_REDUCTION
    // plies shallower against beta, a ply more from NULL_MOVE_DEEP_DEPTH on.
    int NullMoveScore(int beta, int depth);
    bool IsKillerMove(int move) const;
    // Whether `color` has a rook, horse, cannon or face-down piece.
    bool HasAttackingPiece(int color) const;
};

}  // namespace engine
