#pragma once

// The game's real screens after a start in one language, with the helpers that open them the
// way a player does and save a screenshot of each as <screen>_<language>.png.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game/FirstScene.h"
#include "app/game/GameScreens.h"
#include "localization/LocalizationManager.h"
#include "screens/SplashLayout.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "ui/UIManager.h"

namespace frameworktest {

struct ScreenLanguage {
    const char* name;
    int code;
};

inline constexpr ScreenLanguage kScreenLanguages[] = {
    {"en", 10},
    {"vi", 39},
    {"zh_hans", 40},
    {"zh_hant", 41},
};

class ScreensScreenshotTest : public FirstSceneTest,
                              public ::testing::WithParamInterface<ScreenLanguage> {
  protected:
    // Starts the game with the language stored, so the splash picks it and no choice is forced.
    void SetUp() override {
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        driver.App()->Renderer().SetClearColor(SplashLayout::kBackground);
        UIMainScreenView::SetLANGUAGE_ID(GetParam().code);
        game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string(kDeviceId); };
        game::GameScreens::AddTo(setup, {[] {}, [](std::string_view) { return true; },
                                         [](std::string_view) { return true; }});
        auto built = game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
        ASSERT_TRUE(built) << built.Error();
        made = built.Value();
        RunSplash();
        ASSERT_EQ(
            Quorin::MiniLocalization::LocalizationManager::GetCurrentLanguage()->SystemLanguage(),
            GetParam().code);
    }

    host::Node* FindIn(std::string_view screen, std::string_view name) {
        host::Node* top = driver.Find("Screens/" + std::string(screen));
        return top != nullptr ? top->FindInDescendants(name) : nullptr;
    }
    // Taps the first node of this name below a screen or popup and lets its animation end.
    bool TapIn(std::string_view screen, std::string_view name, float settle = 1.0f) {
        host::Node* node = FindIn(screen, name);
        if (node == nullptr || !driver.TapPath(node->Path())) return false;
        driver.AdvanceSeconds(settle);
        return true;
    }
    bool IsShown(std::string_view screen) {
        host::Node* node = driver.Find("Screens/" + std::string(screen));
        return node != nullptr && node->ActiveInHierarchy();
    }
    UIInroomView* Inroom() {
        return Quorin::MiniPopup::UIManager::GetView<UIInroomView>("UIInroomView");
    }
    // Saves <screen>_<language>.png; the file must be written.
    void Save(std::string_view screen) {
        const std::string name = std::string(screen) + "_" + GetParam().name;
        EXPECT_FALSE(driver.SaveScreenshot(name).empty()) << name << driver.Messages();
    }
    void CloseAllPopups() {
        Quorin::MiniPopup::UIManager::HideAllPopup();
        driver.AdvanceSeconds(0.6f);
    }
};

}  // namespace frameworktest
