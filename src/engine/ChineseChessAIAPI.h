#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine_tables {

constexpr int BOARD_SIZE = 154;
constexpr int RED = 0, BLACK = 1;

// True for the 90 playing cells (rows 2..11, columns 1..9).
constexpr bool isPlayingCell(int cell) {
    const int row = cell / 11, column = cell % 11;
    return cell >= 0 && cell < BOARD_SIZE && row >= 2 && row <= 11 && column >= 1 && column <= 9;
}

using Grid = std::array<std::array<int, 9>, 10>;  // playing values, rank 9 first

constexpr std::array<int, BOARD_SIZE> spread(const Grid& grid) {
    std::array<int, BOARD_SIZE> cells{};
    for (int r = 0; r < 10; ++r)
        for (int f = 0; f < 9; ++f)
            cells[(r + 2) * 11 + f + 1] = grid[r][f];
    return cells;
}

constexpr std::array<std::array<char, 3>, BOARD_SIZE> makeCoordinates() {
    std::array<std::array<char, 3>, BOARD_SIZE> names{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        if (isPlayingCell(cell)) {
            names[cell] = {char('a' + cell % 11 - 1), char('0' + 11 - cell / 11), '\0'};
        } else {
            names[cell] = {'x', 'x', '\0'};
        }
    }
    return names;
}

inline constexpr std::array<std::array<char, 3>, BOARD_SIZE> COORDINATE_TEXT = makeCoordinates();

constexpr std::array<std::string_view, BOARD_SIZE> makeCoordinateViews() {
    std::array<std::string_view, BOARD_SIZE> views{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell)
        views[cell] = std::string_view(COORDINATE_TEXT[cell].data(), 2);
    return views;
}

constexpr std::array<std::array<int, BOARD_SIZE>, 2> makeBoardZones() {
    std::array<std::array<int, BOARD_SIZE>, 2> zones{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        if (!isPlayingCell(cell)) continue;
        const int rank = 11 - cell / 11, file = cell % 11 - 1;
        const bool palaceFile = file >= 3 && file <= 5;
        if (rank <= 4) zones[RED][cell] = (palaceFile && rank <= 2) ? 2 : 1;
        if (rank >= 5) zones[BLACK][cell] = (palaceFile && rank >= 7) ? 2 : 1;
    }
    return zones;
}

constexpr std::array<int, BOARD_SIZE> makeMirror() {
    std::array<int, BOARD_SIZE> mirror{};
    for (int cell = 0; cell < BOARD_SIZE; ++cell)
        if (isPlayingCell(cell)) mirror[cell] = (13 - cell / 11) * 11 + cell % 11;
    return mirror;
}

}  // namespace engine_tables

// The search engine's constants and lookup tables. The engine works on an 11 x 14 padded
// mailbox board (154 cells, row-major from the top-left); border cells hold OFFBOARD so every
// piece offset from a playing square stays inside the array. All tables are built at compile
// time and are read-only.
class ChineseChessAIAPI {
  public:
    class Engine;

    static constexpr int BOARD_SIZE = 154;

    // Named squares: letter = file, digit = rank (rank 9 is Black's back rank, at the top).
    // clang-format off
    enum Square : int {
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

    static constexpr int UP = -11, DOWN = 11, LEFT = -1, RIGHT = 1;
    static constexpr int RED = 0, BLACK = 1, NO_COLOR = 2;

    // Piece codes: a Black code is the Red code plus 8.
    static constexpr int EMPTY = 0, RED_PAWN = 1, RED_ADVISOR = 2, RED_BISHOP = 3, RED_KNIGHT = 4,
                         RED_CANNON = 5, RED_ROOK = 6, RED_KING = 7, RED_HIDE = 8, BLACK_PAWN = 9,
                         BLACK_ADVISOR = 10, BLACK_BISHOP = 11, BLACK_KNIGHT = 12,
                         BLACK_CANNON = 13, BLACK_ROOK = 14, BLACK_KING = 15, BLACK_HIDE = 16,
                         OFFBOARD = 17;

