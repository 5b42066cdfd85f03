// Stepping counters: fixed steps a fixed time apart, then the last text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CurrencyStage.h"
#include "currency/CurrencyEffectManager.h"

using Quorin::MiniUI::CurrencyEffectManager;

namespace {

// Runs the stepping counters as scene routines and compares the full list of texts they show, with
// times, against a table. RunCounter picks the up or down counter for a StepCase, notes the text
// right after the start and then each change during one second. A counter shows a value, waits one
// interval and moves by the step until the range is used up; one more wait comes before the last
// text. The final test ties a counter's life to its text.
struct StepCase {
    const char* name;
    bool down;
    long long oldValue;
    long long newValue;
    long long step;
    std::vector<currencytest::TextChange> expected;  // with the time of each change
};

// Runs a counter with 0.1 s between steps and records every text it shows.
std::vector<currencytest::TextChange> RunCounter(const StepCase& c) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Amount");
    // A counter with no step to show leaves this text in place until its last one, which sets that
    // case apart.
    text.SetText("before");
    const auto start = c.down ? CurrencyEffectManager::UpdateCurrencyInvert
                              : CurrencyEffectManager::UpdateCurrency;
    start(&text, c.oldValue, c.newValue, c.step, 0.1f, "last");
    // Taken before time moves, because the first value is shown inside the start call.
    std::vector<currencytest::TextChange> seen{{text.GetText(), 0.0f}};
    stage.Advance(1.0f, [&](float time) {
        if (text.GetText() != seen.back().text) seen.push_back({text.GetText(), time});
    });
    return seen;
}

}  // namespace

TEST(StepCounterTest, StepsThenWaitsOnceMoreForTheLastText) {
    // Up by 4 from 0 shows 0, 4 and 8 at 0, 0.1 and 0.2 s. At 0.3 s the next value, 12, is past
    // 10, and one more wait puts the last text at 0.4 s. Counting up includes the end but counting
    // down leaves it out: 10 to 2 by 4 shows 10 and 6, not 2. Near the limits of long long the
    // step must not wrap round, or the counter would run on.
    const StepCase cases[] = {
        {"up by 4", false, 0, 10, 4, {{"0", 0}, {"4", 0.1f}, {"8", 0.2f}, {"last", 0.4f}}},
        {"reaches the end exactly",
         false,
         998,
         1'000,
         1,
         {{"998", 0}, {"999", 0.1f}, {"1,000", 0.2f}, {"last", 0.4f}}},
        {"step 0 counts as 1",
         false,
         0,
         2,
         0,
         {{"0", 0}, {"1", 0.1f}, {"2", 0.2f}, {"last", 0.4f}}},
        {"already past the end", false, 5, 3, 1, {{"before", 0}, {"last", 0.1f}}},
        {"near the top of the type",
         false,
         LLONG_MAX - 1,
         LLONG_MAX,
         5,
         {{"9,223,372,036,854,775,806", 0}, {"last", 0.2f}}},
        {"down by 4", true, 10, 2, 4, {{"10", 0}, {"6", 0.1f}, {"last", 0.3f}}},
        {"down stops above the end", true, 3, 3, 1, {{"before", 0}, {"last", 0.1f}}},
        {"down near the bottom of the type",
         true,
         LLONG_MIN + 1,
         LLONG_MIN,
         5,
         {{"-9,223,372,036,854,775,807", 0}, {"last", 0.2f}}},
    };
    for (const StepCase& c : cases) {
        const auto seen = RunCounter(c);
        // Stops the test on a mismatch, since the loop uses positions in seen to index expected.
        ASSERT_EQ(seen.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].text, c.expected[i].text) << c.name << " #" << i;
            EXPECT_NEAR(seen[i].time, c.expected[i].time, 0.015f) << c.name << " #" << i;
        }
    }
}

TEST(StepCounterTest, EndsWithItsText) {
    currencytest::CurrencyStage stage;
    host::Text& text = stage.AddText("Amount");
    const host::RoutineHandle counter =
        CurrencyEffectManager::UpdateCurrency(&text, 0, 100, 1, 0.1f, "last");
    EXPECT_TRUE(stage.scene.Routines().IsRunning(counter));
    // 100 steps of 0.1 s would take 10 s, so a counter that has stopped after 0.02 s was ended by
    // the loss of its text.
    text.GetNode().Destroy();
    stage.Advance(0.02f);
    EXPECT_FALSE(stage.scene.Routines().IsRunning(counter));
    EXPECT_FALSE(CurrencyEffectManager::UpdateCurrency(nullptr, 0, 1, 1, 0.1f, "x").IsValid());
}
