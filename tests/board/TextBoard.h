#pragma once

#include <array>
#include <cctype>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/ChessIdentity.h"
#include "board/ChessLayout.h"
#include "board/ChessPosition.h"
#include "board/SquareName.h"

// A test position written as ten rows of nine characters, row 0 (Black's back rank) first.
// Capitals are Red, small letters Black: K king, A guard, B elephant, N knight, R rook,
// C cannon, P pawn, all face-up; X/x is a face-down piece of the slot whose starting square
// it stands on; '.' is empty. Squares are addressed by name ("e0"). The board is the position
// the move rules read.
class TextBoard : public ChessPosition {
  public:
    using Rows = std::array<std::string_view, 10>;

    explicit TextBoard(const Rows& rows) {
        for (int y = 0; y < ChessBoard::RowBoard; ++y) {
            if (rows[y].size() != ChessBoard::ColumnBoard) throw std::invalid_argument("row size");
            for (int x = 0; x < ChessBoard::ColumnBoard; ++x)
                Place(rows[y][x], {x, y});
        }
        grid = ChessLayout::BuildGrid(ChessLayout::Pointers(pieces_));
    }

    static CustomVector2 Square(std::string_view name) {
        const auto square = SquareName::Parse(name);
        if (!square) throw std::invalid_argument("bad square name");
        return *square;
    }

    Chess& At(std::string_view name) {
        const CustomVector2 square = Square(name);
        Chess* piece = grid[square.Y][square.X];
        if (piece == nullptr) throw std::invalid_argument("no piece on square");
        return *piece;
    }

    // Destinations of the piece on a square as space-separated names, optionally filtered for
    // the safety of its king.
    std::string Fights(std::string_view name, ChineseChessMode mode, bool legalOnly) {
        Chess& piece = At(name);
        this->mode = mode;
        auto fights = piece.GetPointFightLst(&grid, mode);
        if (legalOnly) piece.GetPointFightAvailableLst(&fights, this);
        return Names(fights);
    }

    bool KingAttacked(Team team, ChineseChessMode mode) const {
        const Chess* king = team == Team::Red ? redKing : blackKing;
        return king->CanDead(&grid, &red, &black, mode);
    }

    // The grid written back as rows, to check that a trial move was undone.
    std::string Render() const {
        std::string text;
        for (const auto& row : grid) {
            for (const Chess* piece : row)
                text += piece ? Letter(*piece) : '.';
            text += '\n';
        }
        return text;
    }

    static std::string Names(const std::vector<CustomVector2>& squares) {
        std::ostringstream out;
        for (size_t i = 0; i < squares.size(); ++i) {
            out << (i ? " " : "") << SquareName::ToName(squares[i]).value_or("??");
        }
        return out.str();
    }

  private:
    std::vector<std::unique_ptr<Chess>> pieces_;

    static char Letter(const Chess& piece) { return static_cast<char>(piece.GetFenId()); }

    void Place(char letter, CustomVector2 square) {
        if (letter == '.') return;
        const Team team =
            std::isupper(static_cast<unsigned char>(letter)) ? Team::Red : Team::Black;
        const bool faceDown = letter == 'X' || letter == 'x';
        const int id = faceDown ? SlotAt(square, team) : FirstIdOf(letter, team);
        pieces_.push_back(std::make_unique<Chess>(id, square, !faceDown));
        Chess* piece = pieces_.back().get();
        (team == Team::Red ? red : black).push_back(piece);
        if (piece->chineseChessType == ChineseChessType::King) {
            (team == Team::Red ? redKing : blackKing) = piece;
        }
    }

    // The first identity of the letter's kind: rooks 1, cannons 3, knights 5, elephants 7,
    // guards 9, pawns 11, king 17.
    static int FirstIdOf(char letter, Team team) {
        constexpr std::string_view kLetters = "rcnbap";
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (lower == 'k') return ChessIdentity::IdOf(ChessIdentity::KingSlot, team);
        const auto index = kLetters.find(lower);
        if (index == std::string_view::npos) throw std::invalid_argument("bad piece letter");
        return ChessIdentity::IdOf(1 + 2 * static_cast<int>(index), team);
    }

    static int SlotAt(CustomVector2 square, Team team) {
        for (int slot = 1; slot <= ChessIdentity::SlotCount; ++slot) {
            const int id = ChessIdentity::IdOf(slot, team);
            if (ChessIdentity::ClassicSquareOf(id) == square) return id;
        }
        throw std::invalid_argument("face-down piece off its slot square");
    }
};