    // Type codes; a type code minus 16 is the type index of the evaluation tables.
    static constexpr int PAWN = 16, ADVISOR = 17, BISHOP = 18, KNIGHT = 19, CANNON = 20, ROOK = 21,
                         KING = 22, HIDE = 23;

    static constexpr int MAX_PLY = 64;
    // The root search window is (-INFINITY_SCORE, INFINITY_SCORE); the plain name INFINITY
    // would collide with the floating-point macro of <cmath>.
    static constexpr int INFINITY_SCORE = 50000;
    static constexpr int MATE_VALUE = 49000;
    static constexpr int MATE_SCORE = 48000;
    static constexpr int NO_HASH = 100000;
    static constexpr int HASH_EXACT = 0, HASH_ALPHA = 1, HASH_BETA = 2;
    static constexpr int DO_NULL = 1, NO_NULL = 0;
    static constexpr int ALL_MOVES = 0, ONLY_CAPTURES = 1;
    static constexpr std::string_view VERSION = "1.0";

    static constexpr std::array<int, 17> PIECE_TYPE = {
        0,    PAWN,    ADVISOR, BISHOP, KNIGHT, CANNON, ROOK, KING, HIDE,
        PAWN, ADVISOR, BISHOP,  KNIGHT, CANNON, ROOK,   KING, HIDE};
    static constexpr std::array<int, 17> PIECE_COLOR = {NO_COLOR, RED,   RED,   RED,   RED,   RED,
                                                        RED,      RED,   RED,   BLACK, BLACK, BLACK,
                                                        BLACK,    BLACK, BLACK, BLACK, BLACK};

