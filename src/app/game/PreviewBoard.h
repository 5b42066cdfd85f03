#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/CustomVector2.h"
#include "host/core/Vector2.h"
#include "host/scene/Node.h"

namespace app::game {

// The drawn board with the 32 pieces of the Classic start, for the window preview, the demo
// test and the frame benchmark. Under `parent` it adds "Board": the board picture (720 x 800,
// centred on the parent), with "Markers" (empty until AddMarker) and "Pieces" as children; each
// piece is an image named by its square, "Piece_<X>_<Y>", centred on that intersection.
class PreviewBoard {
  public:
    explicit PreviewBoard(host::Node& parent);

    host::Node& Board() const { return *board_; }
    host::Node& Pieces() const { return *pieces_; }
    host::Node& Markers() const { return *markers_; }
    const std::vector<std::unique_ptr<board::Chess>>& Chessmen() const { return chessmen_; }

    // The piece node on `square`, by its name; null when none is there.
    host::Node* PieceAt(board::CustomVector2 square) const;
    // A marker picture centred on `square`, drawn under the pieces.
    host::Node& AddMarker(std::string_view sprite, board::CustomVector2 square);

    // The intersection of a square in the board node's local space (its pivot is the centre).
    static host::Vector2 SquarePosition(board::CustomVector2 square);
    static std::string PieceName(board::CustomVector2 square);

  private:
    void AddPiece(const board::Chess& chess);

    std::vector<std::unique_ptr<board::Chess>> chessmen_;
    host::Node* board_;
    host::Node* markers_;
    host::Node* pieces_;
};

}  // namespace app::game
