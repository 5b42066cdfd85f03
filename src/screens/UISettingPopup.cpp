/*
 * Connects the switches of a settings screen to the stored player preferences, the sound volumes
 * and the statistics choice. SetWidgets binds each switch to a handler; each show loads the stored
 * values into the switches and runs the same handlers, which bring icons and volumes into line.
 * The handlers read the switch, not the store, so a switch must be loaded before its handler runs.
 * The language flag follows language changes from show to hide, while the language and the piece
 * colour are chosen in popups opened from here.
 */
#include "screens/UISettingPopup.h"

#include <string>
#include <utility>

#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "screens/SettingPopupLayout.h"
#include "services/AnalyticsManager.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

namespace {

// The static accessors below all go through this one store, so the popup keeps no copy of these
// settings that could differ from it.
PlayerSettings& Settings() {
    return PreferenceStores::Player();
}

}  // namespace

bool UISettingPopup::NOTIFICATION_ISON() {
    return Settings().NotificationIsOn();
}
void UISettingPopup::SetNOTIFICATION_ISON(bool on) {
    Settings().SetNotificationIsOn(on);
}
bool UISettingPopup::VIBRATE_ISON() {
    return Settings().VibrateIsOn();
}
void UISettingPopup::SetVIBRATE_ISON(bool on) {
    Settings().SetVibrateIsOn(on);
}
int UISettingPopup::SOUND_VALUE() {
    return Settings().SoundValue();
}
void UISettingPopup::SetSOUND_VALUE(int level) {
    Settings().SetSoundValue(level);
}
int UISettingPopup::MUSIC_VALUE() {
    return Settings().MusicValue();
}
void UISettingPopup::SetMUSIC_VALUE(int level) {
    Settings().SetMusicValue(level);
}
int UISettingPopup::WEAK_COLOR() {
    return Settings().WeakColor();
}
void UISettingPopup::SetWEAK_COLOR(int colourSet) {
    Settings().SetWeakColor(colourSet);
}

host::HandlerList<>& UISettingPopup::OnUpdateWeakColor() {
    return Settings().OnUpdateWeakColor();
}

UISettingPopup::UISettingPopup(EventLog logCustom) : logCustom_(std::move(logCustom)) {}

host::Template UISettingPopup::Make(EventLog logCustom) {
    return SettingPopupLayout::Make(std::move(logCustom));
}

void UISettingPopup::SetWidgets(const Widgets& widgets) {
    notificationSwitch_ = host::Weak<Switch>(widgets.notificationSwitch);
    vibrateSwitch_ = host::Weak<Switch>(widgets.vibrateSwitch);
    soundSwitch_ = host::Weak<Switch>(widgets.soundSwitch);
    musicSwitch_ = host::Weak<Switch>(widgets.musicSwitch);
    statisticsSwitch_ = host::Weak<Switch>(widgets.statisticsSwitch);
    notificationImgs_ = widgets.notificationImgs;
    vibrateImgs_ = widgets.vibrateImgs;
    soundImgs_ = widgets.soundImgs;
    musicImgs_ = widgets.musicImgs;
    statisticsImgs_ = widgets.statisticsImgs;
    versionTxt_ = host::Weak<host::Text>(widgets.versionTxt);
    languageImg_ = host::Weak<host::Image>(widgets.languageImg);
    weakChessImg_ = host::Weak<host::Image>(widgets.weakChessImg);
    // Binding reads the weak members, so it has to follow their assignment above. Each call adds
    // handlers and removes none: binding the same switch twice would run its handler twice per
    // change.
    Bind(notificationSwitch_, &UISettingPopup::OnNotificationChange);
    Bind(vibrateSwitch_, &UISettingPopup::OnVibrateChange);
    Bind(soundSwitch_, &UISettingPopup::OnSoundChange);
    Bind(musicSwitch_, &UISettingPopup::OnMusicChange);
    Bind(statisticsSwitch_, &UISettingPopup::OnStatisticsChange);
}

void UISettingPopup::Bind(const host::Weak<Switch>& control, void (UISettingPopup::*handler)()) {
    if (Switch* target = control.Get()) {
        // The switch lives inside this popup, so the handler never outlives it.
        target->onValueChange().Add([this, handler] { (this->*handler)(); });
    }
}

void UISettingPopup::OnCustomStart() {
    UIPopupBase::OnCustomStart();
    GameManager* manager = GameManager::Instance();
    host::Text* version = versionTxt();
    // Without the game manager or the text widget the version label simply stays as it was built.
    if (manager == nullptr || version == nullptr) return;
    const Config::ConfigGame& config = manager->ConfigGame();
    version->SetText(config.AppVersion() + " (" + std::to_string(config.Version()) + ")");
}

void UISettingPopup::OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    // Load first, then call the handler. In the other order the handler would read the switch's
    // previous position and write that over the stored choice: with "on" stored and the switch
    // still off, the setting would become off.
    LoadSwitch(notificationSwitch_, NOTIFICATION_ISON());
    OnNotificationChange();
    LoadSwitch(vibrateSwitch_, VIBRATE_ISON());
    OnVibrateChange();
    // The switch knows only on and off, while the store holds a level. Any level above 0 loads as
    // on, and the handler then stores kOnVolume in its place.
    LoadSwitch(soundSwitch_, SOUND_VALUE() > 0);
    OnSoundChange();
    LoadSwitch(musicSwitch_, MUSIC_VALUE() > 0);
    OnMusicChange();
    LoadSwitch(statisticsSwitch_, AnalyticsManager::COLLECTION_ISON());
    OnStatisticsChange();

    // A second show without a hide between would otherwise overwrite the id of the first
    // subscription, which could then no longer be removed.
    UnsubscribeLanguage();
    languageSubscription_ =
        LocalizationManager::SubscribeOnUpdateText([this] { OnUpdateLanguage(); });
    // The subscription reports only later changes, so the flag for the present language is set
    // here.
    OnUpdateLanguage();
    OnUpdateChessColor();
}

