#pragma once

#include "board/CustomVector2.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"

namespace room {

class ChineseChessRoomPopup;

// A destination marker: the square a tap on it moves the selected piece to.
class DebugController : public host::Component {
  public:
    ChineseChessRoomPopup* Room() const { return chineseChessRoomPopup_.Get(); }
    // Out of line: the room is only declared here.
    void SetRoom(ChineseChessRoomPopup* room);

    const board::CustomVector2& Item() const { return item; }
    void SetItem(board::CustomVector2 square) { item = square; }

    // Activates the marker at a position in its parent's space (the board's), keeping its
    // depth among its siblings.
    void Show(host::Vector2 pos);
    void Hide();
    // The tap handler.
    void PressMain();

  private:
    host::Weak<ChineseChessRoomPopup> chineseChessRoomPopup_;
    board::CustomVector2 item{};
};

}  // namespace room
