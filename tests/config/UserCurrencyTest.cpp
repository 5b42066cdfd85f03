// Currency counters raise their event only when a write changes the value.
#include <gtest/gtest.h>

#include <vector>

#include "config/UserUnit.h"

namespace {

// Writes all four counters of a fresh record while listening to their events, which shows that a
// repeated value stays silent and that a coin handler already reads the new amount.
TEST(UserCurrencyTest, OnlyChangingWritesRaiseAfterTheStore) {
    Common::ApplicationUser user;
    Common::UserCurrency& currency = user.GetUserCurrency();
    std::vector<long long> seen;
    currency.OnUpdateCoin.Add([&] { seen.push_back(currency.Coin()); });
    int others = 0;
    for (auto* event : {&currency.OnUpdateXGem, &currency.OnUpdateGem, &currency.OnUpdateExp})
        event->Add([&others] { ++others; });

    currency.SetCoin(0);
    // Too large for 32 bits, so a counter narrowed to int would fail here.
    currency.SetCoin(5000000000);
    currency.SetCoin(5000000000);
    currency.SetXGem(0);
    currency.SetGem(3);
    currency.SetGem(3);
    currency.SetExp(0);
    EXPECT_EQ(seen, std::vector<long long>{5000000000}) << "the handler sees the new value";
    // Only the first SetGem(3) counts: 0 is already the value of XGem and exp, and the second 3
    // changes nothing.
    EXPECT_EQ(others, 1);
}

}  // namespace
