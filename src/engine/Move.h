#pragma once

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
    static constexpr Move Of(int sourceSquare, int targetSquare, int sourcePiece, int targetPiece,
                             int captureFlag) {
        return Move(sourceSquare | (targetSquare << TARGET_SHIFT) | (sourcePiece << PIECE_SHIFT) |
                    (targetPiece << CAPTURED_SHIFT) | (captureFlag << CAPTURE_FLAG_SHIFT));
    }

    constexpr int Code() const { return code_; }
    constexpr int Source() const { return code_ & SQUARE_MASK; }
    constexpr int Target() const { return (code_ >> TARGET_SHIFT) & SQUARE_MASK; }
    constexpr int Piece() const { return (code_ >> PIECE_SHIFT) & PIECE_MASK; }
    constexpr int Captured() const { return (code_ >> CAPTURED_SHIFT) & CAPTURED_MASK; }
    constexpr int CaptureFlag() const { return (code_ >> CAPTURE_FLAG_SHIFT) & 1; }
    constexpr bool IsCapture() const { return CaptureFlag() != 0; }

    constexpr bool operator==(const Move&) const = default;

  private:
    int code_ = 0;
};

}  // namespace engine
