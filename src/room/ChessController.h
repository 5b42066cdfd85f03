#pragma once

#include "board/Chess.h"
#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/widgets/Image.h"
#include "ui/core/UIItemController.h"

namespace room {

class ChineseChessRoomPopup;

// A piece view: the picture of one piece record, redrawn when the colour set changes. A view
// of the board passes taps to its room; a view of a captured row has no room.
class ChessController : public UIItemController<board::Chess> {
  public:
    ChineseChessRoomPopup* Room() const { return chineseChessRoomPopup_.Get(); }
    // Out of line: the room is only declared here.
    void SetRoom(ChineseChessRoomPopup* room);
    host::Image* Img() const { return img_.Get(); }
    void SetImg(host::Image* img) { img_ = img; }

    // Shows the face-down picture, or the face-up one of the piece's kind in the colour its
    // side is drawn in. Does nothing without an item or without the game's configuration.
    void OnUpdateSprite();
    // Moves the view to a position in its parent's space (the board's, for the room's views);
    // its depth among its siblings stays.
    void SetPosition(host::Vector2 pos);
    // The tap handler.
    void PressMain();

    // The configuration's picture index for a face-up piece, or -1 when none applies (no kind,
    // a colour mapping other than 0 or 1, a colour set outside the list).
    static int SpriteIndex(const board::Chess& chess, int tempColor, int weakColor,
                           int spriteCount);
    // The index of the picture of `kind` drawn in red (`drawnRed`) or in colour set `weakColor`,
    // or -1 when the list of `spriteCount` pictures has none (no kind, a set outside the list).
    static int SpriteIndexOf(board::ChineseChessType kind, bool drawnRed, int weakColor,
                             int spriteCount);

  protected:
    void OnChangeValue() override;
    void RemoveOldAction() override;
    // Shown again with its record (the screen kept its game): follows the colour set again.
    void OnEnable() override;

  private:
    host::Weak<ChineseChessRoomPopup> chineseChessRoomPopup_;
    host::Weak<host::Image> img_;
    // The palette event this view is subscribed to, while it has an item.
    host::HandlerList<>* subscribedTo_ = nullptr;
    host::HandlerId subscription_ = 0;
};

}  // namespace room
