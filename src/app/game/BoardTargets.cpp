/*
 * Scans the room's controllers for the one on a given square and answers with that controller's
 * node, or null when no match is switched on.
 */
#include "app/game/BoardTargets.h"

#include "host/scene/Node.h"
#include "room/ChessController.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/DebugController.h"

namespace app::game {

const host::Node* BoardTargets::PieceOn(const room::ChineseChessRoomPopup& room,
                                        board::CustomVector2 square) {
    for (const room::ChessController* piece : room.ChessControllers()) {
        // Item is tested first because the square is read through it; a switched-off piece is
        // passed over even if its item still holds the square.
        if (piece->Item() != nullptr && piece->GetNode().ActiveSelf() &&
            piece->Item()->currentPosition == square)
            return &piece->GetNode();
    }
    return nullptr;
}

const host::Node* BoardTargets::MarkerOn(const room::ChineseChessRoomPopup& room,
                                         board::CustomVector2 square) {
    for (const room::DebugController* marker : room.DebugControllers()) {
        if (marker->GetNode().ActiveSelf() && marker->Item() == square) return &marker->GetNode();
    }
    return nullptr;
}

}  // namespace app::game
