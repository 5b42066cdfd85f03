/*
 * Builds the surroundings the configuration tests run in: a remote value source with fixed
 * entries, a scene that serves it through an AnalyticsManager, a capture of the debug log and a
 * ready-made configuration. Entries move from the test into the source, and the source moves into
 * the component in the scene. RemoteScene and DebugMessages work through their lifetime, so a test
 * decides by scope when the service or the capture is present.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "config/ConfigGameData.h"
#include "config/PreferenceStores.h"
#include "host/scene/Scene.h"
#include "host/storage/PreferenceStore.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteValueSource.h"

namespace gameconfigtest {

// Remote values given by the test, in the test's order.
class FakeRemoteValues final : public RemoteValueSource {
  public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    explicit FakeRemoteValues(Entries entries) : entries_(std::move(entries)) {}

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : entries_)
            keys.push_back(entry.first);
        return keys;
    }
    // Searches from the front, so when a key was given twice the first entry's value is the
    // answer, although Keys() lists the key twice.
    std::optional<std::string> Value(std::string_view key) const override {
        for (const auto& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return std::nullopt;
    }

  private:
    Entries entries_;
};

// A scene holding an AnalyticsManager that serves the given source.
class RemoteScene {
  public:
    explicit RemoteScene(std::unique_ptr<RemoteValueSource> source) {
        scene_.Root()
            .CreateChild("AnalyticsManager")
            .AddComponent<AnalyticsManager>(std::move(source));
    }
    explicit RemoteScene(FakeRemoteValues::Entries entries)
        : RemoteScene(std::make_unique<FakeRemoteValues>(std::move(entries))) {}

    host::Scene& Scene() { return scene_; }

  private:
    host::Scene scene_;
};

// Collects the framework debug log while it lives.
class DebugMessages {
  public:
    const std::vector<std::string>& All() const { return messages_; }
    bool Contains(std::string_view part) const {
        for (const std::string& message : messages_) {
            if (message.find(part) != std::string::npos) return true;
        }
        return false;
    }

  private:
    std::vector<std::string> messages_;
    // Declared after messages_ on purpose: members are built in order and destroyed in reverse, so
    // the list exists for as long as the capture can write to it. The callback holds this, which
    // ties it to this very object.
    Quorin::xDebug::Capture capture_{[this](std::string_view m) { messages_.emplace_back(m); }};
};

// A small valid configuration: three servers, version 7, a two-second bot table.
inline Config::ConfigGameData MakeConfigData() {
    Config::ConfigGameData data;
    data.serverMode = Config::ServerMode::LiveMode;
    const char* hosts[] = {"preview.test.invalid", "live.test.invalid", "web.test.invalid"};
    // The index doubles as the mode value: entry 1 gets mode 1, live.test.invalid and port 8001.
    for (int i = 0; i < 3; ++i) {
        Config::GameConnectionParameter parameter;
        parameter.serverMode = static_cast<Config::ServerMode>(i);
        parameter.serverAddress = hosts[i];
        parameter.serverPort = 8000 + i;
        data.gameConnectionParameters.push_back(parameter);
    }
    data.version = 7;
    data.botsText =
        R"({"Ambra":{"time":1,"depth":1},"Oriel":{"time":1,"depth":1},"Prask":{"time":1,"depth":1},)"
        R"("Sylvo":{"time":2,"depth":3},"Quorin":{"time":1,"depth":1},"Temmo":{"time":1,"depth":1},)"
        R"("Ulrin":{"time":1,"depth":1},"Vessik":{"time":0,"depth":9}})";
    data.hideChessSpr = "piece_hidden";
    // A different name in each slot lets a mixed-up index show.
    for (int i = 0; i < Config::ConfigGameData::kChessSprCount; ++i)
        data.chessSprs[i] = "piece_" + std::to_string(i);
    return data;
}

}  // namespace gameconfigtest
