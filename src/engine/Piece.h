#pragma once

#include <optional>

#include "engine/ChineseChessAIAPI.h"

namespace engine {

// What a board cell holds, by its piece code: EMPTY, one of the sixteen pieces (a Black code is
// the Red code plus 8) or OFFBOARD. It wraps that one int and costs nothing to build or read, so
// that a piece is never passed where a square or a type code is meant. The colour, type, letter
// and weight are read from the engine's tables, which have entries for EMPTY and the sixteen
// pieces only: they must not be asked of OFFBOARD.
class Piece {
  public:
    static constexpr int BLACK_OFFSET = ChineseChessAIAPI::BLACK_PAWN - ChineseChessAIAPI::RED_PAWN;

    constexpr Piece() = default;  // EMPTY
    constexpr explicit Piece(int code) : code_(code) {}
    // The piece of a colour (RED or BLACK) and a type code (PAWN .. HIDE).
    static constexpr Piece Of(int color, int type) {
        using Api = ChineseChessAIAPI;
        return Piece(type - Api::PAWN + Api::RED_PAWN + (color == Api::BLACK ? BLACK_OFFSET : 0));
    }
    // The piece a FEN letter names (see CHAR_TO_PIECE); none for any other letter.
    static constexpr std::optional<Piece> FromLetter(char letter) {
        const int code = ChineseChessAIAPI::CHAR_TO_PIECE(letter);
        if (code < 0) return std::nullopt;
        return Piece(code);
    }

    constexpr int Code() const { return code_; }
    constexpr bool IsEmpty() const { return code_ == ChineseChessAIAPI::EMPTY; }
    constexpr bool IsOffboard() const { return code_ == ChineseChessAIAPI::OFFBOARD; }
    // One of the sixteen pieces: neither EMPTY nor OFFBOARD.
    constexpr bool IsPiece() const {
        return code_ > ChineseChessAIAPI::EMPTY && code_ < ChineseChessAIAPI::OFFBOARD;
    }
    constexpr bool IsKing() const {
        return code_ == ChineseChessAIAPI::RED_KING || code_ == ChineseChessAIAPI::BLACK_KING;
    }
    constexpr int Color() const { return ChineseChessAIAPI::PIECE_COLOR[code_]; }
    constexpr int Type() const { return ChineseChessAIAPI::PIECE_TYPE[code_]; }
    // The type's row of the evaluation tables (0 for PAWN .. 7 for HIDE).
    constexpr int TypeIndex() const { return ChineseChessAIAPI::TypeIndex(code_); }
    constexpr char Letter() const { return ChineseChessAIAPI::PIECE_TO_CHAR[code_]; }
    // Its material, positive for Red and negative for Black.
    constexpr int Weight() const { return ChineseChessAIAPI::MATERIAL_WEIGHTS[code_]; }

    constexpr bool operator==(const Piece&) const = default;

  private:
    int code_ = ChineseChessAIAPI::EMPTY;
};

}  // namespace engine
