#pragma once

// The game's real screens after a start in one language, with the helpers that open them the
// way a player does and save a screenshot of each as <screen>_<language>.png.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/game/FirstScene.h"
#include "app/game/GameScreens.h"
#include "art/ArtLibrary.h"
#include "host/core/PictureShelf.h"
#include "host/core/ShelfPictureSource.h"
#include "host/sdl/PngDecoder.h"
#include "host/sdl/Screenshot.h"
#include "host/storage/DataDirectory.h"
#include "localization/LocalizationManager.h"
#include "screens/SplashLayout.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "services/MiniAds.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "tests/support/TempDirectory.h"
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

// The picture shelf of the downloaded icons, made before the window that shows it.
struct IconShelf {
    std::shared_ptr<host::PictureShelf> shelf = host::PictureShelf::Create();
};

class ScreensScreenshotTest : private IconShelf,
                              public FirstSceneTest,
                              public ::testing::WithParamInterface<ScreenLanguage> {
  protected:
    ScreensScreenshotTest()
        : FirstSceneTest(host::ShelfPictureSource::Over(art::ArtLibrary::Factory(), shelf)) {}

    // Starts the game with the language stored, so the splash picks it and no choice is forced.
    void SetUp() override {
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        driver.App()->Renderer().SetClearColor(screens::SplashLayout::kBackground);
        screens::UIMainScreenView::SetLANGUAGE_ID(GetParam().code);
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.miniAds.pictures = shelf;
        setup.miniAds.iconFolder = host::DataDirectory(icons.Path());
        setup.miniAds.decodeIcon = [](std::string_view bytes) {
            return host::sdl::PngDecoder::Decode(bytes);
        };
        setup.deviceId = [] { return std::string(kDeviceId); };
        app::game::GameScreens::AddTo(setup, {[] {}, [](std::string_view) { return true; },
                                              [](std::string_view) { return true; }});
        auto built = app::game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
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
    screens::UIInroomView* Inroom() {
        return Quorin::MiniPopup::UIManager::GetView<screens::UIInroomView>("UIInroomView");
    }
    // Saves <screen>_<language>.png; the file must be written.
    void Save(std::string_view screen) {
        const std::string name = std::string(screen) + "_" + GetParam().name;
        EXPECT_FALSE(driver.SaveScreenshot(name).empty()) << name << driver.Messages();
    }
    // Puts a list of four games in the store, three of them with a stored icon, and has the
    // cross-promotion manager rebuild its list from it, as at the next start.
    void StoreGameList() {
        struct Game {
            const char* bundleId;
            const char* names;
            host::PixelImage::Pixel back;
            host::PixelImage::Pixel front;
        };
        const Game games[] = {
            {"com.quorin.gomoku",
             R"("English": "Gomoku", "Vietnamese": "Cờ caro", "ChineseSimplified": "五子棋",
                "ChineseTraditional": "五子棋")",
             {34, 120, 74, 255},
             {250, 250, 240, 255}},
            {"com.quorin.mahjong",
             R"("English": "Mahjong Solitaire", "Vietnamese": "Mạt chược xếp hình",
                "ChineseSimplified": "麻将接龙", "ChineseTraditional": "麻將接龍")",
             {180, 40, 40, 255},
             {255, 214, 90, 255}},
            {"com.quorin.weiqi",
             R"("English": "Go Master", "Vietnamese": "Cờ vây", "ChineseSimplified": "围棋大师",
                "ChineseTraditional": "圍棋大師")",
             {230, 190, 120, 255},
             {30, 30, 30, 255}},
            {"com.quorin.xiangqi.online",
             R"("English": "Xiangqi Online", "Vietnamese": "Cờ tướng trực tuyến",
                "ChineseSimplified": "在线象棋", "ChineseTraditional": "線上象棋")",
             {},
             {}},
        };
        std::string list = R"({"Items": [)";
        for (const Game& game : games) {
            // The game without an icon has no address, so nothing is downloaded.
            std::string url;
            if (game.back.a != 0) {
                url = std::string("https://cdn.invalid/") + game.bundleId + ".png";
                ASSERT_FALSE(host::sdl::Screenshot::SavePng(
                    IconPicture(game.back, game.front),
                    icons.Path() / (std::string(game.bundleId) + ".png")));
                Quorin::MiniAds::MiniAds::setDownloadIcon(url, true);
            }
            list.append(list.back() == '[' ? "" : ",")
                .append(R"({"BundleId": ")")
                .append(game.bundleId)
                .append(R"(", "IconUrl": ")")
                .append(url)
                .append(R"(", "Name": {)")
                .append(game.names)
                .append("}}");
        }
        Quorin::MiniAds::MiniAds::setLastGameJson(list.append("]}"));
        made.miniAds->Init(true);
    }
    // A rounded tile of one colour with a disc of another.
    static host::PixelImage IconPicture(host::PixelImage::Pixel back,
                                        host::PixelImage::Pixel front) {
        constexpr int kSide = 256;
        host::PixelImage image(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float cx = std::min(x, kSide - 1 - x), cy = std::min(y, kSide - 1 - y);
                const float corner = 40.0f;
                const bool outside =
                    cx < corner && cy < corner && std::hypot(corner - cx, corner - cy) > corner;
                const float dx = x - kSide / 2.0f, dy = y - kSide / 2.0f;
                const bool disc = std::hypot(dx, dy) < kSide * 0.3f;
                if (!outside) image.At(x, y) = disc ? front : back;
            }
        }
        return image;
    }

    void CloseAllPopups() {
        Quorin::MiniPopup::UIManager::HideAllPopup();
        driver.AdvanceSeconds(0.6f);
    }

    // The icon cache of the run.
    TempDirectory icons;
};

}  // namespace frameworktest
