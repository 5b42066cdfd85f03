/*
 * Drives the main menu: pressing a button shows a popup, leaves for a game or shares the store
 * link, and is then reported through Log. The Services given to Make travel through
 * MainScreenLayout::Build, and this screen keeps its copy in services_. Each time the screen is
 * shown, the stored language id decides between the language choice and the offer to continue a
 * game. The three game buttons share StartGame and differ in the mode number they pass on.
 */
#include "screens/UIMainScreenView.h"

#include <utility>

#include "base/xDebug.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/device/ShareService.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "screens/ContinueOffer.h"
#include "screens/MainScreenLayout.h"
#include "screens/UIInroomView.h"
#include "services/AnalyticsManager.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::UIViewConstanceId;

UIMainScreenView::UIMainScreenView(Services services) : services_(std::move(services)) {}

// Defined here because the header merely forward-declares host::ShareService, and destroying
// share_ needs the complete type.
UIMainScreenView::~UIMainScreenView() = default;

host::Template UIMainScreenView::Make(Services services) {
    return {std::string(UIViewConstanceId::UIMainScreenView),
            [services = std::move(services)] { return MainScreenLayout::Build(services); }};
}

int UIMainScreenView::LANGUAGE_ID() {
    return PreferenceStores::Player().LanguageId();
}

// Storing kNoLanguage would make the next OnCustomShow ask for the language again.
void UIMainScreenView::SetLANGUAGE_ID(int languageId) {
    PreferenceStores::Player().SetLanguageId(languageId);
}

void UIMainScreenView::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIViewBase::OnCustomShow(instantiateData);
    // One argument: the popup hides its close button, so the player has to choose.
    if (LANGUAGE_ID() == kNoLanguage) {
        UIManager::ShowPopup(UIPopupConstanceId::UIChooseLanguagePopup, {false});
    } else {
        // A game left unfinished when the program closed.
        ContinueOffer::Offer();
    }
    // Stands outside the language branch, so the warning appears over either popup path.
    if (PreferenceStores::TakeChangesLostNotice()) {
        UIManager::MessageWarningBanner(
            LocalizationManager::GetText(LocalizationConstanceId::settings_not_saved_title));
    }
    Quorin::MiniSound::SoundManager::PlaySound(Quorin::MiniSound::SoundConstanceId::Tap02);
}

// The back key asks before the game closes, as it does in a game; a second press answers no.
void UIMainScreenView::OnCustomForceClose() {
    // Without a quit action there is nothing to confirm, so no question is shown. Otherwise the
    // action itself is handed to the message box as its yes answer.
    if (!services_.quit) return;
    UIManager::YesNoMessageBox(
        LocalizationManager::GetText(LocalizationConstanceId::notification_title),
        LocalizationManager::GetText(LocalizationConstanceId::confirm_quit_title), services_.quit);
}

// The room is shown last: hiding the views after ShowView would take the new screen away too. The
// mode travels as the view's single argument.
void UIMainScreenView::StartGame(int mode) {
    UIManager::HideAllPopup();
    UIManager::HideAllView();
    UIManager::ShowView(UIViewConstanceId::UIInroomView, {mode});
}

void UIMainScreenView::PressClassic() {
    StartGame(0);
    Log("PressClassic");
}

void UIMainScreenView::PressHide() {
    StartGame(1);
    Log("PressHide");
}

void UIMainScreenView::PressHard() {
    StartGame(2);
    Log("PressHard");
}

void UIMainScreenView::PressHelpHard() {
    UIManager::HideAllPopup();
    UIManager::HideAllView();
    UIManager::ShowView(UIViewConstanceId::UIHelpRoomView, {UIInroomView::LEVEL_HARD()});
    Log("PressHelpHard");
}

void UIMainScreenView::PressSetting() {
    UIManager::ShowPopup(UIPopupConstanceId::UISettingPopup);
    Log("PressSetting");
}

void UIMainScreenView::PressOtherGame() {
    UIManager::ShowPopup(UIPopupConstanceId::UIOtherGamePopup);
    Log("PressOtherGame");
}

void UIMainScreenView::PressStatistics() {
    UIManager::ShowPopup(UIPopupConstanceId::UIStatisticsPopup);
    Log("PressStatistics");
}

std::string UIMainScreenView::ShareText() const {
    // The link given to the screen, else the one the game's configuration names.
    std::string link = services_.storeLink;
    // Without a GameManager the link stays empty, and the text is then shared without one.
    if (link.empty() && GameManager::IsExists())
        link = GameManager::Instance()->ConfigGame().StoreLink();
    // The invitation is in the player's language, with the link where its "$link" stands.
    std::string text = LocalizationManager::GetText(LocalizationConstanceId::share_text);
    // Just the first "$link" is replaced. With link "L", "Play: $link!" has it at index 6, and its
    // 5 characters give way to "L", so the result is "Play: L!". A translation without the mark
    // gets the link put directly behind its last character, with no space added.
    const std::size_t at = text.find(kShareLinkKey);
    if (at == std::string::npos) return text + link;
    return text.replace(at, kShareLinkKey.size(), link);
}

void UIMainScreenView::PressShare() {
    // Later presses reuse this service, so the clipboard and banner text chosen here stay in use
    // for the life of the screen.
    if (share_ == nullptr) {
        const std::string copied =
            services_.copiedText.empty()
                ? LocalizationManager::GetText(LocalizationConstanceId::share_copied_title)
                : services_.copiedText;
        share_ = std::make_unique<host::ShareService>(GetScene(), services_.clipboard, copied);
    }
    share_->Share(ShareText(), [](bool success) {
        Quorin::xDebug::Log(success ? "Share: the text is shared" : "Share: sharing failed");
    });
    Log("PressShare");
}

// A given logCustom replaces the analytics call; a press is never sent to both. The error argument
// is empty because a press reports no failure.
void UIMainScreenView::Log(std::string_view content) const {
    if (services_.logCustom) {
        services_.logCustom(UIViewConstanceId::UIMainScreenView, content, "");
    } else {
        AnalyticsManager::LogCustom(UIViewConstanceId::UIMainScreenView, content, "");
    }
}

}  // namespace screens
