// The results kept per game and level: what each outcome adds, how a run of wins is kept, and
// that what the store holds is read within sense.
#include <gtest/gtest.h>

#include <vector>

#include "config/LevelStatistics.h"
#include "config/PreferenceStores.h"
#include "tests/support/InstalledStores.h"

namespace {

using Outcome = LevelStatistics::Outcome;

// Plays short sequences of outcomes into LevelStatistics and reads them back as a LevelRecord,
// then writes odd counters straight into the store to see how they are read. Counters live in the
// plain preference store under a key made of game, level and counter name. Tests that touch a
// store install their own stores first, because the statistics object is given the accessor
// PreferenceStores::Plain and not a store.
struct Expected {
    int games, wins, draws, run, bestRun;
};

struct SequenceCase {
    const char* name;
    std::vector<Outcome> outcomes;
    Expected after;
};

TEST(LevelStatistics, OutcomesAddUpAndRunsOfWinsAreKept) {
    // In the last row the run goes 1, 2, 3, then 0 at the loss and 1 again, while the best stays
    // 3.
    const SequenceCase cases[] = {
        {"nothing yet", {}, {0, 0, 0, 0, 0}},
        {"one win", {Outcome::Win}, {1, 1, 0, 1, 1}},
        {"a loss ends the run", {Outcome::Win, Outcome::Win, Outcome::Loss}, {3, 2, 0, 0, 2}},
        {"a draw ends the run too", {Outcome::Win, Outcome::Draw, Outcome::Win}, {3, 2, 1, 1, 1}},
        {"the best run outlives a shorter one",
         {Outcome::Win, Outcome::Win, Outcome::Win, Outcome::Loss, Outcome::Win},
         {5, 4, 0, 1, 3}},
    };
    for (const SequenceCase& c : cases) {
        // New stores for each case, so counting starts from nothing.
        xqtest::InstalledStores stores;
        LevelStatistics statistics(&PreferenceStores::Plain);
        for (Outcome outcome : c.outcomes)
            statistics.Count(0, 4, outcome);
        const LevelRecord record = statistics.Of(0, 4);
        EXPECT_EQ(record.games, c.after.games) << c.name;
        EXPECT_EQ(record.wins, c.after.wins) << c.name;
        EXPECT_EQ(record.draws, c.after.draws) << c.name;
        // Losses are worked out, not listed in the table: the last row gives 5 - 4 - 0 = 1.
        EXPECT_EQ(record.Losses(), c.after.games - c.after.wins - c.after.draws) << c.name;
        EXPECT_EQ(record.run, c.after.run) << c.name;
        EXPECT_EQ(record.bestRun, c.after.bestRun) << c.name;
        // Other games and levels keep their own.
        EXPECT_EQ(statistics.Of(0, 5).games, 0) << c.name;
        EXPECT_EQ(statistics.Of(1, 4).games, 0) << c.name;
    }
}

TEST(LevelStatistics, KeysNameTheGameLevelAndCounter) {
    // Saved results are found again by this exact text, so changing the format would orphan the
    // ones players already have.
    EXPECT_EQ(LevelStatistics::Key(1, 7, "WINS"), "UIInroomView_STATS_1_7_WINS");
}

TEST(LevelStatistics, UnknownGamesAndLevelsAreNeitherCountedNorRead) {
    xqtest::InstalledStores stores;
    LevelStatistics statistics(&PreferenceStores::Plain);
    // One pair on each side of both ranges; 3 and 16 are the first game and level refused at the
    // top.
    for (const auto& [game, level] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 16}}) {
        statistics.Count(game, level, Outcome::Win);
        EXPECT_EQ(statistics.Of(game, level).games, 0);
        // Reading 0 alone would not prove that nothing was stored, so the key itself is checked.
        EXPECT_FALSE(PreferenceStores::Plain().HasKey(LevelStatistics::Key(game, level, "GAMES")));
    }
}

// Counters written by hand never make a part larger than the whole or a share above 100 %.
TEST(LevelStatistics, StoredCountersAreReadWithinSense) {
    xqtest::InstalledStores stores;
    host::PreferenceStore& store = PreferenceStores::Plain();
    store.SetInt(LevelStatistics::Key(2, 0, "GAMES"), 3);
    store.SetInt(LevelStatistics::Key(2, 0, "WINS"), 9);
    store.SetInt(LevelStatistics::Key(2, 0, "DRAWS"), 2);
    store.SetInt(LevelStatistics::Key(2, 0, "RUN"), -4);
    store.SetInt(LevelStatistics::Key(2, 0, "BEST"), 50);
    // Games is the limit for the rest: 9 wins are cut to 3, which leaves no room for the 2 draws,
    // and a best run of 50 becomes 3. The negative run reads as 0.
    const LevelRecord record = LevelStatistics(&PreferenceStores::Plain).Of(2, 0);
    EXPECT_EQ(record.games, 3);
    EXPECT_EQ(record.wins, 3);
    EXPECT_EQ(record.draws, 0);
    EXPECT_EQ(record.run, 0);
    EXPECT_EQ(record.bestRun, 3);
    EXPECT_EQ(record.WinPercent(), 100);
    // With no games the share is 0, not a division by zero.
    EXPECT_EQ(LevelRecord{}.WinPercent(), 0);
    // One win in three games is 33.3 %, given as the whole number 33.
    EXPECT_EQ((LevelRecord{3, 1, 0, 0, 1}).WinPercent(), 33);
}

}  // namespace
