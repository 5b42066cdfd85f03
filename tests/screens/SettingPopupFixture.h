#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "host/audio/PlayedClip.h"
#include "host/scene/Node.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/UISettingPopup.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/core/UIPopupBase.h"

namespace settingtest {

// Stands in for the popups the settings open: counts its shows and keeps their arguments.
class OpenedPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    // Grows with each show of this instance and is not reset by hiding.
    int shows = 0;
    Quorin::MiniPopup::Core::InstantiateData lastData;

    // Keeps only the arguments of the latest show; an earlier set is overwritten.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& data) override {
        ++shows;
        lastData = data;
    }
};

// Pairs the name with a factory that builds a new node on each call. The name is copied into a
// string, so the view passed in need not outlive the call.
inline host::Template OpenedPopupTemplate(std::string_view name) {
    return {std::string(name), [] {
                auto root = std::make_unique<host::Node>();
                root->AddComponent<OpenedPopup>();
                return root;
            }};
}

// A headless scene with the managers the settings popup talks to (configuration of version
// 12, texts in English, sounds into the driver's silent audio) and its template registered
// beside stand-ins for the language and colour choices, its events recorded; on a manual clock.
class SettingPopupFixture {
  public:
    static constexpr std::string_view kPopupPath = "Screens/UISettingPopup";
    // Seconds to wait after a show or a tap, chosen to outlast the popup and switch animations.
    // Tests that look at a state midway must go to the driver directly.
    static constexpr float kSettle = 0.6f;

    explicit SettingPopupFixture(bool video = false)
        : driver_(xqtest::DriverOptions{.video = video},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        gameManager =
            &xqtest::GameManagers::AddGameManager(managers, {}, [](Config::ConfigGameData& data) {
                // These two values make up the version line, which reads "Beta 1.0 (12)".
                data.appVersion = "Beta 1.0";
                data.version = 12;
            });
        xqtest::GameManagers::AddLocalization(managers);
        sound = &xqtest::GameManagers::AddSound(managers, driver_.Audio());

        Quorin::MiniPopup::UIManagerSettings settings;
        settings.showSplashOnInit = false;
        settings.popupTemplates = {
            screens::UISettingPopup::Make(
                [this](std::string_view event, std::string_view content, std::string_view error) {
                    // The callback captures this fixture, so the fixture must stay where it was
                    // built while the popup lives. The three parts are joined by bars, for example
                    // "UISettingPopup|PressLanguage|".
                    events.push_back(std::string(event) + "|" + std::string(content) + "|" +
                                     std::string(error));
                }),
            OpenedPopupTemplate(Quorin::MiniPopup::UIPopupConstanceId::UIChooseLanguagePopup),
            OpenedPopupTemplate(Quorin::MiniPopup::UIPopupConstanceId::UIChooseChessColorPopup)};
        ui = Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        driver_.AdvanceFrames(2);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }
    xqtest::InstalledStores& Stores() { return stores_; }

    static void ChooseLanguage(Quorin::MiniLocalization::SystemLanguage language) {
        Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(static_cast<int>(language));
    }

    // Opens the popup as the menu does and lets it pop in.
    screens::UISettingPopup& Open() {
        auto* popup =
            dynamic_cast<screens::UISettingPopup*>(Quorin::MiniPopup::UIManager::ShowPopup(
                Quorin::MiniPopup::UIPopupConstanceId::UISettingPopup));
        driver_.AdvanceSeconds(kSettle);
        return *popup;
    }
    // A popup that was never created and one that is hidden both count as closed.
    bool IsOpen() {
        host::Node* node = driver_.Find(kPopupPath);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Taps a node below the popup's panel ("Music/Switch") and lets it settle.
    bool Tap(std::string_view panelPath) {
        // The result is kept until the wait is over, so time advances by the same amount whether
        // or not the tap landed.
        const bool tapped =
            driver_.TapPath(std::string(kPopupPath) + "/Panel/" + std::string(panelPath));
        driver_.AdvanceSeconds(kSettle);
        return tapped;
    }
    template <class T>
    T* Opened(std::string_view id) {
        // Looks for the popup by its id below "Screens". A popup that exists but is hidden gives
        // nullptr, so a result other than null also proves that it is showing.
        host::Node* node = driver_.Find("Screens/" + std::string(id));
        return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<T>() : nullptr;
    }
    // Counts entries of the background track in the log of played clips, so button sounds do not
    // disturb the number. A track that plays on without a new start adds nothing.
    int MusicStarts() {
        int count = 0;
        for (const host::PlayedClip& played : driver_.Audio().Played()) {
            if (played.clip ==
                Quorin::MiniSound::SoundConstanceId::ThienChiChamThuTaiTamVariousArtists)
                ++count;
        }
        return count;
    }

    // The reported events as "event|content|error".
    std::vector<std::string> events;
    GameManager* gameManager = nullptr;
    Quorin::MiniSound::SoundManager* sound = nullptr;
    Quorin::MiniPopup::StandardUIObjects ui;

  private:
    // Has to precede driver_: members are destroyed in reverse order, so the scene goes away
    // before the stores it uses.
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_;
};

}  // namespace settingtest
