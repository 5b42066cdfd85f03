#include "engine/Engine.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/EngineError.h"
#include "engine/WordSplitter.h"

namespace engine {

using Api = ChineseChessAIAPI;
using Engine = ChineseChessAIAPI::Engine;

struct ChineseChessAIAPI::Engine::LoadedPosition {
    std::array<int, BOARD_SIZE> board{};
    std::array<int, BOARD_SIZE> tempBoard{};
    std::array<Square, 2> kingSquare{};
    int side = RED;
    int sixty = 0;
};

namespace {

// An empty board with its border: EMPTY on the playing cells, OFFBOARD on the border cells, so
// that nothing walks off the array.
constexpr std::array<int, Api::BOARD_SIZE> MakeEmptyBoard() {
    std::array<int, Api::BOARD_SIZE> cells{};
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
        cells[cell] = Api::IsPlayingCell(cell) ? Api::EMPTY : Api::OFFBOARD;
    return cells;
}

constexpr std::array<int, Api::BOARD_SIZE> EMPTY_BOARD = MakeEmptyBoard();

// The piece that starts on a square of the standard layout, for face-down pieces of the Hide
// game; EMPTY where no piece starts (and on the kings' squares, which keep the face-down code).
Piece StartingPieceOf(Square square) {
    switch (square.Index()) {
        case Api::A9:
        case Api::I9:
            return Piece(Api::BLACK_ROOK);
        case Api::B9:
        case Api::H9:
            return Piece(Api::BLACK_KNIGHT);
        case Api::C9:
        case Api::G9:
            return Piece(Api::BLACK_BISHOP);
        case Api::D9:
        case Api::F9:
            return Piece(Api::BLACK_ADVISOR);
        case Api::B7:
        case Api::H7:
            return Piece(Api::BLACK_CANNON);
        case Api::A6:
        case Api::C6:
        case Api::E6:
        case Api::G6:
        case Api::I6:
            return Piece(Api::BLACK_PAWN);
        case Api::A3:
        case Api::C3:
        case Api::E3:
        case Api::G3:
        case Api::I3:
            return Piece(Api::RED_PAWN);
        case Api::B2:
        case Api::H2:
            return Piece(Api::RED_CANNON);
        case Api::A0:
        case Api::I0:
            return Piece(Api::RED_ROOK);
        case Api::B0:
        case Api::H0:
            return Piece(Api::RED_KNIGHT);
        case Api::C0:
        case Api::G0:
            return Piece(Api::RED_BISHOP);
        case Api::D0:
        case Api::F0:
            return Piece(Api::RED_ADVISOR);
        default:
            return Piece();
    }
}

std::string Quoted(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    return std::string("'") + c + "'";
}

// Places one rank of the placement field (`text` is the rank without slashes).
void ReadRank(std::string_view text, int rank, int mode, Engine::LoadedPosition& out) {
    const std::string rankName = "rank " + std::to_string(rank);
    int file = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            file += c - '0';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            const std::optional<Piece> piece = Piece::FromLetter(c);
            if (!piece) throw FenError("unknown piece letter " + Quoted(c) + " in " + rankName);
            if (file > 8)
                throw FenError(rankName + " holds more than 9 squares: the piece " + Quoted(c) +
                               " would land outside the playing area");
            const Square square = Square::Of(rank, file);
            const int cell = square.Index();
            if (c == 'K') out.kingSquare[Api::RED] = square;
            if (c == 'k') out.kingSquare[Api::BLACK] = square;
            if (mode == Api::MODE_CLASSIC) {
                out.board[cell] = piece->Code();
            } else {
                out.tempBoard[cell] = piece->Code();
                const bool faceDown = piece->Type() == Api::HIDE;
                const Piece start = faceDown ? StartingPieceOf(square) : Piece();
                out.board[cell] = (start.IsEmpty() ? *piece : start).Code();
            }
            ++file;
        } else {
            throw FenError("unexpected character " + Quoted(c) + " in " + rankName);
        }
    }
    if (file > 9)
        throw FenError(rankName + " holds " + std::to_string(file) +
                       " squares: it would reach outside the playing area");
    if (file < 9)
        throw FenError(rankName + " holds only " + std::to_string(file) +
                       " squares: the placement ends early");
}

