// Reads arbitrary text as the remote values, then rebuilds the hard puzzles from them as the
// game does when the service delivers new values (each pack is itself JSON text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/xDebug.h"
#include "config/ConfigGame.h"
#include "config/RemoteValues.h"
#include "services/BundledRemoteValues.h"
#include "services/RemoteValuesError.h"

namespace {

// The values as the game configuration reads them.
class Values final : public Config::RemoteValues {
  public:
    explicit Values(const BundledRemoteValues& values) : values_(values) {}

    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override {
        std::vector<std::string> keys;
        for (const std::string& key : values_.Keys()) {
            if (key.starts_with(prefix)) keys.push_back(key);
        }
        return keys;
    }
    std::string ValueOf(std::string_view key) const override {
        return values_.Value(key).value_or("");
    }

  private:
    const BundledRemoteValues& values_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Quorin::xDebug::Capture quiet([](std::string_view) {});
    std::optional<BundledRemoteValues> values;
    try {
        values.emplace(BundledRemoteValues::FromText(text, "fuzz input"));
    } catch (const RemoteValuesError&) {
        return 0;
    }
    const Values remote(*values);
    Config::ConfigGame config(Config::ConfigGameData{}, [&remote] { return &remote; });
    config.OnUpdateChessHardFromRemoteConfig();
    for (const auto& item : config.ChessHardItemLst()) {
        if (item == nullptr) __builtin_trap();
    }
    return 0;
}
