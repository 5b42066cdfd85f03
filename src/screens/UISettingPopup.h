#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "config/PlayerSettings.h"
#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "screens/Switch.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace screens {

// The settings popup: switches for notifications, vibration, sound effects, music and usage
// statistics (the analytics collection; off also empties the events not yet sent), the
// current language's flag with a button to the language choice, the chosen Black piece set
// with a button to the colour choice, and the build's version. A switch takes effect and is
// stored at once; there is no OK or cancel. Every value lives in the store and is read again
// on each show. Its static accessors reach the stored settings and the event that tells the
// board to redraw its pieces after the Black colour set changed, which the player's settings
// keep.
class UISettingPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    // The stored keys, kept by the player's settings.
    static constexpr std::string_view kNotificationIsOnKey = PlayerSettings::kNotificationIsOnKey;
    static constexpr std::string_view kVibrateIsOnKey = PlayerSettings::kVibrateIsOnKey;
    static constexpr std::string_view kSoundValueKey = PlayerSettings::kSoundValueKey;
    static constexpr std::string_view kMusicValueKey = PlayerSettings::kMusicValueKey;
    static constexpr std::string_view kWeakColorKey = PlayerSettings::kWeakColorKey;

    static constexpr int kDefaultVolume = PlayerSettings::kDefaultVolume;
    // The level a sound or music switch stores when on.
    static constexpr int kOnVolume = 5;
    static constexpr float kSwitchSeconds = 0.15f;

    // The stored values, kept by the player's settings.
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

    // Reports a named event: event name, content, error (the analytics' LogCustom).
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    // `logCustom` may be empty: the presses then go to the analytics gateway.
    explicit UISettingPopup(EventLog logCustom = {});

    // The popup's look for the 720 x 1280 screen, named "UISettingPopup".
    static host::Template Make(EventLog logCustom = {});

    // For each switch its two icons: element 0 shown while off, element 1 while on.
    using SwitchIcons = std::array<host::Weak<host::Node>, 2>;

    // The widgets, set by the layout.
    struct Widgets {
        Switch* notificationSwitch = nullptr;
        Switch* vibrateSwitch = nullptr;
        Switch* soundSwitch = nullptr;
        Switch* musicSwitch = nullptr;
        Switch* statisticsSwitch = nullptr;
        SwitchIcons notificationImgs;
        SwitchIcons vibrateImgs;
        SwitchIcons soundImgs;
        SwitchIcons musicImgs;
        SwitchIcons statisticsImgs;
        host::Text* versionTxt = nullptr;
        host::Image* languageImg = nullptr;
        host::Image* weakChessImg = nullptr;
    };
    // Takes the widgets and binds each switch's change event to its handler.
    void SetWidgets(const Widgets& widgets);

    // Reads the stored values into the switches, which store them back at once (so a level
    // of 4 becomes 5), and shows the current flag and Black piece set.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomHide() override;
    // The back key closes the popup.
    void OnCustomForceClose() override;

    void OnNotificationChange();
    void OnVibrateChange();
    void OnSoundChange();
    void OnMusicChange();
    void OnStatisticsChange();

    void PressLanguage();
    void PressChooseChessColor();
    // No board choice exists yet.
    void PressChooseChessBoard();
    void PressClose();

    void OnUpdateLanguage();
    void OnUpdateChessColor();

    Switch* notificationSwitch() const { return notificationSwitch_.Get(); }
    Switch* vibrateSwitch() const { return vibrateSwitch_.Get(); }
    Switch* soundSwitch() const { return soundSwitch_.Get(); }
    Switch* musicSwitch() const { return musicSwitch_.Get(); }
    Switch* statisticsSwitch() const { return statisticsSwitch_.Get(); }
    const SwitchIcons& notificationImgs() const { return notificationImgs_; }
    const SwitchIcons& vibrateImgs() const { return vibrateImgs_; }
    const SwitchIcons& soundImgs() const { return soundImgs_; }
    const SwitchIcons& musicImgs() const { return musicImgs_; }
    const SwitchIcons& statisticsImgs() const { return statisticsImgs_; }
    host::Text* versionTxt() const { return versionTxt_.Get(); }
    host::Image* languageImg() const { return languageImg_.Get(); }
    host::Image* weakChessImg() const { return weakChessImg_.Get(); }

  protected:
    // Writes the version text.
    void OnCustomStart() override;

  private:
    // The switch's state, false without a switch.
    static bool StateOf(const host::Weak<Switch>& control);
    // Shows element 1 and hides element 0 when on, the reverse when off.
    static void ShowIcons(const SwitchIcons& icons, bool on);
    static void LoadSwitch(const host::Weak<Switch>& control, bool on);
    void Bind(const host::Weak<Switch>& control, void (UISettingPopup::*handler)());
    void UnsubscribeLanguage();
    // Reports a press under the popup's id.
    void LogPress(std::string_view content) const;

    EventLog logCustom_;

    host::Weak<Switch> notificationSwitch_;
    host::Weak<Switch> vibrateSwitch_;
    host::Weak<Switch> soundSwitch_;
    host::Weak<Switch> musicSwitch_;
    host::Weak<Switch> statisticsSwitch_;
    SwitchIcons notificationImgs_;
    SwitchIcons vibrateImgs_;
    SwitchIcons soundImgs_;
    SwitchIcons musicImgs_;
    SwitchIcons statisticsImgs_;
    host::Weak<host::Text> versionTxt_;
    host::Weak<host::Image> languageImg_;
    host::Weak<host::Image> weakChessImg_;
    host::HandlerId languageSubscription_ = 0;
};

}  // namespace screens
