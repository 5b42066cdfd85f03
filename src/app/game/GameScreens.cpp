/*
 * Builds the templates of the main menu, the game screen, the help view and the popups, and
 * appends them to the lists in the caller's setup. Each template gets the same logging callback,
 * and the desktop's functions are handed out through the Services structs of the screens that use
 * them. The setup's data directory has to be filled in beforehand, because its value is read while
 * the game screen's services are put together.
 */
#include "app/game/GameScreens.h"

#include <utility>

#include "screens/UIChooseChessColorPopup.h"
#include "screens/UIChooseLanguagePopup.h"
#include "screens/UIHelpRoomView.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "screens/UIOtherGamePopup.h"
#include "screens/UISettingPopup.h"
#include "screens/UIStatisticsPopup.h"
#include "services/AnalyticsManager.h"

namespace app::game {

void GameScreens::AddTo(FirstSceneSetup& setup, Desktop desktop) {
    // Every press is reported to the analytics gateway.
    const auto log = [](std::string_view eventName, std::string_view content,
                        std::string_view error) {
        AnalyticsManager::LogCustom(eventName, content, error);
    };
    screens::UIMainScreenView::Services menu;
    menu.quit = std::move(desktop.quit);
    // Copied, not moved: the game screen takes the same writer by move further down and would
    // otherwise receive a moved-from one.
    menu.clipboard = desktop.clipboard;
    menu.logCustom = log;
    setup.viewTemplates.push_back(screens::UIMainScreenView::Make(std::move(menu)));
    screens::UIInroomView::Services room;
    room.logCustom = log;
    room.clipboard = std::move(desktop.clipboard);
    room.clipboardText = std::move(desktop.clipboardText);
    room.dataDirectory = setup.dataDirectory;
    room.openUrl = desktop.openUrl;
    room.offerFirstLevel = [] { return true; };
    setup.viewTemplates.push_back(screens::UIInroomView::Make(std::move(room)));
    setup.viewTemplates.push_back(screens::UIHelpRoomView::Make(log));
    setup.popupTemplates.push_back(screens::UISettingPopup::Make(log));
    setup.popupTemplates.push_back(screens::UIChooseLanguagePopup::Make(log));
    setup.popupTemplates.push_back(screens::UIChooseChessColorPopup::Make(log));
    setup.popupTemplates.push_back(screens::UIStatisticsPopup::Make(log));
    screens::UIOtherGamePopup::Services otherGames;
    otherGames.openUrl = desktop.openUrl;
    otherGames.logCustom = log;
    setup.popupTemplates.push_back(screens::UIOtherGamePopup::Make(std::move(otherGames)));
}

}  // namespace app::game
