/*
 * Keeps the results of finished games as separate stored integers and builds a consistent record
 * from them. Count first takes the current record from Of, which limits the counters against each
 * other, and then writes only the counters that the outcome changes.
 */
#include "config/LevelStatistics.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kGames = "GAMES";
constexpr std::string_view kWins = "WINS";
constexpr std::string_view kDraws = "DRAWS";
constexpr std::string_view kRun = "RUN";
constexpr std::string_view kBestRun = "BEST";

}  // namespace

int LevelRecord::WinPercent() const {
    if (games <= 0) return 0;
    // Adding half of games rounds to the nearest percent: 2 wins in 3 games give (200 + 1) / 3 =
    // 67. The long long product cannot overflow as an int would.
    return static_cast<int>((100LL * std::clamp(wins, 0, games) + games / 2) / games);
}

bool LevelStatistics::IsKnown(int game, int level) {
    return game >= 0 && game < kGameCount && level >= 0 && level < kLevelCount;
}

std::string LevelStatistics::Key(int game, int level, std::string_view field) {
    return std::string(kKeyPrefix) + std::to_string(game) + "_" + std::to_string(level) + "_" +
           std::string(field);
}

int LevelStatistics::Read(int game, int level, std::string_view field) const {
    // A counter changed outside the game never reads below zero.
    return std::max(0, store_().GetInt(Key(game, level, field), 0));
}

void LevelStatistics::Write(int game, int level, std::string_view field, int value) {
    store_().SetInt(Key(game, level, field), value);
}

LevelRecord LevelStatistics::Of(int game, int level) const {
    LevelRecord record;
    if (!IsKnown(game, level)) return record;
    record.games = Read(game, level, kGames);
    // Parts can never exceed the whole, whatever the store holds.
    record.wins = std::min(Read(game, level, kWins), record.games);
    // Wins are limited first, so draws get what is left: stored games 5, wins 4, draws 3 give
    // draws 1, and Losses() is 0 instead of -2.
    record.draws = std::min(Read(game, level, kDraws), record.games - record.wins);
    record.run = std::min(Read(game, level, kRun), record.wins);
    // std::clamp needs its lower bound not above its upper one, which holds because run was just
    // limited to wins.
    record.bestRun = std::clamp(Read(game, level, kBestRun), record.run, record.wins);
    return record;
}

void LevelStatistics::Count(int game, int level, Outcome outcome) {
    if (!IsKnown(game, level)) return;
    const LevelRecord before = Of(game, level);
    // No other counter exceeds games, so this one check keeps every + 1 below from overflowing.
    if (before.games == std::numeric_limits<int>::max()) return;
    Write(game, level, kGames, before.games + 1);
    if (outcome == Outcome::Draw) Write(game, level, kDraws, before.draws + 1);
    if (outcome != Outcome::Win) {
        Write(game, level, kRun, 0);
        return;
    }
    Write(game, level, kWins, before.wins + 1);
    Write(game, level, kRun, before.run + 1);
    Write(game, level, kBestRun, std::max(before.bestRun, before.run + 1));
}
