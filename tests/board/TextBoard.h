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
class TextBoard : public board::ChessPosition {
  public:
    using Rows = std::array<std::string_view, 10>;

    explicit TextBoard(const Rows& rows) {
        for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
            if (rows[y].size() != board::ChessBoard::ColumnBoard)
                throw std::invalid_argument("row size");
            for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x)
                Place(rows[y][x], {x, y});
        }
        grid = board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(pieces_));
    }

    static board::CustomVector2 Square(std::string_view name) {
        const auto square = board::SquareName::Parse(name);
        if (!square) throw std::invalid_argument("bad square name");
        return *square;
    }

    board::Chess& At(std::string_view name) {
        const board::CustomVector2 square = Square(name);
        board::Chess* piece = grid[square.Y][square.X];
        if (piece == nullptr) throw std::invalid_argument("no piece on square");
        return *piece;
    }

    // Destinations of the piece on a square as space-separated names, optionally filtered for
    // the safety of its king.
    std::string Fights(std::string_view name, board::ChineseChessMode mode, bool legalOnly) {
        board::Chess& piece = At(name);
        this->mode = mode;
        auto fights = piece.GetPointFightLst(&grid, mode);
        if (legalOnly) piece.GetPointFightAvailableLst(&fights, this);
        return Names(fights);
    }

    bool KingAttacked(board::Team team, board::ChineseChessMode mode) const {
        const board::Chess* king = team == board::Team::Red ? redKing : blackKing;
        return king->CanDead(&grid, &red, &black, mode);
    }

    // The grid written back as rows, to check that a trial move was undone.
    std::string Render() const {
        std::string text;
        for (const auto& row : grid) {
            for (const board::Chess* piece : row)
                text += piece ? Letter(*piece) : '.';
            text += '\n';
        }
        return text;
    }

    static std::string Names(const std::vector<board::CustomVector2>& squares) {
        std::ostringstream out;
        for (size_t i = 0; i < squares.size(); ++i) {
            out << (i ? " " : "") << board::SquareName::ToName(squares[i]).value_or("??");
        }
        return out.str();
    }

  private:
    std::vector<std::unique_ptr<board::Chess>> pieces_;

    static char Letter(const board::Chess& piece) { return static_cast<char>(piece.GetFenId()); }

    void Place(char letter, board::CustomVector2 square) {
        if (letter == '.') return;
        const board::Team team = std::isupper(static_cast<unsigned char>(letter))
                                     ? board::Team::Red
                                     : board::Team::Black;
        const bool faceDown = letter == 'X' || letter == 'x';
        const int id = faceDown ? SlotAt(square, team) : FirstIdOf(letter, team);
        pieces_.push_back(std::make_unique<board::Chess>(id, square, !faceDown));
        board::Chess* piece = pieces_.back().get();
        (team == board::Team::Red ? red : black).push_back(piece);
        if (piece->chineseChessType == board::ChineseChessType::King) {
            (team == board::Team::Red ? redKing : blackKing) = piece;
        }
    }

    // The first identity of the letter's kind: rooks 1, cannons 3, knights 5, elephants 7,
    // guards 9, pawns 11, king 17.
    static int FirstIdOf(char letter, board::Team team) {
        constexpr std::string_view kLetters = "rcnbap";
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (lower == 'k') return board::ChessIdentity::IdOf(board::ChessIdentity::KingSlot, team);
        const auto index = kLetters.find(lower);
        if (index == std::string_view::npos) throw std::invalid_argument("bad piece letter");
        return board::ChessIdentity::IdOf(1 + 2 * static_cast<int>(index), team);
    }

    static int SlotAt(board::CustomVector2 square, board::Team team) {
        for (int slot = 1; slot <= board::ChessIdentity::SlotCount; ++slot) {
            const int id = board::ChessIdentity::IdOf(slot, team);
            if (board::ChessIdentity::ClassicSquareOf(id) == square) return id;
        }
        throw std::invalid_argument("face-down piece off its slot square");
    }
};
