#pragma once

#include <string_view>

#include "host/core/HandlerList.h"

// The settings popup. Its stored values: the two switches, the volume levels and the Black
// piece colour set.
class UISettingPopup {
  public:
    static constexpr std::string_view kNotificationIsOnKey = "UISettingPopup_Notification_IsOn";
    static constexpr std::string_view kVibrateIsOnKey = "UISettingPopup_Vibrate_IsOn";
    static constexpr std::string_view kSoundValueKey = "UISettingPopup_Sound_Value";
    static constexpr std::string_view kMusicValueKey = "UISettingPopup_Music_Value";
    static constexpr std::string_view kWeakColorKey = "UISettingPopup_Weak_Color";

    static constexpr int kDefaultVolume = 4;

    static bool NOTIFICATION_ISON();
    static void SetNOTIFICATION_ISON(bool on);
    static bool VIBRATE_ISON();
    static void SetVIBRATE_ISON(bool on);
    // Volume levels 0..5.
    static int SOUND_VALUE();
    static void SetSOUND_VALUE(int level);
    static int MUSIC_VALUE();
    static void SetMUSIC_VALUE(int level);
    // Which of the two Black piece sets is drawn, 0 or 1.
    static int WEAK_COLOR();
    static void SetWEAK_COLOR(int colourSet);

    // Raised by the colour choice after it wrote a new WEAK_COLOR; piece views redraw on it.
    static host::HandlerList<>& OnUpdateWeakColor();
};
