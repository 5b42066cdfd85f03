// The coin and gem texts follow the player record: set at once the first time, rolled after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyStage.h"
#include "config/ConfigGame.h"
#include "config/DataCenter.h"
#include "config/GameManager.h"
#include "config/UserCurrency.h"
#include "currency/CurrencyEffectManager.h"

using Quorin::MiniUI::CurrencyEffectManager;

namespace {

// Follows coin and gem amounts from a UserCurrency record through CurrencyEffectManager to two
// texts and the static change events. The fixture owns the record and a pointer to it, which the
// manager asks for through a callback, so a test can cut the manager off by clearing the pointer.
// The last amounts are static and outlive a manager, which is why OnLogoutSuccess runs before and
// after the tests. A first amount is written at once; a later one rolls in plain digits and gets
// its final form at the end.
long long Number(const std::string& text) {
    return std::stoll(text);
}

// A manager following a record that the test can make reachable or not, with the announced
// coin and gem texts collected.
class CurrencyChangeTest : public ::testing::Test {
  protected:
    CurrencyChangeTest() {
        // Without this, a coin amount left by an earlier test would make the first change roll
        // instead of being set at once.
        CurrencyEffectManager::OnLogoutSuccess();
        coinHandler_ = CurrencyEffectManager::OnUpdateCoinChange.Add(
            [this](const std::string& text) { coinEvents.push_back(text); });
        gemHandler_ = CurrencyEffectManager::OnUpdateGemChange.Add(
            [this](const std::string& text) { gemEvents.push_back(text); });
    }
    ~CurrencyChangeTest() override {
        // The events are static and the handlers capture this, so they must be removed before the
        // fixture goes away; otherwise a change in a later test would call into a destroyed
        // object.
        CurrencyEffectManager::OnUpdateCoinChange.Remove(coinHandler_);
        CurrencyEffectManager::OnUpdateGemChange.Remove(gemHandler_);
        CurrencyEffectManager::OnLogoutSuccess();
    }

    // The manager gets no icon templates and a source that reads the reachable member at each
    // call, so a later change to the pointer is seen. The texts are attached afterwards, before a
    // test sets its first amount.
    CurrencyEffectManager& MakeManager() {
        auto& manager =
            stage.scene.Root()
                .CreateChild("Currency")
                .AddComponent<CurrencyEffectManager>(Quorin::MiniUI::CurrencyIconPool::Templates{},
                                                     [this] { return reachable; });
        manager.SetCoinText(&coinText);
        manager.SetGemText(&gemText);
        return manager;
    }

    // Declared before the stage because members are destroyed in reverse order: the scene and its
    // manager go first, while the record they follow still exists.
    Common::UserCurrency currency;
    Common::UserCurrency* reachable = &currency;
    std::vector<std::string> coinEvents;
    std::vector<std::string> gemEvents;
    // Must come before the two text references, whose initialisers use it.
    currencytest::CurrencyStage stage;
    host::Text& coinText = stage.AddText("Coin");
    host::Text& gemText = stage.AddText("Gem");

  private:
    host::HandlerId coinHandler_ = 0;
    host::HandlerId gemHandler_ = 0;
};

}  // namespace

