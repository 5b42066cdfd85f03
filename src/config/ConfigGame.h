#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChessHardItem.h"
#include "config/ConfigGameData.h"
#include "config/GameConnectionParameter.h"
#include "config/RemoteValues.h"
#include "config/ServerMode.h"
#include "host/core/HandlerList.h"

namespace Config {

// The game's configuration: the authored values of the build, the parsed bot table and the
// hard puzzles, which are rebuilt from the remote values.
class ConfigGame {
  public:
    // Gives the remote values of the hosted service, or null while there is no service.
    using RemoteValuesSource = std::function<const RemoteValues*()>;

    static constexpr std::string_view LocalizationConfigStr = "LocalizationConfig";
    static constexpr std::string_view OtherConfigStr = "OtherConfig";
    static constexpr std::string_view kHardPackPrefix = "Hard_FEN_Pack_";
    static constexpr int kPuzzlesPerPack = 10;

    // Without a source of remote values the hard puzzles are never rebuilt.
    explicit ConfigGame(ConfigGameData data, RemoteValuesSource remoteValues = {})
        : data_(std::move(data)), remoteValues_(std::move(remoteValues)) {}

    // The process-wide server selection: set from the asset by the first read, or by a write,
    // and kept from then on.
    ::Config::ServerMode ServerMode() const;
    void SetServerMode(::Config::ServerMode mode);
    // Forgets the process-wide selection (a fresh process, for tests).
    static void ResetTempServerMode() { TempServerMode.reset(); }
    // The asset's own selection (what an edit of the asset changes).
    void SetAssetServerMode(::Config::ServerMode mode) { data_.serverMode = mode; }

    // The connection entry of the current server mode; throws std::out_of_range when the mode
    // has no entry.
    const ::Config::GameConnectionParameter& GameConnectionParameter() const;

    int32_t Version() const { return data_.version; }
    const std::string& AppVersion() const { return data_.appVersion; }
    const std::string& StoreLink() const { return data_.storeLink; }
    const std::string& MiniAdsServer() const { return data_.miniAdsServer; }
    const std::string& MiniAdsApiKey() const { return data_.miniAdsApiKey; }
    const std::string& BotsTextAsset() const { return data_.botsText; }
    // The installed bot table, an empty object until OnLoadingDone installed one.
    const nlohmann::json& GsBots() const;
    const std::string& HideChessSpr() const { return data_.hideChessSpr; }
    const std::array<std::string, ConfigGameData::kChessSprCount>& ChessSprs() const {
        return data_.chessSprs;
    }
    // Shared, so that a holder of an item (the puzzle being played) keeps it across rebuilds,
    // which replace every item, until it looks the id up again.
    using ChessHardItemPtr = std::shared_ptr<const ChessHardItem>;
    const std::vector<ChessHardItemPtr>& ChessHardItemLst() const { return chessHardItemLst_; }

    // Raised after every completed rebuild of the hard puzzles.
    host::HandlerList<> OnUpdateChessHardItemLst;

    void OnInit() {}
    // Parses the bot table, hands it to the engine, then rebuilds the hard puzzles. A table
    // that cannot be used is reported to the debug log and leaves the bot table empty; the
    // answer is whether it was installed.
    bool OnLoadingDone();
    // Rebuilds the hard puzzles from the remote values under "Hard_FEN_Pack_". Answers true
    // when the list was rebuilt and the event raised. False when there is no remote service,
    // that is no source or a source giving null (nothing changes), or when a pack key or pack
    // is malformed: the rebuild stops there with an error in the debug log, keeps the puzzles
    // built so far and raises nothing.
    bool OnUpdateChessHardFromRemoteConfig();

  private:
    static inline std::optional<::Config::ServerMode> TempServerMode;

    // Appends the ten puzzles of one pack; false (after logging) when the rebuild must stop.
    bool AppendPack(const RemoteValues& remote, const std::string& key);

    ConfigGameData data_;
    RemoteValuesSource remoteValues_;
    // Shared with the engine front end, which holds the same table.
    std::shared_ptr<const nlohmann::json> gsBots_;
    std::vector<ChessHardItemPtr> chessHardItemLst_;
};

}  // namespace Config
