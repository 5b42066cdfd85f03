#pragma once

namespace Common {

// The kinds of currency a player record can hold; the values index per-kind tables.
enum class UserCurrencyType : int {
    xGem = 0,
    Coin = 1,
    Gem = 2,
    Exp = 3,
    MMR = 4,
    Key = 5,
};

// How many kinds there are, for tables indexed by kind.
inline constexpr int kUserCurrencyTypeCount = 6;

inline constexpr bool IsValidCurrencyType(UserCurrencyType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kUserCurrencyTypeCount;
}

}  // namespace Common
