#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/scene/Input.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIYesNoMessageBoxPopup.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/UIViewBase.h"

namespace mainscreentest {

using Quorin::MiniPopup::Core::InstantiateData;

// Stands in for a screen the main menu opens, keeping what it was shown with.
template <class Base>
class Stand : public Base {
  public:
    int shows = 0;
    InstantiateData lastData;

    void OnCustomShow(const InstantiateData& data) override {
        ++shows;
        lastData = data;
    }
};

template <class Base>
host::Template StandTemplate(std::string_view name) {
    // The name is the id that opens the screen and also the node name Shown searches for, so it
    // has to match what the main screen asks for.
    return {std::string(name), [] {
                auto root = std::make_unique<host::Node>();
                root->Layout().FillParent();
                root->AddComponent<Stand<Base>>();
                return root;
            }};
}

struct Event {
    std::string name;
    std::string content;
    std::string error;
    // Compares all three fields, so an expected event with an empty error also checks that no
    // error was reported.
    bool operator==(const Event&) const = default;
};

inline constexpr std::string_view kStoreLink = "https://example.com/xiangqi";

// A headless scene with English texts, sounds into the driver's silent audio, the view and popup
// manager with the main screen and stand-ins for every screen it opens; the main screen is not
// shown yet. Records quits, the clipboard and the reported events.
class MainScreenFixture {
  public:
    explicit MainScreenFixture(bool video = false)
        : driver_(xqtest::DriverOptions{.video = video},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        xqtest::GameManagers::AddLocalization(managers);
        xqtest::GameManagers::AddSound(managers, driver_.Audio());

        using Quorin::MiniPopup::Core::UIPopupBase;
        using Quorin::MiniPopup::Core::UIViewBase;
        Quorin::MiniPopup::UIManagerSettings settings;
        // Without a splash the test decides when the first screen appears, after it has set the
        // stored language.
        settings.showSplashOnInit = false;
        // The callbacks made by Services hold a pointer to this fixture, so it must stay at one
        // address while the screen lives.
        settings.viewTemplates = {screens::UIMainScreenView::Make(Services()),
                                  StandTemplate<UIViewBase>("UIInroomView"),
                                  StandTemplate<UIViewBase>("UIHelpRoomView")};
        settings.popupTemplates = {StandTemplate<UIPopupBase>("UISettingPopup"),
                                   StandTemplate<UIPopupBase>("UIChooseLanguagePopup"),
                                   StandTemplate<UIPopupBase>("UIOtherGamePopup"),
                                   StandTemplate<UIPopupBase>("UIStatisticsPopup")};
        Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        driver_.AdvanceFrames(1);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }
    xqtest::InstalledStores& Stores() { return stores_; }

    screens::UIMainScreenView& ShowMainScreen() {
        auto* view = dynamic_cast<screens::UIMainScreenView*>(
            Quorin::MiniPopup::UIManager::ShowView("UIMainScreenView"));
        // Frames run before returning so that callers see what showing leads to, such as the
        // language popup when no language is stored.
        driver_.AdvanceFrames(2);
        return *view;
    }

    // The stand-in of that id when it is shown.
    template <class Base>
    Stand<Base>* Shown(std::string_view name) {
        host::Node* node = driver_.Find("Screens/" + std::string(name));
        // A screen that was created and then hidden stays in the tree, so finding the node is not
        // enough.
        if (node == nullptr || !node->ActiveInHierarchy()) return nullptr;
        return node->GetComponent<Stand<Base>>();
    }
    // The yes/no box on top of the popups, while it is shown.
    UIYesNoMessageBoxPopup* YesNoBox() const {
        const auto* manager = Quorin::MiniPopup::UIManager::Instance();
        if (manager == nullptr) return nullptr;
        const auto stack = manager->PopupStack();
        if (stack.empty() || stack.back() == nullptr) return nullptr;
        // Only the top popup is looked at: a yes/no box covered by another popup gives null.
        auto* box = dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
        return box != nullptr && box->GetNode().ActiveSelf() ? box : nullptr;
    }
    bool MainScreenShown() {
        host::Node* node = driver_.Find("Screens/UIMainScreenView");
        return node != nullptr && node->ActiveInHierarchy();
    }

    // Taps a main-screen button by its path below the screen.
    bool Tap(std::string_view path) {
        return driver_.TapPath("Screens/UIMainScreenView/" + std::string(path));
    }
    void BackKey() {
        driver_.Scene().GetInput().PushKeyDown(host::kBackKeyCode);
        driver_.AdvanceFrames(1);
    }

    int quits = 0;
    std::vector<std::string> clipboard;
    // Set to false to make copying fail: the text is then not recorded and the screen is told
    // false.
    bool clipboardWorks = true;
    std::vector<Event> events;

  private:
    screens::UIMainScreenView::Services Services() {
        return {
            .quit = [this] { ++quits; },
            .clipboard =
                [this](std::string_view text) {
                    if (clipboardWorks) clipboard.emplace_back(text);
                    return clipboardWorks;
                },
            .copiedText = "Copied",
            .storeLink = std::string(kStoreLink),
            .logCustom =
                [this](std::string_view name, std::string_view content, std::string_view error) {
                    events.push_back({std::string(name), std::string(content), std::string(error)});
                }};
    }

    // First, so the stores outlive every screen reading them.
    xqtest::InstalledStores stores_;
    // The recording members are declared earlier too, so the callbacks' targets outlive the scene
    // that holds the callbacks.
    xqtest::HeadlessDriver driver_;
};

}  // namespace mainscreentest
