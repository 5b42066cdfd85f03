#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// The board geometry and the builders of the compile-time tables. These are the only
// definitions of the geometry; ChineseChessAIAPI refers to them under its own names.
namespace geometry {

// The padded mailbox: 14 rows of 11 cells, the playing area in rows 2..11 and columns 1..9.
constexpr int BOARD_COLUMNS = 11;  // cells per row, border columns included
constexpr int BOARD_ROWS = 14;     // rows, two border rows above and below
constexpr int BOARD_SIZE = BOARD_COLUMNS * BOARD_ROWS;
constexpr int TOP_ROW = 2;       // the row of rank 9, Black's back rank
constexpr int BOTTOM_ROW = 11;   // the row of rank 0, Red's back rank
constexpr int FIRST_COLUMN = 1;  // the column of file a
constexpr int LAST_COLUMN = 9;   // the column of file i
constexpr int RANKS = 10, FILES = 9;
constexpr int RED = 0, BLACK = 1;

// Zone codes of BOARD_ZONES: a side's own half of the board and, inside it, its palace.
constexpr int ZONE_NONE = 0, ZONE_OWN_HALF = 1, ZONE_PALACE = 2;

constexpr int RowOf(int cell) {
    return cell / BOARD_COLUMNS;
}
constexpr int ColumnOf(int cell) {
    return cell % BOARD_COLUMNS;
}
// The cell of a rank (0 = Red's back rank) and a file (0 = file a).
constexpr int CellOf(int rank, int file) {
    return (BOTTOM_ROW - rank) * BOARD_COLUMNS + FIRST_COLUMN + file;
}
constexpr int RankOf(int cell) {
    return BOTTOM_ROW - RowOf(cell);
}
constexpr int FileOf(int cell) {
    return ColumnOf(cell) - FIRST_COLUMN;
}

// True for the 90 playing cells (rows 2..11, columns 1..9).
constexpr bool IsPlayingCell(int cell) {
    const int row = RowOf(cell), column = ColumnOf(cell);
    return cell >= 0 && cell < BOARD_SIZE && row >= TOP_ROW && row <= BOTTOM_ROW &&
           column >= FIRST_COLUMN && column <= LAST_COLUMN;
}

using Grid = std::array<std::array<int, FILES>, RANKS>;  // playing values, rank 9 first

constexpr std::array<int, BOARD_SIZE> Spread(const Grid& grid) {
    std::array<int, BOARD_SIZE> cells{};
    for (int r = 0; r < RANKS; ++r)
        for (int f = 0; f < FILES; ++f)
            cells[CellOf(RANKS - 1 - r, f)] = grid[r][f];
    return cells;
}

constexpr std::array<std::array<char, 3>, BOARD_SIZE> MakeCoordinates() {
    std::array<std::array<char, 3>, BOARD_SIZE> names{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        if (IsPlayingCell(cell)) {
            names[cell] = {char('a' + FileOf(cell)), char('0' + RankOf(cell)), '\0'};
        } else {
            names[cell] = {'x', 'x', '\0'};
        }
    }
    return names;
}

inline constexpr std::array<std::array<char, 3>, BOARD_SIZE> COORDINATE_TEXT = MakeCoordinates();

constexpr std::array<std::string_view, BOARD_SIZE> MakeCoordinateViews() {
    std::array<std::string_view, BOARD_SIZE> views{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell)
        views[cell] = std::string_view(COORDINATE_TEXT[cell].data(), 2);
    return views;
}

constexpr std::array<std::array<int, BOARD_SIZE>, 2> MakeBoardZones() {
    std::array<std::array<int, BOARD_SIZE>, 2> zones{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        if (!IsPlayingCell(cell)) continue;
        const int rank = RankOf(cell), file = FileOf(cell);
        const bool palaceFile = file >= 3 && file <= 5;
        if (rank <= 4) zones[RED][cell] = (palaceFile && rank <= 2) ? ZONE_PALACE : ZONE_OWN_HALF;
        if (rank >= 5) zones[BLACK][cell] = (palaceFile && rank >= 7) ? ZONE_PALACE : ZONE_OWN_HALF;
    }
    return zones;
}

constexpr std::array<int, BOARD_SIZE> MakeMirror() {
    std::array<int, BOARD_SIZE> mirror{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell)
        if (IsPlayingCell(cell))
            mirror[cell] = (TOP_ROW + BOTTOM_ROW - RowOf(cell)) * BOARD_COLUMNS + ColumnOf(cell);
    return mirror;
}

}  // namespace geometry