    static constexpr std::array<char, 17> PIECE_TO_CHAR = {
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

    static constexpr std::array<int, 17> MATERIAL_WEIGHTS = {
        0, 30, 120, 120, 270, 285, 600, 6000, 150, -30, -120, -120, -270, -285, -600, -6000, -150};
    static constexpr std::array<int, 8> EVALUATE_TYPES = {1, 0, 0, 1, 1, 1, 0, 1};
    static constexpr std::array<int, 8> EVALUATE_TYPES_1 = {1, 1, 1, 1, 1, 1, 0, 1};

    static constexpr bool isPlayingCell(int cell) { return engine_tables::isPlayingCell(cell); }

  public:
    // Square name of every cell, "xx" for border cells.
    static constexpr std::array<std::string_view, BOARD_SIZE> COORDINATES =
        engine_tables::makeCoordinateViews();
    static constexpr std::array<std::array<int, BOARD_SIZE>, 2> BOARD_ZONES =
        engine_tables::makeBoardZones();
    static constexpr std::array<int, BOARD_SIZE> MIRROR_SQUARE = engine_tables::makeMirror();

    // Piece-square values from Red's point of view, rank 9 first, for PAWN .. KING.
    // clang-format off
    static constexpr std::array<std::array<int, BOARD_SIZE>, 7> PST = {{
        engine_tables::spread({{{0, 3, 6, 9, 12, 9, 6, 3, 0},
                 {18, 36, 56, 80, 120, 80, 56, 36, 18},
                 {14, 26, 42, 60, 80, 60, 42, 26, 14},
                 {10, 20, 30, 34, 40, 34, 30, 20, 10},
                 {6, 12, 18, 18, 20, 18, 18, 12, 6},
                 {2, 0, 8, 0, 8, 0, 8, 0, 2},
                 {0, 0, -2, 0, 4, 0, -2, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
        engine_tables::spread({{{0, 8, 18, 20, 20, 20, 18, 8, 0},
                 {0, 6, 21, 22, 20, 22, 21, 6, 0},
                 {8, 6, 8, 20, 21, 20, 42, 6, 8},
                 {10, 8, 9, 10, 9, 10, 8, 8, 10},
                 {6, 12, 18, 18, 20, 18, 18, 12, 6},
                 {2, 0, 8, 0, 8, 0, 8, 0, 2},
                 {0, 0, 20, 12, 12, 12, 20, 0, 0},
                 {0, 12, 20, 25, 22, 25, 20, 12, 0},
                 {0, 12, 20, 22, 25, 22, 20, 12, 0},
                 {0, 0, 20, 25, 5, 25, 20, 0, 0}}}),
        engine_tables::spread({{{0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 22, 25, 0, 0, 0, 25, 22, 0},
                 {0, 0, 20, 0, 0, 0, 20, 0, 0},
                 {0, 3, 10, 0, 0, 0, 10, 3, 0},
                 {0, 0, 25, 0, 0, 0, 25, 0, 0},
                 {0, 0, 0, 0, 10, 0, 0, 0, 0},
                 {15, 0, 0, 0, 25, 0, 0, 0, 15},
                 {0, 0, 0, 8, 5, 8, 0, 0, 0},
                 {0, 0, 25, 0, 0, 0, 25, 0, 0}}}),
        engine_tables::spread({{{4, 8, 16, 12, 4, 12, 16, 8, 4},
                 {4, 10, 28, 16, 8, 16, 28, 10, 4},
                 {12, 14, 16, 20, 18, 20, 16, 14, 12},
                 {8, 24, 18, 24, 20, 24, 18, 24, 8},
                 {6, 16, 14, 18, 16, 18, 14, 16, 6},
                 {4, 12, 16, 14, 12, 14, 16, 12, 4},
                 {2, 6, 8, 6, 10, 6, 8, 6, 2},
                 {4, 2, 8, 8, 4, 8, 8, 2, 4},
                 {0, 2, 4, 4, -2, 4, 4, 2, 0},
                 {0, -4, 0, 0, 0, 0, 0, -4, 0}}}),
        engine_tables::spread({{{6, 4, 0, -10, -12, -10, 0, 4, 6},
                 {2, 2, 0, -4, -14, -4, 0, 2, 2},
                 {2, 2, 0, -10, -8, -10, 0, 2, 2},
                 {0, 0, -2, 4, 10, 4, -2, 0, 0},
                 {0, 0, 0, 2, 8, 2, 0, 0, 0},
                 {-2, 0, 4, 2, 6, 2, 4, 0, -2},
                 {0, 0, 0, 2, 4, 2, 0, 0, 0},
                 {4, 0, 8, 6, 10, 6, 8, 0, 4},
                 {0, 2, 4, 6, 6, 6, 4, 2, 0},
                 {0, 0, 2, 6, 6, 6, 2, 0, 0}}}),
        engine_tables::spread({{{14, 14, 12, 18, 16, 18, 12, 14, 14},
                 {16, 20, 18, 24, 26, 24, 18, 20, 16},
                 {12, 12, 12, 18, 18, 18, 12, 12, 12},
                 {12, 18, 16, 22, 22, 22, 16, 18, 12},
                 {12, 14, 12, 18, 18, 18, 12, 14, 12},
                 {12, 16, 14, 20, 20, 20, 14, 16, 12},
                 {6, 10, 8, 14, 14, 14, 8, 10, 6},
                 {4, 8, 6, 14, 12, 14, 6, 8, 4},
                 {8, 4, 8, 16, 8, 16, 8, 4, 8},
                 {-2, 10, 6, 14, 12, 14, 6, 10, -2}}}),
        engine_tables::spread(engine_tables::Grid{}),
    }};

    // Capture ordering, [attacker piece code * 15 + victim piece code]; 225 entries.
    static constexpr std::array<int, 225> MVV_LVA = {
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
        0, 103, 203, 303, 403, 503, 603, 705, 0, 0, 0, 0, 0, 0, 0,
        0, 102, 202, 302, 402, 502, 602, 704, 0, 0, 0, 0, 0, 0, 0,
        0, 101, 201, 301, 401, 501, 601, 703, 0, 0, 0, 0, 0, 0, 0,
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
