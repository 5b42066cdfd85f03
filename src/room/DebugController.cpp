/*
 * Shows and hides the marker by switching its node, and hands taps to the room.
 */
#include "room/DebugController.h"

#include "host/scene/Node.h"
#include "room/ChineseChessRoomPopup.h"

namespace room {

void DebugController::Show(host::Vector2 pos) {
    GetNode().SetActive(true);
    GetNode().SetLocalPosition(pos);
}

void DebugController::Hide() {
    GetNode().SetActive(false);
}

void DebugController::PressMain() {
    // The room is held weakly, so once it is gone a tap does nothing.
    if (ChineseChessRoomPopup* room = Room()) room->OnDebugControllerSelect(this);
}

void DebugController::SetRoom(ChineseChessRoomPopup* room) {
    chineseChessRoomPopup_ = room;
}

}  // namespace room
