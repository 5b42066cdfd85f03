#pragma once

#include "engine/Piece.h"
#include "engine/Square.h"

namespace engine {

// A move as the engine encodes it in one int: source cell, target cell, moving piece, captured
// piece and capture flag, from the low bits up. The captured-piece field is five bits wide so
// that a Black face-down marker fits; a moving piece needs four, as a face-down marker never
// moves. The code 0 is no move.
class Move {
  public:
    static constexpr int TARGET_SHIFT = 8, PIECE_SHIFT = 16, CAPTURED_SHIFT = 20,
                         CAPTURE_FLAG_SHIFT = 25;
    static constexpr int SQUARE_MASK = 255, PIECE_MASK = 15, CAPTURED_MASK = 31;

    constexpr Move() = default;
    constexpr explicit Move(int code) : code_(code) {}
    static constexpr Move Of(Square source, Square target, Piece piece, Piece captured,
                             bool capture) {
        return Move(source.Index() | (target.Index() << TARGET_SHIFT) |
                    (piece.Code() << PIECE_SHIFT) | (captured.Code() << CAPTURED_SHIFT) |
                    (int{capture} << CAPTURE_FLAG_SHIFT));
    }
    // A quiet move: nothing captured.
    static constexpr Move Quiet(Square source, Square target, Piece piece) {
        return Of(source, target, piece, Piece(), false);
    }

    constexpr int Code() const { return code_; }
    constexpr Square Source() const { return Square(code_ & SQUARE_MASK); }
    constexpr Square Target() const { return Square((code_ >> TARGET_SHIFT) & SQUARE_MASK); }
    constexpr Piece MovingPiece() const { return Piece((code_ >> PIECE_SHIFT) & PIECE_MASK); }
    constexpr Piece CapturedPiece() const {
        return Piece((code_ >> CAPTURED_SHIFT) & CAPTURED_MASK);
    }
    constexpr int CaptureFlag() const { return (code_ >> CAPTURE_FLAG_SHIFT) & 1; }
    constexpr bool IsCapture() const { return CaptureFlag() != 0; }

    constexpr bool operator==(const Move&) const = default;

  private:
    int code_ = 0;
};

}  // namespace engine
