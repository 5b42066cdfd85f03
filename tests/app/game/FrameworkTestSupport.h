#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game/FirstScene.h"
#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "host/scene/Input.h"
#include "host/scene/Template.h"
#include "host/storage/PreferenceStore.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/UIViewConstanceId.h"
#include "ui/core/UIViewBase.h"

namespace frameworktest {

inline constexpr const char* kDeviceId = "test-device-0001";
inline constexpr double kMusicSeconds = 64.0;
inline constexpr double kEffectSeconds = 0.5;

// Stands in for the main screen: counts its shows and back keys.
class MainScreenProbe : public Quorin::MiniPopup::Core::UIViewBase {
  public:
    int shows = 0;
    int forceCloses = 0;
    Quorin::MiniPopup::Core::InstantiateData lastData;

    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& data) override {
        ++shows;
        lastData = data;
    }
    void OnCustomForceClose() override { ++forceCloses; }

    static host::Template Make() {
        return {std::string(Quorin::MiniPopup::UIViewConstanceId::UIMainScreenView), [] {
                    auto root = std::make_unique<host::Node>();
                    root->Layout().FillParent();
                    root->AddComponent<MainScreenProbe>();
                    return root;
                }};
    }
};

// The game's first scene on the headless driver, with fresh in-memory stores and a silent
// backend that knows the game's clips and routes the sound manager's mixer parameters.
class FirstSceneTest : public ::testing::Test {
  protected:
    // `pictures` makes the window's pictures (empty: the game's drawn art).
    explicit FirstSceneTest(host::PictureSourceFactory pictures = {})
        : driver(xqtest::DriverOptions{.pictures = std::move(pictures)},
                 Quorin::MiniSound::SoundManager::MixerRouting()) {
        for (const std::string& clip : app::game::FirstScene::SoundClips()) {
            const bool music =
                clip == Quorin::MiniSound::SoundConstanceId::ThienChiChamThuTaiTamVariousArtists;
            driver.Audio().AddClip(clip, music ? kMusicSeconds : kEffectSeconds);
        }
    }

    // Builds the first scene from the shipped assets; fails the test when it cannot.
    void Start() {
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string(kDeviceId); };
        setup.viewTemplates.push_back(MainScreenProbe::Make());
        auto built = app::game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
        ASSERT_TRUE(built) << built.Error();
        made = built.Value();
    }
    // Runs the splash to its end (about two seconds) and a little more.
    void RunSplash() { driver.AdvanceSeconds(2.5f); }

    void BackKey() {
        driver.Scene().GetInput().PushKeyDown(host::kBackKeyCode);
        driver.AdvanceFrames(1);
    }

    xqtest::InstalledStores stores;
    xqtest::HeadlessDriver driver;
    app::game::FirstSceneObjects made;
    // What the framework's debug log was sent.
    std::vector<std::string> log;
    Quorin::xDebug::Capture capture{[this](std::string_view line) { log.emplace_back(line); }};
};

}  // namespace frameworktest
