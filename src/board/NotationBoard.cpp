/*
 * Keeps the position that moves are written from as a grid of letters, and translates between
 * letters, kinds and sides. FromFen builds the board and alone decides freeGuards_, which
 * therefore stays set after the last face-down piece has turned up. Apply plays a move without
 * testing the rules of the game. A face-down letter takes its kind from the square it stands on,
 * so it has to be read together with that square.
 */
#include "board/NotationBoard.h"

#include <cctype>
#include <string>
#include <utility>

#include "board/ChessBoard.h"

namespace board {

namespace {

// A letter's index is the value of its kind, so R at index 6 is Rook; the order must follow
// ChineseChessType.
constexpr std::string_view kKindLetters = " PABNCRK";

// The kinds of the starting squares of Black's half, row 0 to 4 ('.' none); Red's half mirrors
// it, so row y of Red's half is row 9 - y of this table.
constexpr std::array<std::string_view, 5> kStartKinds = {"RNBAKABNR", ".........", ".C.....C.",
                                                         "P.P.P.P.P", "........."};

std::nullopt_t Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return std::nullopt;
}

std::string RowText(int row) {
    std::string text = "row ";
    text.append(std::to_string(row + 1)).append(" does not hold nine squares");
    return text;
}

}  // namespace

std::optional<NotationBoard> NotationBoard::FromFen(std::string_view fen, std::string* error) {
    const std::string_view field = fen.substr(0, fen.find(' '));
    NotationBoard board;
    int row = 0;
    int column = 0;
    for (const char c : field) {
        if (c == '/') {
            if (column != ChessBoard::ColumnBoard) return Fail(error, RowText(row));
            if (++row >= ChessBoard::RowBoard)
                return Fail(error, "the board has more than ten rows");
            column = 0;
        } else if (c >= '1' && c <= '9') {
            column += c - '0';
            // A run of empty squares may end exactly at nine, while a letter needs a free square,
            // hence the stricter test below.
            if (column > ChessBoard::ColumnBoard) return Fail(error, RowText(row));
        } else if (KindOf(c, {0, 0}) != ChineseChessType::Empty) {
            if (column >= ChessBoard::ColumnBoard) return Fail(error, RowText(row));
            board.grid_[row][column++] = c;
            if (c == 'X' || c == 'x') board.freeGuards_ = true;
        } else {
            std::string text = "the board holds the unknown letter \"";
            text.push_back(c);
            text.append("\"");
            return Fail(error, std::move(text));
        }
    }
    // No slash follows the last row, so its width is checked here and not in the loop.
    if (row != ChessBoard::RowBoard - 1) return Fail(error, "the board does not hold ten rows");
    if (column != ChessBoard::ColumnBoard) return Fail(error, RowText(row));
    return board;
}

char NotationBoard::At(const CustomVector2& square) const {
    return ChessBoard::IsInside(square) ? grid_[square.Y][square.X] : 0;
}

void NotationBoard::Set(const CustomVector2& square, char letter) {
    if (ChessBoard::IsInside(square)) grid_[square.Y][square.X] = letter;
}

void NotationBoard::Apply(const CustomVector2& from, const CustomVector2& to, char revealed) {
    char letter = At(from);
    if (letter == 0 || !ChessBoard::IsInside(to)) return;
    if (letter == 'X' || letter == 'x') {
        const Team team = TeamOf(letter);
        const bool usable = revealed != 0 && KindOf(revealed, to) != ChineseChessType::Empty &&
                            revealed != 'X' && revealed != 'x' && TeamOf(revealed) == team;
        // The kind comes from the source square, because on the target the same face-down letter
        // would stand for another slot or none.
        letter = usable ? revealed : LetterOf(KindOf(letter, from), team);
    }
    // Clearing the source first keeps the piece on the board when both squares are the same.
    Set(from, 0);
    Set(to, letter);
}

ChineseChessType NotationBoard::KindOf(char letter, const CustomVector2& square) {
    if (letter == 'X' || letter == 'x') {
        if (!ChessBoard::IsInside(square)) return ChineseChessType::Empty;
        // Row 7 mirrors to 9 - 7 = 2, so (1, 7) reads a cannon.
        const int row = square.Y < 5 ? square.Y : ChessBoard::RowBoard - 1 - square.Y;
        return KindOf(kStartKinds[row][square.X], square);
    }
    const auto at =
        kKindLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (letter == ' ' || at == std::string_view::npos) return ChineseChessType::Empty;
    return static_cast<ChineseChessType>(at);
}

// Anything but a capital counts as Black, even the 0 of an empty square, so test for a piece
// first.
Team NotationBoard::TeamOf(char letter) {
    return std::isupper(static_cast<unsigned char>(letter)) ? Team::Red : Team::Black;
}

char NotationBoard::LetterOf(ChineseChessType kind, Team team) {
    const auto index = static_cast<std::size_t>(kind);
    if (kind == ChineseChessType::Empty || index >= kKindLetters.size()) return 0;
    const char letter = kKindLetters[index];
    return team == Team::Red ? letter
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace board
