/*
 * Converts between squares and coordinate text, with ParseMove and ToMove built on the
 * single-square functions. Bad input gives nullopt or NoMove, and nothing is partly converted.
 */
#include "board/SquareName.h"

#include "board/ChessBoard.h"

namespace board {

std::optional<std::string> SquareName::ToName(const CustomVector2& square) {
    if (!ChessBoard::IsInside(square)) return std::nullopt;
    std::string name;
    name += static_cast<char>('a' + square.X);
    name += static_cast<char>('0' + (ChessBoard::RowBoard - 1 - square.Y));
    return name;
}

std::optional<CustomVector2> SquareName::Parse(std::string_view name) {
    if (name.size() != 2) return std::nullopt;
    const char file = name[0];
    const char rank = name[1];
    // The x of NoMove lies past the last file letter, so NoMove fails here without a test of its
    // own.
    if (file < 'a' || file >= 'a' + ChessBoard::ColumnBoard) return std::nullopt;
    if (rank < '0' || rank > '9') return std::nullopt;
    // For "h2" this gives X = 7 and Y = 9 - 2 = 7.
    return CustomVector2{file - 'a', ChessBoard::RowBoard - 1 - (rank - '0')};
}

std::string SquareName::ToMove(const CustomVector2& from, const CustomVector2& to) {
    const auto source = ToName(from);
    const auto target = ToName(to);
    if (!source || !target) return std::string(NoMove);
    return *source + *target;
}

std::optional<std::pair<CustomVector2, CustomVector2>> SquareName::ParseMove(
    std::string_view move) {
    // The length is checked first because substr throws when it starts past the end.
    if (move.size() != 4) return std::nullopt;
    const auto source = Parse(move.substr(0, 2));
    const auto target = Parse(move.substr(2, 2));
    if (!source || !target) return std::nullopt;
    return std::pair{*source, *target};
}

}  // namespace board
