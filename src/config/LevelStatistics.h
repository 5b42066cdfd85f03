#pragma once

#include <string>
#include <string_view>

#include "host/storage/PreferenceStore.h"

// What the player achieved in one game and level: the games finished, won and drawn, the wins
// in a row up to the last game and the longest such run.
struct LevelRecord {
    int games = 0;
    int wins = 0;
    int draws = 0;
    int run = 0;
    int bestRun = 0;

    int Losses() const { return games - wins - draws; }
    // The share of games won in whole percent, 0 before the first game.
    int WinPercent() const;
};

// The results kept per game (0 Classic, 1 Hide, 2 the puzzles) and bot level, each counter a
// stored integer under "UIInroomView_STATS_<game>_<level>_<field>". They sit beside the
// totals of all games, which stay as they are; the puzzles keep one record (level 0). Games and
// levels outside the known range are neither counted nor read.
class LevelStatistics {
  public:
    using StoreSource = host::PreferenceStore& (*)();
    enum class Outcome { Win, Loss, Draw };

    static constexpr std::string_view kKeyPrefix = "UIInroomView_STATS_";
    static constexpr int kGameCount = 3;
    // Room for every bot level, built-in and online.
    static constexpr int kLevelCount = 16;

    explicit LevelStatistics(StoreSource store) : store_(store) {}

    LevelRecord Of(int game, int level) const;
    // Adds one finished game with its outcome: a win lengthens the run, anything else ends it.
    void Count(int game, int level, Outcome outcome);

    static bool IsKnown(int game, int level);
    // The stored key of one counter, e.g. "UIInroomView_STATS_0_4_WINS".
    static std::string Key(int game, int level, std::string_view field);

  private:
    int Read(int game, int level, std::string_view field) const;
    void Write(int game, int level, std::string_view field, int value);

    StoreSource store_;
};