void UISettingPopup::OnCustomHide() {
    UIPopupBase::OnCustomHide();
    // The callback captures this popup, so it is taken back on hiding; the next show subscribes
    // again and refreshes the flag itself.
    UnsubscribeLanguage();
}

void UISettingPopup::OnCustomForceClose() {
    PressClose();
}

void UISettingPopup::UnsubscribeLanguage() {
    if (languageSubscription_ == 0) return;
    LocalizationManager::UnsubscribeOnUpdateText(languageSubscription_);
    // Back to 0, the mark for no subscription, so a repeated call returns at the top and does not
    // remove the same id twice.
    languageSubscription_ = 0;
}

void UISettingPopup::LoadSwitch(const host::Weak<Switch>& control, bool on) {
    if (Switch* target = control.Get()) {
        target->isOn = on;
        target->SetSwitch(kSwitchSeconds);
    }
}

// A missing switch reads as off, and a handler that runs without its switch stores off.
bool UISettingPopup::StateOf(const host::Weak<Switch>& control) {
    const Switch* target = control.Get();
    return target != nullptr && target->isOn;
}

void UISettingPopup::ShowIcons(const SwitchIcons& icons, bool on) {
    // The order of the pair is fixed: index 0 is the icon for off, index 1 the one for on. Either
    // may be missing.
    if (host::Node* off = icons[0].Get()) off->SetActive(!on);
    if (host::Node* onIcon = icons[1].Get()) onIcon->SetActive(on);
}

void UISettingPopup::OnNotificationChange() {
    const bool on = StateOf(notificationSwitch_);
    SetNOTIFICATION_ISON(on);
    ShowIcons(notificationImgs_, on);
}

void UISettingPopup::OnVibrateChange() {
    const bool on = StateOf(vibrateSwitch_);
    SetVIBRATE_ISON(on);
    ShowIcons(vibrateImgs_, on);
}

void UISettingPopup::OnSoundChange() {
    const bool on = StateOf(soundSwitch_);
    const int level = on ? kOnVolume : 0;
    SetSOUND_VALUE(level);
    ShowIcons(soundImgs_, on);
    // The store keeps the level for later, and this call applies it to the sound already running;
    // both are needed.
    SoundManager::SetVolumeSoundInt(level);
}

void UISettingPopup::OnMusicChange() {
    const bool on = StateOf(musicSwitch_);
    const int level = on ? kOnVolume : 0;
    SetMUSIC_VALUE(level);
    ShowIcons(musicImgs_, on);
    // The volume is set before the track is asked for, so music switched on does not begin at the
    // 0 left from being off.
    SoundManager::SetVolumeMusicInt(level);
    // The track keeps playing while muted, so switching back on does not restart it.
    if (on) SoundManager::PlayMusic(SoundConstanceId::ThienChiChamThuTaiTamVariousArtists, true);
}

void UISettingPopup::OnStatisticsChange() {
    const bool on = StateOf(statisticsSwitch_);
    // Off stops the collection and empties the outbox of events not yet sent.
    if (on != AnalyticsManager::COLLECTION_ISON()) AnalyticsManager::SetCOLLECTION_ISON(on);
    ShowIcons(statisticsImgs_, on);
}

void UISettingPopup::OnUpdateLanguage() {
    host::Image* flag = languageImg();
    if (flag == nullptr) return;
    // With no current language the flag keeps its last sprite.
    if (const auto* language = LocalizationManager::GetCurrentLanguage()) {
        flag->SetSprite(language->FlagSpr());
    }
}

void UISettingPopup::OnUpdateChessColor() {
    GameManager* manager = GameManager::Instance();
    host::Image* preview = weakChessImg();
    if (manager == nullptr || preview == nullptr) return;
    const auto& sprites = manager->ConfigGame().ChessSprs();
    // The number of sprites is passed along so that the index can be checked against it. The test
    // for a negative result must come before the cast below, since -1 as std::size_t would be a
    // huge index.
    const int index = room::ChessController::SpriteIndexOf(
        board::ChineseChessType::King, false, WEAK_COLOR(), static_cast<int>(sprites.size()));
    // A stored set beyond the configured ones leaves the preview as it was.
    if (index < 0) return;
    preview->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

void UISettingPopup::PressLanguage() {
    UIManager::ShowPopup(UIPopupConstanceId::UIChooseLanguagePopup);
    LogPress("PressLanguage");
}

void UISettingPopup::PressChooseChessColor() {
    UIManager::ShowPopup(UIPopupConstanceId::UIChooseChessColorPopup);
    LogPress("PressChooseChessColor");
}

void UISettingPopup::PressChooseChessBoard() {}

void UISettingPopup::LogPress(std::string_view content) const {
    // The logger given at construction takes the press; if it is empty, AnalyticsManager does.
    // Both get the same event name and content.
    if (logCustom_) {
        logCustom_(UIPopupConstanceId::UISettingPopup, content, "");
    } else {
        AnalyticsManager::LogCustom(UIPopupConstanceId::UISettingPopup, content, "");
    }
}

void UISettingPopup::PressClose() {
    // A forced close ends here too, through OnCustomForceClose, so both ways of closing hide the
    // popup alike.
    UIManager::HidePopup(this);
}

}  // namespace screens