// The search engine's constants and lookup tables. The engine works on an 11 x 14 padded
// mailbox board (154 cells, row-major from the top-left); border cells hold OFFBOARD so every
// piece offset from a playing square stays inside the array. All tables are built at compile
// time and are read-only.
class ChineseChessAIAPI {
  public:
    class Engine;

    static constexpr int BOARD_SIZE = geometry::BOARD_SIZE;
    static constexpr int BOARD_COLUMNS = geometry::BOARD_COLUMNS;

    // Named squares: letter = file, digit = rank (rank 9 is Black's back rank, at the top).
    // clang-format off
    enum SquareName : int {
        A9 = 23,  B9, C9, D9, E9, F9, G9, H9, I9,
        A8 = 34,  B8, C8, D8, E8, F8, G8, H8, I8,
        A7 = 45,  B7, C7, D7, E7, F7, G7, H7, I7,
        A6 = 56,  B6, C6, D6, E6, F6, G6, H6, I6,
        A5 = 67,  B5, C5, D5, E5, F5, G5, H5, I5,
        A4 = 78,  B4, C4, D4, E4, F4, G4, H4, I4,
        A3 = 89,  B3, C3, D3, E3, F3, G3, H3, I3,
        A2 = 100, B2, C2, D2, E2, F2, G2, H2, I2,
        A1 = 111, B1, C1, D1, E1, F1, G1, H1, I1,
        A0 = 122, B0, C0, D0, E0, F0, G0, H0, I0,
    };
    // clang-format on
    static_assert(A9 == geometry::CellOf(9, 0) && I0 == geometry::CellOf(0, 8));

    static constexpr int UP = -BOARD_COLUMNS, DOWN = BOARD_COLUMNS, LEFT = -1, RIGHT = 1;
    static constexpr int RED = geometry::RED, BLACK = geometry::BLACK, NO_COLOR = 2;
    static constexpr int ZONE_NONE = geometry::ZONE_NONE, ZONE_OWN_HALF = geometry::ZONE_OWN_HALF,
                         ZONE_PALACE = geometry::ZONE_PALACE;
    // The game modes a position is loaded in.
    static constexpr int MODE_CLASSIC = 0, MODE_HIDE = 1;

    // Piece codes: a Black code is the Red code plus 8.
    static constexpr int EMPTY = 0, RED_PAWN = 1, RED_ADVISOR = 2, RED_BISHOP = 3, RED_KNIGHT = 4,
                         RED_CANNON = 5, RED_ROOK = 6, RED_KING = 7, RED_HIDE = 8, BLACK_PAWN = 9,
                         BLACK_ADVISOR = 10, BLACK_BISHOP = 11, BLACK_KNIGHT = 12,
                         BLACK_CANNON = 13, BLACK_ROOK = 14, BLACK_KING = 15, BLACK_HIDE = 16,
                         OFFBOARD = 17;

    // Type codes; a type code minus PAWN is the type index of the evaluation tables.
    static constexpr int PAWN = 16, ADVISOR = 17, BISHOP = 18, KNIGHT = 19, CANNON = 20, ROOK = 21,
                         KING = 22, HIDE = 23;
    static constexpr int PIECE_CODES = 17;  // EMPTY and the 16 piece codes

    static constexpr int MAX_PLY = 64;
    // The root search window is (-INFINITY_SCORE, INFINITY_SCORE); the plain name INFINITY
    // would collide with the floating-point macro of <cmath>.
    static constexpr int INFINITY_SCORE = 50000;
    static constexpr int MATE_VALUE = 49000;
    static constexpr int MATE_SCORE = 48000;
    static constexpr int NO_HASH = 100000;
    static constexpr int HASH_EXACT = 0, HASH_ALPHA = 1, HASH_BETA = 2;
    // The null-move flag negamax passes down: NO_NULL below a null move, so two never follow
    // each other. Only the selective search (Engine::SetSelectiveSearch) makes null moves.
    static constexpr bool DO_NULL = true, NO_NULL = false;
    // The onlyCaptures flag of Engine::generateMoves.
    static constexpr bool ALL_MOVES = false, ONLY_CAPTURES = true;
    static constexpr std::string_view VERSION = "1.0";

