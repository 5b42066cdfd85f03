/*
 * Builds a headless scene in the constructor and lets a test drive the two choice popups through
 * it by id and node path. The localisation and sound managers go under one "Managers" node before
 * the view and popup manager is installed, and one frame then passes. Open, Tap and BackKey act
 * first and then move the manual clock on by a fixed settle time, so a test reads the state after
 * the popups have reacted. The popups report through a callback that appends to the fixture's
 * event list, which tests compare as a whole.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "host/scene/Input.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/UIChooseChessColorPopup.h"
#include "screens/UIChooseLanguagePopup.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/core/UIPopupBase.h"

namespace choicetest {

using Quorin::MiniLocalization::SystemLanguage;

// Stands in for the settings popup, counting its shows.
class SettingsStandIn : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    int shows = 0;
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData&) override { ++shows; }
};

// Owns its three texts, because the log callback receives string views that need not outlive the
// call.
struct Event {
    std::string name;
    std::string content;
    std::string error;
    // Lets a test compare the whole event vector with one EXPECT_EQ, which also catches extra or
    // missing events.
    bool operator==(const Event&) const = default;
};

// The defaults give a silent run without video, with a game manager, in English; a test names just
// the member it changes.
struct ChoicePopupOptions {
    bool video = false;
    bool gameManager = true;
    SystemLanguage language = SystemLanguage::English;
};

// A headless scene for the two choice popups: the game configuration, the shipped languages
// (one of them chosen), sounds into silent audio, and the view and popup manager with the real
// popups, the main screen and a stand-in for the settings popup; on a manual clock. Records
// the reported events.
class ChoicePopupFixture {
  public:
    // Seconds on the manual clock, not real time; tests that call ShowView themselves advance by
    // the same amount.
    static constexpr float kSettle = 0.6f;

    explicit ChoicePopupFixture(ChoicePopupOptions options = {})
        : driver_(xqtest::DriverOptions{.video = options.video},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        host::Node& root = driver_.Scene().Root();
        managers_ = &root.CreateChild("Managers");
        if (options.gameManager) xqtest::GameManagers::AddGameManager(*managers_);
        InstallLanguages(ShippedLanguages());
        // Chosen after the manager holding the list has been added, and before any popup template
        // is installed.
        Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(
            static_cast<int>(options.language));
        xqtest::GameManagers::AddSound(*managers_, driver_.Audio());

        // Captures this, so the fixture must stay at its address while popups made with the
        // callback exist.
        const auto log = [this](std::string_view name, std::string_view content,
                                std::string_view error) {
            events.push_back({std::string(name), std::string(content), std::string(error)});
        };
        Quorin::MiniPopup::UIManagerSettings settings;
        settings.showSplashOnInit = false;
        settings.viewTemplates = {screens::UIMainScreenView::Make({})};
        settings.popupTemplates = {screens::UIChooseLanguagePopup::Make(log),
                                   screens::UIChooseChessColorPopup::Make(log),
                                   {"UISettingPopup", [] {
                                        auto node = std::make_unique<host::Node>();
                                        node->AddComponent<SettingsStandIn>();
                                        return node;
                                    }}};
        Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        driver_.AdvanceFrames(1);
    }

    // Returned by value, so a test can shorten its own list and pass it to InstallLanguages.
    static std::vector<Quorin::MiniLocalization::Core::LocalizationLanguageItem>
    ShippedLanguages() {
        return Quorin::MiniLocalization::ConfiguredLanguages::Load(std::string(XQ_ASSET_DIR) +
                                                                   "/localization")
            .Value();
    }

    // Replaces the localisation manager with one configuring `languages`, as a configuration
    // change would.
    void InstallLanguages(
        std::vector<Quorin::MiniLocalization::Core::LocalizationLanguageItem> languages) {
        // Nothing is found on the constructor's call. On a later one the old node is destroyed and
        // a frame passes before a node of the same name is created, so the two do not stand side
        // by side.
        if (host::Node* old = managers_->Find("LocalizationManager")) {
            old->Destroy();
            driver_.AdvanceFrames(1);
        }
        managers_->CreateChild("LocalizationManager")
            .AddComponent<Quorin::MiniLocalization::LocalizationManager>(std::move(languages));
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }
    xqtest::InstalledStores& Stores() { return stores_; }

    template <class T>
    T& Open(std::string_view id, const Quorin::MiniPopup::Core::InstantiateData& data = {}) {
        // The id must belong to a popup of type T, since the cast result is returned by reference.
        auto* popup = dynamic_cast<T*>(Quorin::MiniPopup::UIManager::ShowPopup(id, data));
        driver_.AdvanceSeconds(kSettle);
        return *popup;
    }
    // False both for a popup that has no node yet and for one whose node or an ancestor is
    // inactive.
    bool IsShown(std::string_view id) {
        host::Node* node = driver_.Find("Screens/" + std::string(id));
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Taps a node by its path below the screens ("UIChooseLanguagePopup/Panel/OkButton") and
    // lets the popups settle.
    bool Tap(std::string_view path) {
        // The result is kept from before the wait; the clock moves on even when the tap hit
        // nothing.
        const bool tapped = driver_.TapPath("Screens/" + std::string(path));
        driver_.AdvanceSeconds(kSettle);
        return tapped;
    }
    void BackKey() {
        driver_.Scene().GetInput().PushKeyDown(host::kBackKeyCode);
        driver_.AdvanceSeconds(kSettle);
    }

    // Declared ahead of the driver, so it is destroyed later and the callback has its target as
    // long as the scene lives.
    std::vector<Event> events;

  private:
    // First, so the stores outlive every screen reading them.
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_;
    // Not owned. Kept after construction because InstallLanguages looks up and replaces the
    // localisation node below it.
    host::Node* managers_ = nullptr;
};

}  // namespace choicetest
