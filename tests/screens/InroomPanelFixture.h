#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigGame.h"
#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "config/RemoteValues.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "host/widgets/Image.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace panelstest {

// Remote values holding hard-puzzle packs, given in the order they were set.
class TestRemoteValues : public Config::RemoteValues {
  public:
    std::vector<std::string> keys;
    std::map<std::string, std::string, std::less<>> values;

    // Packs of ten puzzles each, in the service's order.
    void SetPacks(const std::vector<int>& packs) {
        keys.clear();
        values.clear();
        for (int pack : packs) {
            std::string json = "{";
            for (int i = 0; i < Config::ConfigGame::kPuzzlesPerPack; ++i) {
                if (i > 0) json += ",";
                json += "\"Fen" + std::to_string(i) + "\":\"4k4/9/9/9/9/9/9/9/9/4K4 w - e0e1\"";
            }
            json += "}";
            const std::string key =
                std::string(Config::ConfigGame::kHardPackPrefix) + std::to_string(pack);
            keys.push_back(key);
            values[key] = json;
        }
    }

    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override {
        std::vector<std::string> found;
        for (const std::string& key : keys)
            if (key.starts_with(prefix)) found.push_back(key);
        return found;
    }
    std::string ValueOf(std::string_view key) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

// A headless scene with the managers the settings panels use (the game configuration with one
// pack of puzzles numbered 0 to 9, English texts, fresh stores) and a screen node to put the
// panels on.
class InroomPanelFixture {
  public:
    explicit InroomPanelFixture(bool video = false)
        : driver_(xqtest::DriverOptions{.video = video}) {
        remote.SetPacks({0});
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        Config::ConfigGame config(
            Config::ConfigGameLoader::LoadFile(std::string(XQ_ASSET_DIR) + "/config/game.json"),
            [this]() -> const Config::RemoteValues* { return &remote; });
        gameManager = &managers.CreateChild("GameManager")
                           .AddComponent<GameManager>(std::move(config), nullptr,
                                                      [] { return std::string("test-device"); });
        gameManager->ConfigGame().OnLoadingDone();
        auto languages = Quorin::MiniLocalization::ConfiguredLanguages::Load(
            std::string(XQ_ASSET_DIR) + "/localization");
        managers.CreateChild("LocalizationManager")
            .AddComponent<Quorin::MiniLocalization::LocalizationManager>(
                std::move(languages).Value());
        Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(
            static_cast<int>(Quorin::MiniLocalization::SystemLanguage::English));
        screen_ = &root.CreateChild("Screen");
        screen_->Layout().FillParent();
        // The in-room screen's wooden backdrop, so the pictures show the panel as it is seen.
        screen_->AddComponent<host::Image>().SetColor(host::Color::FromBytes(150, 105, 60));
        driver_.AdvanceFrames(1);
    }

    ~InroomPanelFixture() {
        screen_->Destroy();
        driver_.AdvanceFrames(1);
    }

    // Puts a panel on the screen and answers its controller.
    template <class Panel>
    Panel& Add(const host::Template& from) {
        host::Node* node = host::Instantiate(from, *screen_);
        driver_.AdvanceFrames(1);
        return *node->GetComponent<Panel>();
    }

    // Taps a node below the screen; false when it is missing or hidden.
    bool Tap(const std::string& path) { return driver_.TapPath("Screen/" + path); }
    host::Node* Find(const std::string& path) { return driver_.Find("Screen/" + path); }

    // Rebuilds the configuration's puzzles from these packs, as remote values arriving do.
    void ArrivePacks(const std::vector<int>& packs) {
        remote.SetPacks(packs);
        gameManager->ConfigGame().OnUpdateChessHardFromRemoteConfig();
    }

    const std::string& Sprite(int index) const {
        return gameManager->ConfigGame().ChessSprs()[static_cast<std::size_t>(index)];
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }

    TestRemoteValues remote;
    GameManager* gameManager = nullptr;

  private:
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_;
    host::Node* screen_ = nullptr;
};

}  // namespace panelstest
