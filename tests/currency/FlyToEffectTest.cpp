// Fly-to effects: icon counts, when the callback runs, the icon pool, and the counter variant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CurrencyStage.h"
#include "base/xDebug.h"
#include "currency/CurrencyEffectManager.h"

using Common::UserCurrencyType;
using Quorin::MiniUI::CurrencyEffectManager;
using Quorin::MiniUI::CurrencyIconPool;
using Quorin::MiniUI::UICurrencyImageEffectItemController;

namespace {

// A manager with a coin icon template, a start and an end point, and a callback counter.
class FlyToEffectTest : public ::testing::Test {
  protected:
    // Only the coin gets an icon template, so a flight of another kind has nothing to show. The
    // record source returns null, so no currency event reaches the manager and only the effects
    // under test change a text.
    FlyToEffectTest() {
        CurrencyIconPool::Templates icons;
        icons[static_cast<int>(UserCurrencyType::Coin)] = currencytest::IconTemplate("CoinIcon");
        manager = &managerNode.AddComponent<CurrencyEffectManager>(
            std::move(icons), [] { return static_cast<Common::UserCurrency*>(nullptr); });
    }

    // The true argument includes inactive nodes, so idle icons are found as well as flying ones.
    // Both stay below the manager's node.
    std::vector<UICurrencyImageEffectItemController*> Icons() const {
        return managerNode.GetComponentsInChildren<UICurrencyImageEffectItemController>(true);
    }
    // A landed icon is switched off but not destroyed, so this can be 0 while Icons() still
    // returns the pooled ones.
    int ActiveIcons() const {
        int active = 0;
        for (auto* icon : Icons())
            active += icon->GetNode().ActiveSelf() ? 1 : 0;
        return active;
    }
    // Each callback made here adds to the same counter, so a test compares calls with a running
    // total.
    CurrencyEffectManager::Callback Count() {
        return [this] { ++calls; };
    }

    int calls = 0;
    currencytest::CurrencyStage stage;
    // Has to follow the stage it is created from; the constructor body then adds the manager to
    // it.
    host::Node& managerNode = stage.scene.Root().CreateChild("Currency");
    CurrencyEffectManager* manager = nullptr;
    host::Node& start = stage.AddPoint("Start", {100.0f, 200.0f});
    host::Node& end = stage.AddPoint("End", {600.0f, 1100.0f});
};

}  // namespace

TEST(CurrencyIconCountTest, FewerIconsThanLargeAmounts) {
    struct Case {
        long long amount;
        int icons;
    };
    // Up to 5 there is one icon per unit. At 6 the count drops to 4 and then grows in steps: 599
    // still gives 4, 600 gives 5, 2,000 gives 6, 5,000 gives 8 and 10,000 gives 12, which even 2
    // to the power of 40 does not exceed. Zero and negative amounts give none.
    const Case cases[] = {{-4, 0},    {0, 0},     {1, 1},       {5, 5},         {6, 4},
                          {599, 4},   {600, 5},   {1'999, 5},   {2'000, 6},     {4'999, 6},
                          {5'000, 8}, {9'999, 8}, {10'000, 12}, {1LL << 40, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyEffectManager::IconCount(c.amount), c.icons) << c.amount;
    }
}

TEST_F(FlyToEffectTest, CallbackTiming) {
    // Nothing to fly: at once.
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 0, 1.0f, UserCurrencyType::Coin,
                                             Count());
    // No Advance has run yet, so the callback must have been called inside SetCurrencyEffect.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Icons().empty());

    // A missing end: on the next step, with no icons.
    CurrencyEffectManager::SetCurrencyEffect(&start, nullptr, 50, 1.0f, UserCurrencyType::Coin,
                                             Count());
    EXPECT_EQ(calls, 1);
    stage.Advance(0.01f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Icons().empty());

    // A flight: shortly before its duration is over, whatever the icons' delays.
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 3, 1.0f, UserCurrencyType::Coin,
                                             Count());
    // 0.93 s is too early and 0.96 s is late enough, so the callback of a one-second flight falls
    // between the two, ahead of the nominal end.
    stage.Advance(0.93f);
    EXPECT_EQ(calls, 2);
    stage.Advance(0.03f);
    EXPECT_EQ(calls, 3);
}

TEST_F(FlyToEffectTest, NoManagerRunsCallbackAtOnce) {
    // The effect is requested without a step after Destroy, so the manager must be out of reach of
    // the static call by then.
    managerNode.Destroy();
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 100, 1.0f, UserCurrencyType::Coin,
                                             Count());
    EXPECT_EQ(calls, 1);
}

TEST_F(FlyToEffectTest, IconsLandAndReturnToThePoolForTheNextFlight) {
    // The pool starts empty and icons are made when a flight first needs them.
    EXPECT_EQ(manager->IconPool().IdleCount(UserCurrencyType::Coin), 0u);
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 3, 0.5f, UserCurrencyType::Coin, {});
    ASSERT_EQ(Icons().size(), 3u);
    EXPECT_EQ(ActiveIcons(), 3);
    for (auto* icon : Icons()) {
        const host::Vector2 at = icon->GetNode().WorldPosition();
        EXPECT_LE(std::fabs(at.x - 100.0f), 1.0f) << "placed around the start";
        EXPECT_LE(std::fabs(at.y - 200.0f), 0.5f);
    }
    // The last of three icons leaves at most 0.2 s after the first.
    stage.Advance(0.75f);
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_EQ(manager->IconPool().IdleCount(UserCurrencyType::Coin), 3u);
    for (auto* icon : Icons()) {
        const host::Vector2 at = icon->GetNode().WorldPosition();
        // Idle icons keep the end position, so a reused one has to be placed at the start again.
        EXPECT_NEAR(at.x, 600.0f, 1e-3f);
        EXPECT_NEAR(at.y, 1100.0f, 1e-3f);
    }

    // Two of the three idle icons leave here. The flight of five below takes the one left and
    // creates four, so 3 + 4 = 7 exist, and all are idle again when both flights are over.
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 2, 0.5f, UserCurrencyType::Coin, {});
    EXPECT_EQ(Icons().size(), 3u) << "idle icons are reused";
    EXPECT_EQ(ActiveIcons(), 2);
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 5, 0.5f, UserCurrencyType::Coin, {});
    EXPECT_EQ(Icons().size(), 7u) << "one idle icon left, four new ones";
    stage.Advance(1.5f);
    EXPECT_EQ(manager->IconPool().IdleCount(UserCurrencyType::Coin), 7u);
}

