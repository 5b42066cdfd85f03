/*
 * Lets the player step through colour sets without touching the stored setting until OK is
 * pressed. The pending choice lives in tempId_: showing the popup seeds it from the player
 * settings, PressColor advances it, and PressOk compares it with the stored value and writes it
 * back if it differs. Both Kings are drawn by ShowPiece, which picks a sprite from the game
 * configuration.
 */
#include "screens/UIChooseChessColorPopup.h"

#include <string>
#include <utility>

#include "catalog/PieceStyleCatalog.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "room/ChessController.h"
#include "screens/ChooseChessColorPopupLayout.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;

UIChooseChessColorPopup::UIChooseChessColorPopup(EventLog logCustom)
    : logCustom_(std::move(logCustom)) {}

host::Template UIChooseChessColorPopup::Make(EventLog logCustom) {
    // The log is moved into the builder, so the template can still build popups after Make has
    // returned.
    return {std::string(UIPopupConstanceId::UIChooseChessColorPopup),
            [logCustom = std::move(logCustom)] {
                return ChooseChessColorPopupLayout::Build(logCustom);
            }};
}

void UIChooseChessColorPopup::SetWidgets(const Widgets& widgets) {
    weakChessColor_ = host::Weak<host::Image>(widgets.weakChessColor);
    strongChessColor_ = host::Weak<host::Image>(widgets.strongChessColor);
}

void UIChooseChessColorPopup::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    ShowPiece(strongChessColor(), true, 0);
    OnUpdateWeakColor(PreferenceStores::Player().WeakColor());
}

void UIChooseChessColorPopup::OnCustomForceClose() {
    PressClose();
}

void UIChooseChessColorPopup::ShowPiece(host::Image* image, bool drawnRed, int colourSet) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr || image == nullptr) return;
    const auto& sprites = manager->ConfigGame().ChessSprs();
    const int index = room::ChessController::SpriteIndexOf(
        board::ChineseChessType::King, drawnRed, colourSet, static_cast<int>(sprites.size()));
    if (index < 0) return;
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

void UIChooseChessColorPopup::OnUpdateWeakColor(int id) {
    // Recorded before drawing, so the choice changes even when ShowPiece returns early and the
    // picture stays the same.
    tempId_ = id;
    ShowPiece(weakChessColor(), false, id);
}

void UIChooseChessColorPopup::PressColor() {
    OnUpdateWeakColor(catalog::PieceStyleCatalog::NextColourSet(tempId_));
}

void UIChooseChessColorPopup::PressOk() {
    UIManager::HidePopup(this);
    PlayerSettings& settings = PreferenceStores::Player();
    if (tempId_ != settings.WeakColor()) {
        // Stored before the settings popup is shown and the handlers run, so both find the new set
        // in the settings. With an unchanged set, OK just hides this popup and logs.
        settings.SetWeakColor(tempId_);
        UIManager::ShowPopup(UIPopupConstanceId::UISettingPopup);
        host::HandlerList<>& changed = settings.OnUpdateWeakColor();
        if (!changed.Empty()) changed.Invoke();
    }
    // Logged whether or not the set changed; choosing set 2 reports "PressOk_2".
    Log("PressOk_" + std::to_string(tempId_));
}

void UIChooseChessColorPopup::PressClose() {
    UIManager::HidePopup(this);
}

void UIChooseChessColorPopup::Log(std::string_view content) const {
    // The log is optional, and calling an empty std::function would throw.
    if (logCustom_) logCustom_(UIPopupConstanceId::UIChooseChessColorPopup, content, "");
}

}  // namespace screens
