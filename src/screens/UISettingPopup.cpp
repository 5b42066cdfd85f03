#include "screens/UISettingPopup.h"

#include "config/PreferenceStores.h"
#include "config/StoredBool.h"

bool UISettingPopup::NOTIFICATION_ISON() {
    return StoredBool::GetBool(kNotificationIsOnKey, true);
}
void UISettingPopup::SetNOTIFICATION_ISON(bool on) {
    StoredBool::SetBool(kNotificationIsOnKey, on);
}
bool UISettingPopup::VIBRATE_ISON() {
    return StoredBool::GetBool(kVibrateIsOnKey, true);
}
void UISettingPopup::SetVIBRATE_ISON(bool on) {
    StoredBool::SetBool(kVibrateIsOnKey, on);
}

int UISettingPopup::SOUND_VALUE() {
    return PreferenceStores::Plain().GetInt(kSoundValueKey, kDefaultVolume);
}
void UISettingPopup::SetSOUND_VALUE(int level) {
    PreferenceStores::Plain().SetInt(kSoundValueKey, level);
}
int UISettingPopup::MUSIC_VALUE() {
    return PreferenceStores::Plain().GetInt(kMusicValueKey, kDefaultVolume);
}
void UISettingPopup::SetMUSIC_VALUE(int level) {
    PreferenceStores::Plain().SetInt(kMusicValueKey, level);
}
int UISettingPopup::WEAK_COLOR() {
    return PreferenceStores::Plain().GetInt(kWeakColorKey, 0);
}
void UISettingPopup::SetWEAK_COLOR(int colourSet) {
    PreferenceStores::Plain().SetInt(kWeakColorKey, colourSet);
}

host::HandlerList<>& UISettingPopup::OnUpdateWeakColor() {
    static host::HandlerList<> event;
    return event;
}