// The half-move counter: the second-to-last field between single spaces (two spaces in a row
// make an empty field), 0 when it is no integer.
int ReadSixty(std::string_view fen) {
    WordSplitter splitter(fen, WordSplitter::SPACE, WordSplitter::Empties::Keep);
    std::string_view field, last;
    int count = 0;
    for (std::string_view word; splitter.Next(word); ++count) {
        field = last;
        last = word;
    }
    if (count < 2) return 0;
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) return 0;
    return value;
}

}  // namespace

Engine::Engine() : Engine(std::vector<ScoredMove>(static_cast<size_t>(MAX_PLY + 1) * MAX_MOVES)) {}

Engine::Engine(std::vector<ScoredMove> buffer)
    : board(EMPTY_BOARD), moveBuffer(std::move(buffer)) {}

void Engine::Reset() {
    // A new engine built around this one's move buffer takes every member's first value, so
    // no member can be forgotten here. The buffer's old moves are never read: each ply writes
    // its moves before it reads them.
    Engine fresh(std::move(moveBuffer));
    fresh.hashTable = std::move(hashTable);
    fresh.logSink = std::move(logSink);
    fresh.reportSink = std::move(reportSink);
    fresh.stopSignal = stopSignal;
    *this = std::move(fresh);
    if (hashTable.Written()) initHashTable();
}

namespace {

// One step of the 32-bit xorshift generator (shifts 13, 17 and 5), the right shift on the signed
// value as the keys have always been drawn.
uint32_t NextRandom(uint32_t x) {
    x ^= x << 13;
    x = static_cast<uint32_t>(static_cast<int32_t>(x) ^ (static_cast<int32_t>(x) >> 17));
    x ^= x << 5;
    return x;
}

}  // namespace

int Engine::random() {
    randomState = static_cast<int32_t>(NextRandom(static_cast<uint32_t>(randomState)));
    return randomState;
}

// Every load draws the keys, so the loop keeps the generator's state in a local and writes
// the keys through a plain pointer.
void Engine::initRandomKeys() {
    uint32_t state = static_cast<uint32_t>(randomState);
    int32_t* keys = pieceKeys.data();
    for (int i = 0; i < KEY_COUNT; ++i) {
        state = NextRandom(state);
        keys[i] = static_cast<int32_t>(state);
    }
    randomState = static_cast<int32_t>(state);
    sideKey = random();
}

void Engine::resetBoard() {
    // Every load draws a fresh set of keys, going on with the generator's sequence rather
    // than starting it again. Deliberate: an engine that loads several positions (the bench,
    // a protocol session) searches with the keys it always has, so its node counts stay put.
    initRandomKeys();
    initHashTable();
    board = EMPTY_BOARD;
    tempBoard.fill(EMPTY);
    side = RED;
    sixty = 0;
    hashKey = 0;
    kingSquare = {};
    moveCount = 0;
    searchPly = 0;
    gamePly = 0;
    repetitionTable.fill(0);
    std::memset(occupied, 0, sizeof occupied);
    materialSum = 0;
    // A ban names a move of the position it was given with; a new position starts without
    // one, so its legal moves and move strings are complete.
    banMoveId = 0;
    excludedMoves.clear();
}

int32_t Engine::generateHashKey() const {
    int32_t key = 0;
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        const Square square(cell);
        const Piece piece = At(square);
        if (piece.IsPiece()) key ^= this->key(piece, square);
    }
    if (side == RED) key ^= sideKey;
    return key;
}