TEST_F(CurrencyChangeTest, FirstChangeSetsTextAtOnceAlsoAfterLogout) {
    MakeManager();
    currency.SetCoin(2'500);
    EXPECT_EQ(coinText.GetText(), "2.5K");
    EXPECT_EQ(coinEvents, std::vector<std::string>{"2.5K"});
    EXPECT_EQ(CurrencyEffectManager::TempCoin, 2'500);
    EXPECT_FALSE(stage.IsRolling(coinText));

    CurrencyEffectManager::OnLogoutSuccess();
    EXPECT_EQ(CurrencyEffectManager::TempCoin, -1);
    EXPECT_EQ(CurrencyEffectManager::TempGem, -1);
    EXPECT_EQ(CurrencyEffectManager::TempExp, -1);
    currency.SetCoin(4'000);
    // 4,000 comes after 2,500 and would roll if the logout had not put TempCoin back to -1.
    EXPECT_EQ(coinText.GetText(), "4K");
    EXPECT_FALSE(stage.IsRolling(coinText)) << "after a logout the next amount is a first one";
}

TEST_F(CurrencyChangeTest, LaterChangeRollsInPlainDigitsThenShortens) {
    MakeManager();
    currency.SetCoin(100);
    // Drops the entry of the first change, so the events counted below belong to the roll.
    coinEvents.clear();
    currency.SetCoin(2'500);
    EXPECT_EQ(CurrencyEffectManager::TempCoin, 2'500) << "the amount is taken at once";
    // The roll is over by 0.85 s in all, so 0.4 s lands inside it, where the text must lie
    // strictly between the two amounts.
    stage.Advance(0.4f);
    const long long halfway = Number(coinText.GetText());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 2'500);
    stage.Advance(0.45f);
    EXPECT_EQ(coinText.GetText(), "2.5K");
    ASSERT_GE(coinEvents.size(), 3u) << "every step is announced";
    EXPECT_EQ(coinEvents.back(), "2.5K");
    // The last step of the roll still announces plain digits, and the completion then announces
    // the short form, so the list ends with "2500", "2.5K".
    EXPECT_EQ(coinEvents[coinEvents.size() - 2], "2500");
}

TEST_F(CurrencyChangeTest, QuickSecondChangeFinishesFirstRollThenRollsFromItsAmount) {
    MakeManager();
    currency.SetCoin(100);
    currency.SetCoin(2'500);
    stage.Advance(0.1f);
    ASSERT_TRUE(stage.IsRolling(coinText));

    coinEvents.clear();
    currency.SetCoin(3'000);
    // Both entries arrive inside SetCoin, before time moves; the new roll adds none until the next
    // step.
    ASSERT_EQ(coinEvents.size(), 2u);
    EXPECT_EQ(coinEvents[0], "2500") << "the first roll jumps to its end";
    EXPECT_EQ(coinEvents[1], "2.5K") << "and runs its completion";

    stage.Advance(0.05f);
    const long long early = Number(coinText.GetText());
    EXPECT_GE(early, 2'500) << "the second roll starts from the first change's amount";
    EXPECT_LT(early, 3'000);
    stage.Advance(0.8f);
    EXPECT_EQ(coinText.GetText(), "3K");
    EXPECT_EQ(coinEvents.back(), "3K");
}

TEST_F(CurrencyChangeTest, GemRollEndsWithThousandsSeparators) {
    MakeManager();
    currency.SetGem(1'234'567);
    EXPECT_EQ(gemText.GetText(), "1,234,567");
    currency.SetGem(1'500'000);
    stage.Advance(0.4f);
    EXPECT_EQ(gemText.GetText().find(','), std::string::npos) << "rolling digits are plain";
    stage.Advance(0.45f);
    // Gems are not shortened: all digits of 1,500,000 stay, where a coin amount would read 1.5M.
    EXPECT_EQ(gemText.GetText(), "1,500,000");
    EXPECT_EQ(gemEvents.back(), "1,500,000");
    EXPECT_EQ(CurrencyEffectManager::TempGem, 1'500'000);
    EXPECT_EQ(coinEvents, std::vector<std::string>{}) << "gems leave the coin text alone";
}

TEST_F(CurrencyChangeTest, FollowsRecordOnlyWhileItIsReachable) {
    // Cleared before the manager is made, so it finds no record at its start and has to look again
    // on later steps.
    reachable = nullptr;
    CurrencyEffectManager& manager = MakeManager();
    stage.Advance(0.05f);
    EXPECT_FALSE(manager.IsSubscribed());
    currency.SetCoin(10);
    EXPECT_EQ(coinText.GetText(), "");

    reachable = &currency;
    stage.Advance(0.02f);
    EXPECT_TRUE(manager.IsSubscribed());
    // Exactly one handler: subscribing again on a later look would announce each change twice.
    EXPECT_EQ(currency.OnUpdateCoin.Count(), 1u);
    currency.SetCoin(20);
    EXPECT_EQ(coinText.GetText(), "20");

    reachable = nullptr;  // the bootstrap object went away
    // No step runs after the pointer is cleared, so the manager can notice the loss only while it
    // handles this event. It must then ignore the amount, for the text and for TempCoin alike.
    currency.SetCoin(30);
    EXPECT_EQ(coinText.GetText(), "20");
    EXPECT_EQ(CurrencyEffectManager::TempCoin, 20);
}

TEST_F(CurrencyChangeTest, DestroyedManagerStopsFollowing) {
    CurrencyEffectManager& manager = MakeManager();
    ASSERT_TRUE(manager.IsSubscribed());
    manager.GetNode().Destroy();
    stage.Advance(0.01f);
    // A handler left on the record would call into the destroyed manager at the next write.
    EXPECT_EQ(currency.OnUpdateCoin.Count(), 0u);
    EXPECT_EQ(currency.OnUpdateGem.Count(), 0u);
    currency.SetCoin(50);
    EXPECT_EQ(coinText.GetText(), "");
}

// Uses the manager's default source instead of the fixture's callback. That source finds nothing
// until the GameManager exists, and the manager then subscribes on a following step without being
// told.
TEST(CurrencyBootstrapTest, FollowsTheBootstrapObjectsRecordOnceItExists) {
    CurrencyEffectManager::OnLogoutSuccess();
    currencytest::CurrencyStage stage;
    host::Text& coinText = stage.AddText("Coin");
    auto& manager =
        stage.scene.Root().CreateChild("Currency").AddComponent<CurrencyEffectManager>();
    manager.SetCoinText(&coinText);
    stage.Advance(0.02f);
    EXPECT_FALSE(manager.IsSubscribed());

    host::Node& game = stage.scene.Root().CreateChild("GameManager");
    auto& dataCenter = game.AddComponent<Common::DataCenter>();
    game.AddComponent<GameManager>(Config::ConfigGame(Config::ConfigGameData{}), &dataCenter,
                                   [] { return std::string("device"); });
    stage.Advance(0.02f);
    ASSERT_TRUE(manager.IsSubscribed());
    dataCenter.ApplicationUser().GetUserCurrency().SetCoin(1'250);
    EXPECT_EQ(coinText.GetText(), "1.25K");
    // TempCoin is static, so the 1,250 must not stay behind for a later test.
    CurrencyEffectManager::OnLogoutSuccess();
}
