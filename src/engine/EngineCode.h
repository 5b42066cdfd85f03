#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/MoveChooser.h"

namespace engine {

// The front end between the game and the search engine: turns a bot level into search
// settings from the bot table and answers the best move for a FEN position.
class EngineCode {
  public:
    static constexpr int LEVEL_COUNT = 8;
    static const std::array<std::string, LEVEL_COUNT> botNames;

    // One level's settings: a time limit in seconds (0 for none), a depth in plies, a
    // weakness (0 for none: the search's own move; see BotWeakness for the mistakes it makes)
    // and whether the level searches selectively (1) or plainly (0; see
    // Engine::SetSelectiveSearch).
    struct BotSettings {
        int time = 0;
        int depth = 0;
        int weakness = 0;
        int selective = 0;
    };

    // Throws EngineError when `table` is not a bot table SetBotTable takes; with `everyLevel`,
    // also when it lacks a level. The one check of a bot table, wherever one is read.
    static void CheckBotTable(const nlohmann::json& table, bool everyLevel);
    // Installs the bot table (a JSON object with one member per level name), taking it over.
    // Throws EngineError when a member that is present is not an object of non-negative
    // integers, or when the table nests deeper than Helper::BoundedJson::kMaxDepth; the table
    // installed before is then kept.
    static void SetBotTable(nlohmann::json table);
    // Reads the bot table from a JSON file; throws EngineError naming the file on failure.
    static void LoadBotTableFile(const std::string& path);
    // Reads the bot table from JSON text; throws EngineError naming origin on failure.
    static void LoadBotTableText(std::string_view text, const std::string& origin);
    static bool HasBotTable() { return gsBots != nullptr; }
    // The installed table, shared with its readers instead of copied; null when none is set.
    static std::shared_ptr<const nlohmann::json> BotTable() { return gsBots; }

    // The settings of a level, clamped into 0..7; throws EngineError when the table is not set
    // or lacks the level.
    static BotSettings SettingsFor(int lv);
    // The search limits of a level's settings, its mistakes drawn from `noiseSeed`.
    static MoveChooser::Limits LimitsFor(const BotSettings& settings, uint32_t noiseSeed);

    // The best move for the side to move, as a move string; "xxxx" when there is none.
    static std::string GetBestMove(std::string_view fen, int mode, int lv,
                                   std::string_view banMove);
    // The same, ending early once `stop` is raised (from any thread; the answer is then the
    // best move found so far, or "xxxx"). Searches on the shared engine take turns: a caller
    // waits for the search before it, so one that abandons a search raises its flag first.
    static std::string GetBestMove(std::string_view fen, int mode, int lv, std::string_view banMove,
                                   const std::atomic<bool>& stop);
    // The same, leaving out every move of `excludedMoves` (move strings of the position; see
    // Engine::SearchPositionExcluding): the single ban above is its one-element case.
    static std::string GetBestMoveExcluding(std::string_view fen, int mode, int lv,
                                            std::span<const std::string> excludedMoves,
                                            const std::atomic<bool>& stop);
    // The same search on a caller's own engine (the match tool runs several at once); a
    // weakened level draws its mistakes from `noiseSeed` and the position.
    static std::string BestMoveWith(ChineseChessAIAPI::Engine& engine, std::string_view fen,
                                    int mode, BotSettings settings, std::string_view banMove,
                                    uint32_t noiseSeed = 0);
    static std::string BestMoveExcluding(ChineseChessAIAPI::Engine& engine, std::string_view fen,
                                         int mode, BotSettings settings,
                                         std::span<const std::string> excludedMoves,
                                         uint32_t noiseSeed = 0);

    // The seed of the weakened levels' mistakes on the shared engine, set once per game so that
    // two games differ and one game can be replayed.
    static void SetGameSeed(uint32_t seed) { gameSeed.store(seed, std::memory_order_relaxed); }

    // A book move for the shared engine's current move history, or 0.
    static int getBookMove(const std::vector<std::string>& book);
    // The same choice for a caller's own engine.
    static int getBookMove(ChineseChessAIAPI::Engine& engine, const std::vector<std::string>& book);

  private:
    static ChineseChessAIAPI::Engine& SharedEngine();

    static std::shared_ptr<const nlohmann::json> gsBots;
    static std::unique_ptr<ChineseChessAIAPI::Engine> engine;
    // Held by the search running on the shared engine.
    static std::mutex engineInUse;
    static std::atomic<uint32_t> gameSeed;
};

}  // namespace engine

// The engine's published names are used unqualified by the game, as they always were.
using engine::EngineCode;
