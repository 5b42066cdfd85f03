/*
 * Draws one piece record as a picture and follows the room's palette. Setting an item shows the
 * node, subscribes to the palette's colour event and picks a sprite; that event picks it again.
 * The view reaches the palette through its room, so the room should be set before the item.
 */
#include "room/ChessController.h"

#include "catalog/PieceStyleCatalog.h"
#include "config/GameManager.h"
#include "host/scene/Node.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/PiecePalette.h"

namespace room {

using catalog::PieceStyleCatalog;

int ChessController::SpriteIndex(const board::Chess& chess, int tempColor, int weakColor,
                                 int spriteCount) {
    if (tempColor != 0 && tempColor != 1) return -1;
    // tempColor 0 draws Red (negative Id) in red, 1 draws Black in red.
    const bool drawnRed = (chess.Id < 0) == (tempColor == 0);
    // With tempColor 1, a piece of Id 5 gives false == false, so it is drawn red; one of Id -5
    // takes its picture from set weakColor.
    return SpriteIndexOf(chess.chineseChessType, drawnRed, weakColor, spriteCount);
}

int ChessController::SpriteIndexOf(board::ChineseChessType kind, bool drawnRed, int weakColor,
                                   int spriteCount) {
    const int k = static_cast<int>(kind);
    if (k < 1 || k > PieceStyleCatalog::kKinds) return -1;
    // Style 0 drawn in red, style 1 + w in colour set w.
    const int index = PieceStyleCatalog::Index(PieceStyleCatalog::StyleOf(drawnRed, weakColor), k);
    // A negative colour set is refused here whatever index it led to above.
    if (weakColor < 0 || index < 0 || index >= spriteCount) return -1;
    return index;
}

void ChessController::OnChangeValue() {
    if (item == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    ChineseChessRoomPopup* room = Room();
    if (PiecePalette* palette = room != nullptr ? room->Palette() : nullptr) {
        // Dropping the former subscription first keeps one handler per view, however often the
        // item changes.
        RemoveOldAction();
        subscribedTo_ = &palette->OnUpdateWeakColor();
        subscription_ = subscribedTo_->Add([this] { OnUpdateSprite(); });
    }
    OnUpdateSprite();
}

void ChessController::OnEnable() {
    // Hiding took the subscription away (OnDisable); a view already drawn takes it again.
    if (item != nullptr) OnChangeValue();
}

void ChessController::RemoveOldAction() {
    // The event is remembered along with the handler id, because the id means something only to
    // the list that gave it.
    if (subscribedTo_ != nullptr) subscribedTo_->Remove(subscription_);
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

void ChessController::OnUpdateSprite() {
    host::Image* img = Img();
    if (item == nullptr || img == nullptr || !GameManager::IsExists()) return;
    const Config::ConfigGame& config = GameManager::Instance()->ConfigGame();
    if (!item->IsShow) {
        img->SetSprite(config.HideChessSpr());
        return;
    }
    const ChineseChessRoomPopup* room = Room();
    const PiecePalette* palette = room != nullptr ? room->Palette() : nullptr;
    // Without a palette both settings are 0: Red is drawn in red, Black in colour set 0.
    const int tempColor = palette != nullptr ? palette->TempColor() : 0;
    const int weakColor = palette != nullptr ? palette->WeakColor() : 0;
    const auto& sprites = config.ChessSprs();
    const int index = SpriteIndex(*item, tempColor, weakColor, static_cast<int>(sprites.size()));
    // When no picture applies, the image keeps the one it had.
    if (index >= 0) img->SetSprite(sprites[static_cast<size_t>(index)]);
}

void ChessController::SetPosition(host::Vector2 pos) {
    GetNode().SetLocalPosition(pos);
}

void ChessController::PressMain() {
    if (ChineseChessRoomPopup* room = Room()) room->OnChessControllerSelect(this);
}

void ChessController::SetRoom(ChineseChessRoomPopup* room) {
    chineseChessRoomPopup_ = room;
}

}  // namespace room