TEST_F(FlyToEffectTest, StoppedFlightStillReturnsItsIcons) {
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 2, 0.5f, UserCurrencyType::Coin, {});
    stage.Advance(0.1f);
    // Killing the tweens ends the flight before the icons land. They must go back to the pool on
    // this path too, or they would stay visible and be lost for reuse.
    host::TweenSystem::Of(stage.scene).KillAll();
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_EQ(manager->IconPool().IdleCount(UserCurrencyType::Coin), 2u);
}

TEST_F(FlyToEffectTest, KindWithoutTemplateFliesNothingButStillCallsBack) {
    std::vector<std::string> errors;
    // Has to exist before the calls below, so that the errors they report are collected.
    Quorin::xDebug::Capture capture([&errors](std::string_view m) { errors.emplace_back(m); });
    EXPECT_FALSE(manager->IconPool().HasQueue(UserCurrencyType::Key));
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 2, 0.3f, UserCurrencyType::Gem, Count());
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 2, 0.3f, UserCurrencyType::Key, Count());
    // A kind cast from a bare number must end like one without a template: no icons, yet the
    // callback still runs.
    CurrencyEffectManager::SetCurrencyEffect(&start, &end, 2, 0.3f,
                                             static_cast<UserCurrencyType>(9), Count());
    EXPECT_TRUE(Icons().empty());
    EXPECT_FALSE(errors.empty());
    stage.Advance(0.3f);
    EXPECT_EQ(calls, 3);
}

// The counter variant joins three effects: icons for the increase, a shake of the text's node, and
// a roll of its digits that starts once the last icon has left. The digits finally give way to the
// text passed in, here "5K".
TEST_F(FlyToEffectTest, CounterFlightRollsTextWithSeparatorsThenShowsLastValue) {
    host::Text& text = stage.AddText("Amount");
    CurrencyEffectManager::SetCurrencyEffect(&text, &start, &end, 1'000, 5'000, "5K", 0.5f,
                                             UserCurrencyType::Coin, Count());
    EXPECT_EQ(Icons().size(), 6u) << "icons for the difference of 4,000";
    EXPECT_TRUE(stage.IsRolling(text));
    EXPECT_TRUE(host::TweenSystem::Of(stage.scene).IsTweening(text.GetNode())) << "it shakes";
    // The last of six icons leaves 0.25 to 0.5 s after the first; the roll waits for it.
    stage.Advance(0.2f);
    EXPECT_EQ(text.GetText(), "");
    // At 0.6 s the roll has run for 0.1 to 0.35 s of its 0.5 s. The number therefore has four
    // digits, with the comma at index 1.
    stage.Advance(0.4f);
    EXPECT_EQ(text.GetText().find(','), 1u) << text.GetText();
    EXPECT_EQ(calls, 0);
    // 1.05 s in all covers the longest wait of 0.5 s and the 0.5 s roll.
    stage.Advance(0.45f);
    EXPECT_EQ(text.GetText(), "5K");
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(text.GetNode().LocalScale().x, 1.0f, 1e-4f) << "the shake ends where it began";
}

TEST_F(FlyToEffectTest, CounterWithoutIncreaseOrTextOrManager) {
    host::Text& text = stage.AddText("Amount");
    // No increase: no icons, the roll starts at once.
    CurrencyEffectManager::SetCurrencyEffect(&text, &start, &end, 500, 200, "done", 0.3f,
                                             UserCurrencyType::Coin, Count());
    EXPECT_TRUE(Icons().empty());
    // 0.32 s is enough only because no icon delay comes before the 0.3 s roll.
    stage.Advance(0.32f);
    EXPECT_EQ(text.GetText(), "done");
    EXPECT_EQ(calls, 1);

    // No text: the callback at once.
    CurrencyEffectManager::SetCurrencyEffect(nullptr, &start, &end, 0, 100, "x", 0.3f,
                                             UserCurrencyType::Coin, Count());
    EXPECT_EQ(calls, 2);

    // No manager: the text still rolls to its last value, without a shake.
    managerNode.Destroy();
    stage.Advance(0.01f);
    CurrencyEffectManager::SetCurrencyEffect(&text, &start, &end, 0, 2'000, "2K", 0.3f,
                                             UserCurrencyType::Coin, Count());
    EXPECT_FALSE(host::TweenSystem::Of(stage.scene).IsTweening(text.GetNode()));
    stage.Advance(0.15f);
    // Halfway through the roll, digits must already have replaced the "done" left by the first
    // case.
    EXPECT_NE(text.GetText(), "done");
    stage.Advance(0.17f);
    EXPECT_EQ(text.GetText(), "2K");
    EXPECT_EQ(calls, 3);
}