Engine::LoadedPosition Engine::ReadFen(std::string_view fen, int mode) {
    if (mode != MODE_CLASSIC && mode != MODE_HIDE)
        throw EngineError("game mode " + std::to_string(mode) +
                          " is neither 0 (Classic) nor 1 (Hide)");
    LoadedPosition position;
    position.board = EMPTY_BOARD;

    const size_t placementEnd = fen.find(' ');
    const std::string_view placement = fen.substr(0, placementEnd);
    // The ranks between slashes, rank 9 first; an empty rank is read (and refused) as such.
    WordSplitter ranks(placement, "/", WordSplitter::Empties::Keep);
    int rank = geometry::RANKS - 1;
    for (std::string_view rankText; ranks.Next(rankText); --rank) {
        if (rank < 0)
            throw FenError("more than 10 ranks: a piece would land outside the playing area");
        ReadRank(rankText, rank, mode, position);
    }
    if (rank >= 0)
        throw FenError("the placement has only " + std::to_string(9 - rank) +
                       " ranks: the text ends early");
    if (placementEnd == fen.npos || placementEnd + 1 >= fen.size())
        throw FenError("no side field after the placement");
    if (position.kingSquare[RED] == Square()) throw FenError("no Red king (K) on the board");
    if (position.kingSquare[BLACK] == Square()) throw FenError("no Black king (k) on the board");
    position.side = fen[placementEnd + 1] == 'b' ? BLACK : RED;
    position.sixty = ReadSixty(fen);
    return position;
}

void Engine::setBoard(std::string_view fen, int mode) {
    const LoadedPosition position = ReadFen(fen, mode);
    resetBoard();
    ApplyPosition(position, mode);
}

void Engine::ApplyPosition(const LoadedPosition& position, int mode) {
    MODE = mode;
    board = position.board;
    tempBoard = position.tempBoard;
    kingSquare = position.kingSquare;
    side = position.side;
    sixty = position.sixty;
    hashKey = generateHashKey();
    BuildPieceValues();
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        const Square square(cell);
        const Piece piece = At(square);
        if (!piece.IsPiece()) continue;
        SetOccupied(piece.Color(), square);
        materialSum += Term(piece, square);
    }
    loaded = true;
}

int Engine::moveFromString(std::string_view moveString) {
    if (moveString.size() < 4)
        throw EngineError("move string \"" + std::string(moveString) +
                          "\" is shorter than four characters");
    const auto code = [&](int i) {
        return static_cast<int>(static_cast<unsigned char>(moveString[i]));
    };
    // Any bytes give a cell number; one off the playing area matches no generated move.
    const Square source = Square::Of(code(1) - '0', code(0) - 'a');
    const Square target = Square::Of(code(3) - '0', code(2) - 'a');
    for (const MoveStackItem& item : generateMoves(ALL_MOVES)) {
        const Move move(item.move);
        if (move.Source() == source && move.Target() == target) return item.move;
    }
    return 0;
}

std::string Engine::moveToString(int move) {
    if (move == 0) return "xxxx";
    const Move played(move);
    return std::string(played.Source().Name()) + std::string(played.Target().Name());
}

std::string Engine::squareToString(int square) {
    if (square < 0 || square >= BOARD_SIZE) return "xx";
    return std::string(Square(square).Name());
}

std::string Engine::PlacementText() const {
    std::string text;
    using geometry::BOTTOM_ROW;
    for (int row = geometry::TOP_ROW; row <= BOTTOM_ROW; ++row) {
        int empty = 0;
        for (int column = geometry::FIRST_COLUMN; column <= geometry::LAST_COLUMN; ++column) {
            const Piece piece(board[row * BOARD_COLUMNS + column]);
            if (piece.IsEmpty()) {
                ++empty;
                continue;
            }
            if (empty) text += std::to_string(empty);
            empty = 0;
            text += piece.Letter();
        }
        if (empty) text += std::to_string(empty);
        if (row != BOTTOM_ROW) text += '/';
    }
    return text;
}

}  // namespace engine