    static constexpr std::array<int, PIECE_CODES> PIECE_TYPE = {
        0,    PAWN,    ADVISOR, BISHOP, KNIGHT, CANNON, ROOK, KING, HIDE,
        PAWN, ADVISOR, BISHOP,  KNIGHT, CANNON, ROOK,   KING, HIDE};
    static constexpr std::array<int, PIECE_CODES> PIECE_COLOR = {
        NO_COLOR, RED,   RED,   RED,   RED,   RED,   RED,   RED,  RED,
        BLACK,    BLACK, BLACK, BLACK, BLACK, BLACK, BLACK, BLACK};

    static constexpr std::array<char, PIECE_CODES> PIECE_TO_CHAR = {
        '.', 'P', 'A', 'B', 'N', 'C', 'R', 'K', 'X', 'p', 'a', 'b', 'n', 'c', 'r', 'k', 'x'};

    static constexpr std::array<int, 4> ORTHOGONALS = {-1, 1, -11, 11};
    static constexpr std::array<int, 4> DIAGONALS = {-12, -10, 10, 12};
    static constexpr std::array<int, 4> BISHOP_MOVE_OFFSETS = {-24, -20, 20, 24};
    static constexpr std::array<std::array<int, 2>, 4> KNIGHT_MOVE_OFFSETS = {
        {{-13, 9}, {-9, 13}, {-23, -21}, {21, 23}}};
    static constexpr std::array<std::array<int, 2>, 4> KNIGHT_ATTACK_OFFSETS = {
        {{-23, -13}, {-21, -9}, {21, 9}, {13, 23}}};
    static constexpr std::array<std::array<int, 3>, 2> PAWN_MOVE_OFFSETS = {
        {{-11, -1, 1}, {11, -1, 1}}};
    static constexpr std::array<std::array<int, 3>, 2> PAWN_ATTACK_OFFSETS = {
        {{11, -1, 1}, {-11, -1, 1}}};

    static constexpr std::array<int, PIECE_CODES> MATERIAL_WEIGHTS = {
        0, 30, 120, 120, 270, 285, 600, 6000, 150, -30, -120, -120, -270, -285, -600, -6000, -150};
    // Per type index, 1 where the type's piece-square value counts: Classic game, Hide game.
    static constexpr std::array<int, 8> EVALUATE_TYPES = {1, 0, 0, 1, 1, 1, 0, 1};
    static constexpr std::array<int, 8> EVALUATE_TYPES_1 = {1, 1, 1, 1, 1, 1, 0, 1};

    // The search reads the clock (and the stop signal) once every CLOCK_POLL_MASK + 1 nodes.
    static constexpr int CLOCK_POLL_MASK = 2047;
    // A position whose half-move counter is past this (60 moves a side without a capture) is
    // scored a draw.
    static constexpr int HALF_MOVE_LIMIT = 119;
    // A position repeating one earlier in the game scores, for the side to move in it, as the
    // loss of a cannon: the engine avoids repeating unless it is worse off otherwise.
    static constexpr int REPETITION_SCORE = -MATERIAL_WEIGHTS[RED_CANNON];

    // Move-ordering scores, best first: the hash table's move, the previous iteration's
    // principal-variation move, captures (CAPTURE_SCORE plus their MVV_LVA entry), the two
    // killer moves of the ply, then quiet moves by their history count.
    static constexpr int HASH_MOVE_SCORE = 30000;
    static constexpr int PV_MOVE_SCORE = 20000;
    static constexpr int CAPTURE_SCORE = 10000;
    static constexpr int FIRST_KILLER_SCORE = 9000;
    static constexpr int SECOND_KILLER_SCORE = 8000;

    static constexpr int TypeIndex(int piece) { return PIECE_TYPE[piece] - PAWN; }

    static constexpr bool IsPlayingCell(int cell) { return geometry::IsPlayingCell(cell); }

