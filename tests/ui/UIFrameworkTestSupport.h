#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/UIViewBase.h"
#include "ui/effects/ScaleShowEffect.h"

namespace uitest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A popup or view that counts what the manager did to it; one that closes on the back key
// hides itself as the game's popups do.
template <class Base>
class Probe : public Base {
  public:
    explicit Probe(bool closesOnBack) : closesOnBack_(closesOnBack) {}

    int shows = 0;
    int hides = 0;
    int forceCloses = 0;
    Quorin::MiniPopup::Core::InstantiateData lastData;

    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& data) override {
        ++shows;
        lastData = data;
    }
    void OnCustomHide() override { ++hides; }
    void OnCustomForceClose() override {
        ++forceCloses;
        if (!closesOnBack_) return;
        if constexpr (std::is_base_of_v<Quorin::MiniPopup::Core::UIPopupBase, Base>) {
            Quorin::MiniPopup::UIManager::HidePopup(this);
        } else {
            Quorin::MiniPopup::UIManager::HideView(this->GetNode().Name());
        }
    }

  private:
    bool closesOnBack_;
};

using ProbePopup = Probe<Quorin::MiniPopup::Core::UIPopupBase>;
using ProbeView = Probe<Quorin::MiniPopup::Core::UIViewBase>;

// A probe popup, optionally popping in and out with a ScaleShowEffect on its own node.
inline host::Template PopupTemplate(std::string name, bool closesOnBack = true,
                                    bool withEffect = false) {
    return {std::move(name), [closesOnBack, withEffect] {
                auto root = std::make_unique<host::Node>();
                auto& popup = root->AddComponent<ProbePopup>(closesOnBack);
                if (withEffect) popup.SetBaseEffect(&root->AddComponent<ScaleShowEffect>());
                return root;
            }};
}

inline host::Template ViewTemplate(std::string name, bool closesOnBack = false) {
    return {std::move(name), [closesOnBack] {
                auto root = std::make_unique<host::Node>();
                root->AddComponent<ProbeView>(closesOnBack);
                return root;
            }};
}

// Everything the debug log was sent while it lives.
class LogCapture {
  public:
    LogCapture()
        : capture_([this](std::string_view message) { messages_.emplace_back(message); }) {}
    std::vector<std::string> Take() { return std::exchange(messages_, {}); }

  private:
    std::vector<std::string> messages_;
    Quorin::xDebug::Capture capture_;
};

// A scene with the standard manager set-up (no splash), driven by the manual clock.
class UIScene {
  public:
    explicit UIScene(Quorin::MiniPopup::UIManagerSettings settings = {}) {
        settings.showSplashOnInit = false;
        objects = Quorin::MiniPopup::StandardUI::Install(scene.Root(), std::move(settings));
    }

    Quorin::MiniPopup::UIManager& Manager() const { return *objects.manager; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Runs frames until `seconds` have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Presses the back key and runs the frame that sees it.
    void BackKey() {
        scene.GetInput().PushKeyDown(host::kBackKeyCode);
        scene.Frame(kFrame);
    }

    host::Scene scene;
    Quorin::MiniPopup::StandardUIObjects objects;
};

}  // namespace uitest
