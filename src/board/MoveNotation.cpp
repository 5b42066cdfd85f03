/*
 * Turns a move into text in two stages: Describe reads the position and reduces the move to facts
 * that belong to neither notation, then WriteChinese or WriteWxf spells them. Describe returns
 * nothing when there is no move to tell, which the public functions pass on as an empty string.
 * Record takes that empty string as the sign to keep the coordinate text. It replays the game on
 * one board, so each move is written before Apply changes the position.
 */
#include "board/MoveNotation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "board/ChessBoard.h"
#include "board/ChineseChessType.h"
#include "board/SquareName.h"

namespace board {

const ChineseGlyphs ChineseGlyphs::Simplified{{"", "兵", "仕", "相", "马", "炮", "车", "帅"},
                                              {"", "卒", "士", "象", "马", "炮", "车", "将"},
                                              "进",
                                              "退",
                                              "平",
                                              "前",
                                              "中",
                                              "后"};

const ChineseGlyphs ChineseGlyphs::Traditional{{"", "兵", "仕", "相", "傌", "炮", "俥", "帥"},
                                               {"", "卒", "士", "象", "馬", "砲", "車", "將"},
                                               "進",
                                               "退",
                                               "平",
                                               "前",
                                               "中",
                                               "後"};

namespace {

// Slot 0 is empty so that a number from 1 to 9 is its own index, here and in the full-width table
// below.
constexpr std::array<std::string_view, 10> kChineseNumerals = {"",   "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 10> kWideDigits = {"",   "１", "２", "３", "４",
                                                          "５", "６", "７", "８", "９"};
// WXF letters by kind: Pawn, Advisor, Elephant, Horse, Cannon, Rook, King.
constexpr std::string_view kWxfLetters = " PAEHCRK";

enum class Direction { Forward, Back, Sideways };

// What a move's text is made of, before it is written in one notation or the other.
struct Described {
    ChineseChessType kind = ChineseChessType::Empty;
    Team team = Team::Red;
    int file = 0;  // the source file, 1..9 from the mover's right
    Direction direction = Direction::Sideways;
    int number = 0;  // ranks moved, or the file landed on
    int place = 0;   // 0: named by its file; else its place from the front among `count`
    int count = 0;
    bool fileToo = false;  // pawns: the file follows the place (two files hold several pawns)
};

// Column 7 is file 9 - 7 = 2 for Red and 7 + 1 = 8 for Black.
int FileOf(int column, Team team) {
    return team == Team::Red ? 9 - column : column + 1;
}

bool IsStraightMover(ChineseChessType kind) {
    return kind == ChineseChessType::King || kind == ChineseChessType::Rook ||
           kind == ChineseChessType::Cannon || kind == ChineseChessType::Pawn;
}

// KindOf needs the square because a face-down letter has no kind of its own; a face-down piece can
// therefore count as like a face-up one.
bool IsLike(const NotationBoard& board, const CustomVector2& square, ChineseChessType kind,
            Team team) {
    const char letter = board.At(square);
    return letter != 0 && NotationBoard::TeamOf(letter) == team &&
           NotationBoard::KindOf(letter, square) == kind;
}

// Rows of the like pieces on a column, the front one (nearest the other side) first.
std::vector<int> LikeRows(const NotationBoard& board, int column, ChineseChessType kind,
                          Team team) {
    std::vector<int> rows;
    for (int y = 0; y < ChessBoard::RowBoard; ++y)
        if (IsLike(board, {column, y}, kind, team)) rows.push_back(y);
    // Red advances toward row 0, so ascending rows already start at its front piece. Black
    // advances the other way: rows 0, 4 become 4, 0.
    if (team == Team::Black) std::reverse(rows.begin(), rows.end());
    return rows;
}

// The advisor's palace or the elephant's own half.
bool InZone(ChineseChessType kind, Team team, const CustomVector2& square) {
    const bool ownHalf = team == Team::Red ? square.Y >= 5 : square.Y <= 4;
    if (kind == ChineseChessType::Elephant) return ownHalf;
    const bool palaceRows = team == Team::Red ? square.Y >= 7 : square.Y <= 2;
    return palaceRows && square.X >= 3 && square.X <= 5;
}

// Whether another advisor or elephant on the mover's file could make a move written the same:
// the same step from its own square, landing on the board on no piece of its side and, where
// the game keeps them in their zone, inside it.
bool GuardMoveIsShared(const NotationBoard& board, const CustomVector2& from,
                       const CustomVector2& to, const std::vector<int>& rows, Team team) {
    const ChineseChessType kind = NotationBoard::KindOf(board.At(from), from);
    for (const int y : rows) {
        if (y == from.Y) continue;
        const CustomVector2 other{from.X, y};
        // With Red elephants on (2, 5) and (2, 9), let the rear one move to (4, 7). The same step
        // takes the front one to (4, 3), beyond Red's half, so while elephants are bound to it the
        // move is not shared.
        const CustomVector2 landing{to.X, y + (to.Y - from.Y)};
        if (!ChessBoard::IsInside(landing)) continue;
        const char standing = board.At(landing);
        if (standing != 0 && NotationBoard::TeamOf(standing) == team) continue;
        // The zone rules a landing out only for a piece that still stands inside it; one already
        // outside is not held to it.
        const bool bound = !board.FreeGuards() && InZone(kind, team, other);
        if (bound && !InZone(kind, team, landing)) continue;
        return true;
    }
    return false;
}

int ColumnsWithSeveralPawns(const NotationBoard& board, Team team) {
    int columns = 0;
    for (int x = 0; x < ChessBoard::ColumnBoard; ++x)
        if (LikeRows(board, x, ChineseChessType::Pawn, team).size() >= 2) ++columns;
    return columns;
}

std::optional<Described> Describe(const NotationBoard& board, const CustomVector2& from,
                                  const CustomVector2& to) {
    const char letter = board.At(from);
    // At gives 0 for a square off the board, so the first test covers a bad source as well as an
    // empty one.
    if (letter == 0 || !ChessBoard::IsInside(to) || from == to) return std::nullopt;
    Described move;
    move.team = NotationBoard::TeamOf(letter);
    move.kind = NotationBoard::KindOf(letter, from);
    // A face-down letter away from the starting squares has no kind; without this exit WriteWxf
    // would print the blank of slot 0 as its name.
    if (move.kind == ChineseChessType::Empty) return std::nullopt;
    move.file = FileOf(from.X, move.team);

    // Positive means toward the other side for both teams: Red going from row 9 to 7 and Black
    // from 0 to 2 both give 2.
    const int ahead = move.team == Team::Red ? from.Y - to.Y : to.Y - from.Y;
    move.direction =
        ahead > 0 ? Direction::Forward : (ahead < 0 ? Direction::Back : Direction::Sideways);
    // Red's horse going from (7, 9) to (6, 7) moves forward but gets the landing file 9 - 6 = 3,
    // written H2+3. Red's rook going from (8, 9) to (8, 7) gets the 2 ranks it moved, written
    // R1+2.
    const bool countsRanks = move.direction != Direction::Sideways && IsStraightMover(move.kind);
    move.number = countsRanks ? std::abs(ahead) : FileOf(to.X, move.team);

    const std::vector<int> rows = LikeRows(board, from.X, move.kind, move.team);
    const bool guard =
        move.kind == ChineseChessType::BiShop || move.kind == ChineseChessType::Elephant;
    // For other kinds a second like piece on the file is enough, while guards also need a move
    // that could be confused. Otherwise place stays 0 and the file names the piece.
    const bool shared =
        rows.size() >= 2 && (!guard || GuardMoveIsShared(board, from, to, rows, move.team));
    if (shared) {
        move.count = static_cast<int>(rows.size());
        // The mover is in rows itself, so find succeeds. Adding 1 keeps 0 free to mean no place:
        // row 7 in {5, 7} is place 2.
        move.place =
            static_cast<int>(std::find(rows.begin(), rows.end(), from.Y) - rows.begin()) + 1;
        move.fileToo =
            move.kind == ChineseChessType::Pawn && ColumnsWithSeveralPawns(board, move.team) >= 2;
    }
    return move;
}

std::string_view Numeral(int number, Team team) {
    if (number < 1 || number > 9) return "";
    return team == Team::Red ? kChineseNumerals[number] : kWideDigits[number];
}

std::string_view PlaceWord(const Described& move, const ChineseGlyphs& glyphs) {
    // The order of these tests matters: once the first and last are gone, a count of 3 leaves only
    // the middle. From four pieces on both sides get a Chinese numeral, so Black's second of four
    // is 二 and not a full-width digit.
    if (move.place == 1 && move.count <= 3) return glyphs.front;
    if (move.place == move.count && move.count <= 3) return glyphs.rear;
    if (move.count == 3) return glyphs.middle;
    // A column has ten squares and the board does not limit the pieces on it, so the clamp keeps
    // the index inside the table.
    return kChineseNumerals[std::clamp(move.place, 1, 9)];
}

std::string WriteChinese(const Described& move, const ChineseGlyphs& glyphs) {
    const auto kind = static_cast<std::size_t>(move.kind);
    const std::string_view name = move.team == Team::Red ? glyphs.red[kind] : glyphs.black[kind];
    std::string text;
    if (move.place == 0) {
        text.append(name).append(Numeral(move.file, move.team));
    } else {
        text.append(PlaceWord(move, glyphs)).append(name);
        if (move.fileToo) text.append(Numeral(move.file, move.team));
    }
    const std::string_view word =
        move.direction == Direction::Forward
            ? glyphs.forward
            : (move.direction == Direction::Back ? glyphs.back : glyphs.sideways);
    text.append(word).append(Numeral(move.number, move.team));
    return text;
}

std::string WriteWxf(const Described& move) {
    const char letter = kWxfLetters[static_cast<std::size_t>(move.kind)];
    std::string text;
    if (move.place == 0) {
        text.push_back(letter);
        text.append(std::to_string(move.file));
    } else {
        // A sign before the letter tells the place and one after it the direction, so a move can
        // carry both.
        if (move.count == 2)
            text.push_back(move.place == 1 ? '+' : '-');
        else
            text.append(std::to_string(move.place));
        text.push_back(letter);
        if (move.fileToo) text.append(std::to_string(move.file));
    }
    text.push_back(move.direction == Direction::Forward
                       ? '+'
                       : (move.direction == Direction::Back ? '-' : '.'));
    text.append(std::to_string(move.number));
    return text;
}

}  // namespace

std::string MoveNotation::Chinese(const NotationBoard& board, const CustomVector2& from,
                                  const CustomVector2& to, const ChineseGlyphs& glyphs) {
    const auto move = Describe(board, from, to);
    return move ? WriteChinese(*move, glyphs) : std::string();
}

std::string MoveNotation::Wxf(const NotationBoard& board, const CustomVector2& from,
                              const CustomVector2& to) {
    const auto move = Describe(board, from, to);
    return move ? WriteWxf(*move) : std::string();
}

std::string MoveNotation::Write(NotationStyle style, const NotationBoard& board,
                                const CustomVector2& from, const CustomVector2& to,
                                const ChineseGlyphs& glyphs) {
    return style == NotationStyle::Wxf ? Wxf(board, from, to) : Chinese(board, from, to, glyphs);
}

std::vector<std::string> MoveNotation::Record(std::string_view startFen,
                                              const std::vector<std::string>& moves,
                                              NotationStyle style, const ChineseGlyphs& glyphs,
                                              const Reveal& reveal) {
    std::vector<std::string> written;
    written.reserve(moves.size());
    // A start text that cannot be read leaves no board, and every move then comes back as its own
    // text.
    std::optional<NotationBoard> board = NotationBoard::FromFen(startFen);
    for (const std::string& text : moves) {
        const auto squares = SquareName::ParseMove(text);
        std::string move;
        if (board && squares) move = Write(style, *board, squares->first, squares->second, glyphs);
        // Past this test both the board and the squares are known to exist, which the unchecked
        // accesses below depend on.
        if (move.empty()) {
            written.push_back(text);
            continue;
        }
        written.push_back(std::move(move));
        // Read before Apply, which empties the source square.
        const char letter = board->At(squares->first);
        const bool faceDown = letter == 'X' || letter == 'x';
        // An unset callback counts as an unknown identity, since calling an empty std::function
        // would throw.
        const char revealed =
            faceDown && reveal ? reveal(squares->first, NotationBoard::TeamOf(letter)) : 0;
        board->Apply(squares->first, squares->second, revealed);
    }
    return written;
}

}  // namespace board
