#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/PlayerSettings.h"
#include "host/device/ClipboardWriter.h"
#include "host/scene/Template.h"
#include "ui/core/UIViewBase.h"
#include "ui/core/ViewArgument.h"

namespace host {
class ShareService;
}  // namespace host

namespace screens {

// The main menu: starts a Classic, Hide or hard game, opens the settings and the other games
// and shares the game's store link. On its first show without a stored language it opens the
// language choice, which the player must answer. The back key asks before it quits the program.
// Every press is reported with the screen's id as the event name and the handler's name as the
// content. Its static LANGUAGE_ID reaches the stored language choice, which the player's settings
// keep.
class UIMainScreenView : public Quorin::MiniPopup::Core::UIViewBase {
  public:
    static constexpr std::string_view kLanguageIdKey = PlayerSettings::kLanguageIdKey;
    // The language id meaning that no language has been chosen yet.
    static constexpr int kNoLanguage = PlayerSettings::kNoLanguage;
    // Where the store link goes in the shared text of the language files.
    static constexpr std::string_view kShareLinkKey = "$link";

    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    // What the screen needs from the program; any part may be empty.
    struct Services {
        // Ends the program (the back key).
        std::function<void()> quit;
        // The share facility: the text goes to the clipboard and a banner with `copiedText`
        // (empty: the language's "share_copied_title") confirms it.
        host::ClipboardWriter clipboard;
        std::string copiedText;
        // The app's page in its store, shared with the text above (empty: the configuration's).
        std::string storeLink;
        // Where presses are reported (empty: the analytics gateway).
        EventLog logCustom;
    };

    explicit UIMainScreenView(Services services);
    ~UIMainScreenView() override;

    // Named "UIMainScreenView": the screen with its layout (MainScreenLayout).
    static host::Template Make(Services services);

    static int LANGUAGE_ID();
    static void SetLANGUAGE_ID(int languageId);

    // Opens the forced language choice while none is stored, then plays the menu's tap.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override;

    void PressClassic();
    void PressHide();
    void PressHard();
    // The help room of the current hard puzzle (no button yet: the room comes later).
    void PressHelpHard();
    void PressSetting();
    // The other-apps list.
    void PressOtherGame();
    void PressShare();
    // The statistics, first of Classic at the stored level.
    void PressStatistics();

    // The text PressShare hands the share facility.
    std::string ShareText() const;

  private:
    // Leaves every screen for the game screen in `mode` (0 Classic, 1 Hide, 2 Hard).
    static void StartGame(int mode);
    void Log(std::string_view content) const;

    Services services_;
    // Made on the first share, in this screen's scene.
    std::unique_ptr<host::ShareService> share_;
};

}  // namespace screens
