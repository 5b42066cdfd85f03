#pragma once

#include "board/CustomVector2.h"

namespace host {
class Node;
}  // namespace host

namespace room {

class ChineseChessRoomPopup;

}  // namespace room

namespace app::game {

// The nodes a player taps on the board: the piece standing on a square, and the move marker
// shown on one. Null when there is none (or it is switched off).
class BoardTargets {
  public:
    static const host::Node* PieceOn(const room::ChineseChessRoomPopup& room,
                                     board::CustomVector2 square);
    static const host::Node* MarkerOn(const room::ChineseChessRoomPopup& room,
                                      board::CustomVector2 square);
};

}  // namespace app::game
