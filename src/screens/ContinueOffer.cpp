/*
 * Loads the kept game and, if there is one, opens a yes/no box whose yes handler switches to the
 * game screen.
 */
#include "screens/ContinueOffer.h"

#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "screens/SavedGameStore.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIViewConstanceId;

bool ContinueOffer::Offer() {
    const auto saved = SavedGameStore::Load();
    if (!saved) return false;
    // Copied out for the handler, which can run after this function has returned and `saved` is
    // gone.
    const int game = saved->game;
    UIManager::YesNoMessageBox(
        LocalizationManager::GetText(LocalizationConstanceId::notification_title),
        LocalizationManager::GetText(LocalizationConstanceId::continue_game_title), [game] {
            AnalyticsManager::LogCustom(UIViewConstanceId::UIMainScreenView, "PressContinue", "");
            // Everything is hidden before the game screen is shown; in the other order it would be
            // hidden as well.
            UIManager::HideAllPopup();
            UIManager::HideAllView();
            UIManager::ShowView(UIViewConstanceId::UIInroomView, {game, true});
        });
    return true;
}

}  // namespace screens