  public:
    // Square name of every cell, "xx" for border cells.
    static constexpr std::array<std::string_view, BOARD_SIZE> COORDINATES =
        geometry::MakeCoordinateViews();
    static constexpr std::array<std::array<int, BOARD_SIZE>, 2> BOARD_ZONES =
        geometry::MakeBoardZones();
    static constexpr std::array<int, BOARD_SIZE> MIRROR_SQUARE = geometry::MakeMirror();

    // Piece-square values from Red's point of view, rank 9 first, for PAWN .. KING.
    // clang-format off
    static constexpr std::array<std::array<int, BOARD_SIZE>, 7> PST = {{
        geometry::Spread({{{0, 3, 6, 9, 12, 9, 6, 3, 0},
                 {18, 36, 56, 80, 120, 80, 56, 36, 18},
                 {14, 26, 42, 60, 80, 60, 42, 26, 14},
                 {10, 20, 30, 34, 40, 34, 30, 20, 10},
                 {6, 12, 18, 18, 20, 18, 18, 12, 6},
                 {2, 0, 8, 0, 8, 0, 8, 0, 2},
                 {0, 0, -2, 0, 4, 0, -2, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
        geometry::Spread({{{0, 8, 18, 20, 20, 20, 18, 8, 0},
                 {0, 6, 21, 22, 20, 22, 21, 6, 0},
                 {8, 6, 8, 20, 21, 20, 42, 6, 8},
                 {10, 8, 9, 10, 9, 10, 8, 8, 10},
                 {6, 12, 18, 18, 20, 18, 18, 12, 6},
                 {2, 0, 8, 0, 8, 0, 8, 0, 2},
                 {0, 0, 20, 12, 12, 12, 20, 0, 0},
                 {0, 12, 20, 25, 22, 25, 20, 12, 0},
                 {0, 12, 20, 22, 25, 22, 20, 12, 0},
                 {0, 0, 20, 25, 5, 25, 20, 0, 0}}}),
        geometry::Spread({{{0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 22, 25, 0, 0, 0, 25, 22, 0},
                 {0, 0, 20, 0, 0, 0, 20, 0, 0},
                 {0, 3, 10, 0, 0, 0, 10, 3, 0},
                 {0, 0, 25, 0, 0, 0, 25, 0, 0},
                 {0, 0, 0, 0, 10, 0, 0, 0, 0},
                 {15, 0, 0, 0, 25, 0, 0, 0, 15},
                 {0, 0, 0, 8, 5, 8, 0, 0, 0},
                 {0, 0, 25, 0, 0, 0, 25, 0, 0}}}),
        geometry::Spread({{{4, 8, 16, 12, 4, 12, 16, 8, 4},
                 {4, 10, 28, 16, 8, 16, 28, 10, 4},
                 {12, 14, 16, 20, 18, 20, 16, 14, 12},
                 {8, 24, 18, 24, 20, 24, 18, 24, 8},
                 {6, 16, 14, 18, 16, 18, 14, 16, 6},
                 {4, 12, 16, 14, 12, 14, 16, 12, 4},
                 {2, 6, 8, 6, 10, 6, 8, 6, 2},
                 {4, 2, 8, 8, 4, 8, 8, 2, 4},
                 {0, 2, 4, 4, -2, 4, 4, 2, 0},
                 {0, -4, 0, 0, 0, 0, 0, -4, 0}}}),
        geometry::Spread({{{6, 4, 0, -10, -12, -10, 0, 4, 6},
                 {2, 2, 0, -4, -14, -4, 0, 2, 2},
                 {2, 2, 0, -10, -8, -10, 0, 2, 2},
                 {0, 0, -2, 4, 10, 4, -2, 0, 0},
                 {0, 0, 0, 2, 8, 2, 0, 0, 0},
                 {-2, 0, 4, 2, 6, 2, 4, 0, -2},
                 {0, 0, 0, 2, 4, 2, 0, 0, 0},
                 {4, 0, 8, 6, 10, 6, 8, 0, 4},
                 {0, 2, 4, 6, 6, 6, 4, 2, 0},
                 {0, 0, 2, 6, 6, 6, 2, 0, 0}}}),
        geometry::Spread({{{14, 14, 12, 18, 16, 18, 12, 14, 14},
                 {16, 20, 18, 24, 26, 24, 18, 20, 16},
                 {12, 12, 12, 18, 18, 18, 12, 12, 12},
                 {12, 18, 16, 22, 22, 22, 16, 18, 12},
                 {12, 14, 12, 18, 18, 18, 12, 14, 12},
                 {12, 16, 14, 20, 20, 20, 14, 16, 12},
                 {6, 10, 8, 14, 14, 14, 8, 10, 6},
                 {4, 8, 6, 14, 12, 14, 6, 8, 4},
                 {8, 4, 8, 16, 8, 16, 8, 4, 8},
                 {-2, 10, 6, 14, 12, 14, 6, 10, -2}}}),
        geometry::Spread(geometry::Grid{}),
    }};

    // Capture ordering, [attacker piece code * MVV_LVA_WIDTH + victim piece code].
    //
    // Deliberate quirks, kept because every search's node counts and best moves depend on
    // them (the bench signature test pins those): the table is 15 wide although victim codes
    // run to 16, so a victim code of 15 or 16 reads the first cells of the next row, and an
    // attacker code of 15 (the Black king) has no row and orders its captures as 0; and the
    // Red king column of the Black bishop, knight and cannon rows (rows 11 to 13) reads 705,
    // 704, 703 where the pattern of the rows around them would give 703, 702, 701.
    static constexpr int MVV_LVA_WIDTH = 15;
    static constexpr std::array<int, MVV_LVA_WIDTH * MVV_LVA_WIDTH> MVV_LVA = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 106, 206, 306, 406, 506, 606, 706,
        0, 0, 0, 0, 0, 0, 0, 0, 105, 205, 305, 405, 505, 605, 705,
        0, 0, 0, 0, 0, 0, 0, 0, 104, 204, 304, 404, 504, 604, 704,
        0, 0, 0, 0, 0, 0, 0, 0, 103, 203, 303, 403, 503, 603, 703,
        0, 0, 0, 0, 0, 0, 0, 0, 102, 202, 302, 402, 502, 602, 702,
        0, 0, 0, 0, 0, 0, 0, 0, 101, 201, 301, 401, 501, 601, 701,
        0, 0, 0, 0, 0, 0, 0, 0, 100, 200, 300, 400, 500, 600, 700,
        0, 106, 206, 306, 406, 506, 606, 706, 0, 0, 0, 0, 0, 0, 0,
        0, 105, 205, 305, 405, 505, 605, 705, 0, 0, 0, 0, 0, 0, 0,
        0, 104, 204, 304, 404, 504, 604, 704, 0, 0, 0, 0, 0, 0, 0,
        0, 103, 203, 303, 403, 503, 603, 705, 0, 0, 0, 0, 0, 0, 0,  // 705, not 703: deliberate
        0, 102, 202, 302, 402, 502, 602, 704, 0, 0, 0, 0, 0, 0, 0,  // 704, not 702: deliberate
        0, 101, 201, 301, 401, 501, 601, 703, 0, 0, 0, 0, 0, 0, 0,  // 703, not 701: deliberate
        0, 100, 200, 300, 400, 500, 600, 700, 0, 0, 0, 0, 0, 0, 0,
    };
    // clang-format on

    // FEN letter to piece code; -1 for a letter that names no piece.
    static constexpr int CHAR_TO_PIECE(char letter) {
        switch (letter) {
            case 'P':
                return RED_PAWN;
            case 'A':
                return RED_ADVISOR;
            case 'B':
            case 'E':
                return RED_BISHOP;
            case 'N':
            case 'H':
                return RED_KNIGHT;
            case 'C':
                return RED_CANNON;
            case 'R':
                return RED_ROOK;
            case 'K':
                return RED_KING;
            case 'X':
                return RED_HIDE;
            case 'p':
                return BLACK_PAWN;
            case 'a':
                return BLACK_ADVISOR;
            case 'b':
            case 'e':
                return BLACK_BISHOP;
            case 'n':
            case 'h':
                return BLACK_KNIGHT;
            case 'c':
                return BLACK_CANNON;
            case 'r':
                return BLACK_ROOK;
            case 'k':
                return BLACK_KING;
            case 'x':
                return BLACK_HIDE;
            default:
                return -1;
        }
    }
};

}  // namespace engine

// The engine's published names are used unqualified by the game, as they always were.
using engine::ChineseChessAIAPI;
