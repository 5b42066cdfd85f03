#include "config/ConfigGame.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/xDebug.h"
#include "config/HardPuzzleText.h"
#include "engine/EngineCode.h"
#include "helper/BoundedJson.h"

namespace Config {

namespace {

// Ids are 10 x pack + position; packs beyond this would overflow them.
constexpr int kMaxPack = (std::numeric_limits<int32_t>::max() - 9) / 10;
constexpr int kMinPack = std::numeric_limits<int32_t>::min() / 10;

void LogRebuildError(const std::string& message) {
    Quorin::xDebug::LogError("Hard puzzles: " + message + "; the rebuild stopped");
}

// The pack's object, or null for an empty or unreadable pack, which adds nothing. A pack
// nested too deep is no pack the game wrote: it stops the rebuild (false) after logging.
bool ParsePack(const std::string& key, const std::string& text, nlohmann::json& pack) {
    pack = nlohmann::json();
    if (text.empty()) return true;
    std::string error;
    std::optional<nlohmann::json> parsed =
        Helper::BoundedJson::Parse(text, "pack \"" + key + "\"", error);
    if (parsed) {
        if (parsed->is_object()) pack = std::move(*parsed);
        return true;
    }
    if (!Helper::BoundedJson::TextNestsDeeperThan(text, Helper::BoundedJson::kMaxDepth))
        return true;
    LogRebuildError(error);
    return false;
}

}  // namespace

::Config::ServerMode ConfigGame::ServerMode() const {
    if (!TempServerMode) TempServerMode = data_.serverMode;
    return *TempServerMode;
}

void ConfigGame::SetServerMode(::Config::ServerMode mode) {
    TempServerMode = mode;
}

const nlohmann::json& ConfigGame::GsBots() const {
    static const nlohmann::json kNoTable = nlohmann::json::object();
    return gsBots_ ? *gsBots_ : kNoTable;
}

const ::Config::GameConnectionParameter& ConfigGame::GameConnectionParameter() const {
    const int index = static_cast<int>(ServerMode());
    if (index < 0 || index >= static_cast<int>(data_.gameConnectionParameters.size()))
        throw std::out_of_range("no connection parameters for server mode " +
                                std::to_string(index));
    return data_.gameConnectionParameters[static_cast<std::size_t>(index)];
}

bool ConfigGame::OnLoadingDone() {
    bool installed = false;
    try {
        EngineCode::LoadBotTableText(data_.botsText, "of the game configuration");
        gsBots_ = EngineCode::BotTable();
        installed = true;
    } catch (const std::exception& error) {
        Quorin::xDebug::LogError(std::string("The bot table cannot be used: ") + error.what());
    }
    OnUpdateChessHardFromRemoteConfig();
    return installed;
}

bool ConfigGame::OnUpdateChessHardFromRemoteConfig() {
    const RemoteValues* remote = remoteValues_ ? remoteValues_() : nullptr;
    if (remote == nullptr) return false;
    const std::vector<std::string> keys = remote->KeysByPrefix(kHardPackPrefix);
    chessHardItemLst_.clear();
    for (const std::string& key : keys) {
        if (!AppendPack(*remote, key)) return false;
    }
    if (!OnUpdateChessHardItemLst.Empty()) OnUpdateChessHardItemLst.Invoke();
    return true;
}

bool ConfigGame::AppendPack(const RemoteValues& remote, const std::string& key) {
    const std::optional<int> pack = HardPuzzleText::PackNumber(key);
    if (!pack || *pack > kMaxPack || *pack < kMinPack) {
        // A key without a usable number names no pack: skipped like an empty one, so the
        // other packs are still built and the list's listeners still hear of the rebuild.
        Quorin::xDebug::LogWarning("Hard puzzles: the key \"" + key +
                                   "\" does not end in a usable pack number; it is skipped");
        return true;
    }
    nlohmann::json puzzles;
    if (!ParsePack(key, remote.ValueOf(key), puzzles)) return false;
    if (!puzzles.is_object()) return true;  // an empty or unreadable pack adds nothing
    for (int i = 0; i < kPuzzlesPerPack; ++i) {
        const std::string member = "Fen" + std::to_string(i);
        const auto it = puzzles.find(member);
        if (it == puzzles.end() || !it->is_string()) {
            LogRebuildError("pack \"" + key + "\" has no text member \"" + member + "\"");
            return false;
        }
        const std::vector<std::string> tokens = HardPuzzleText::Tokens(it->get<std::string>());
        auto item = std::make_shared<ChessHardItem>();
        item->SetData(
            {{"Id", 10 * *pack + i}, {"FEN", tokens[0]}, {"Help", HardPuzzleText::Help(tokens)}});
        chessHardItemLst_.push_back(std::move(item));
    }
    return true;
}

}  // namespace Config
