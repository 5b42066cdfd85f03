#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Node.h"

namespace room {

class ChineseChessRoomPopup;

// Builds a room's scene in code from the drawn art, for the 720 x 1280 screen: the board
// (720 x 800) a little above the middle, the captured rows above and below it, room above them
// for the in-room screen's bar and below for its buttons, the check banner beside the board and
// the checkmate banner over it, the bot's thinking indicator, and (for the help room) the
// play button. Pieces and markers take taps over the whole cell of their square.
//
// Under the room's node "ChessRoom" (filling its parent):
//   Board                      the board picture; its children share its space
//     Anchors/Base, X8, Y9     squares (0, 0), column 8 and row 9
//     LastMoves/First, Second  the last move's markers
//     Pieces                   the piece views ("Piece0", "Piece1", ...)
//     Markers                  the highlight ("Selection"), the check ring ("CheckMark"),
//                              destination markers ("Marker0", ...)
//     UILoading                the bot's turn: a clear guard over the board taking its taps,
//                              with the thinking plate ("Board") beside the bot's side
//   BlackDead, RedDead         the captured rows ("DeadPiece0", ...)
//   UpperBand, LowerBand       where banners rest, above and below the board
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
    // The bands above and below the board where banners go, clear of the board (from -380 to
    // 420) and of the screens' bars (the top one from 520, the bottom one up to -490): their
    // middles. A banner up to 96 high fits both.
    static constexpr float kUpperBandY = 470.0f;
    static constexpr float kLowerBandY = -435.0f;
    static constexpr host::Vector2 kCheckBannerSize{440.0f, 96.0f};
    static constexpr float kCheckMarkSize = 96.0f;
    // The bot's thinking indicator: a small plate at the right end of the bot's band.
    static constexpr host::Vector2 kThinkingSize{170.0f, 60.0f};
    static constexpr float kThinkingX = 255.0f;
    static constexpr host::Vector2 kPlayButtonSize{300.0f, 96.0f};
    static constexpr float kPlayButtonY = -540.0f;

    // Builds the room under `parent`, which must be in a scene, and hands the scene objects to
    // its component.
    static ChineseChessRoomPopup& Build(host::Node& parent, bool playButton = false);
};

}  // namespace room
