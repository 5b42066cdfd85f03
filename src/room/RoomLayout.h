#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Node.h"

namespace room {

class ChineseChessRoomPopup;

// Builds a room's scene in code from the drawn art, for the 720 x 1280 screen: the board
// (720 x 800) a little above the middle, the captured rows above and below it, room above them
// for the in-room screen's bar and below for its buttons, the check and checkmate banners over
// the board, the board's loading overlay with its thinking clock, and (for the help room) the
// play button. Pieces and markers take taps over the whole cell of their square.
//
// Under the room's node "ChessRoom" (filling its parent):
//   Board                      the board picture; its children share its space
//     Anchors/Base, X8, Y9     squares (0, 0), column 8 and row 9
//     LastMoves/First, Second  the last move's markers
//     Pieces                   the piece views ("Piece0", "Piece1", ...)
//     Markers                  the highlight ("Selection"), destination markers ("Marker0", ...)
//     UILoading                the overlay over the board
//   BlackDead, RedDead         the captured rows ("DeadPiece0", ...)
//   CheckBanner, CheckmateBanner
//   PlayButton                 only with `playButton`
class RoomLayout {
  public:
    static constexpr float kBoardCentreY = 20.0f;
    static constexpr float kBlackRowY = 460.0f;
    static constexpr float kRedRowY = -420.0f;
    static constexpr host::Vector2 kRowSize{720.0f, 52.0f};
    static constexpr float kDeadPieceSize = 42.0f;
    static constexpr host::Vector2 kBannerSize{520.0f, 120.0f};
    static constexpr host::Vector2 kPlayButtonSize{300.0f, 96.0f};
    static constexpr float kPlayButtonY = -540.0f;

    // Builds the room under `parent`, which must be in a scene, and hands the scene objects to
    // its component.
    static ChineseChessRoomPopup& Build(host::Node& parent, bool playButton = false);
};

}  // namespace room
