#pragma once

#include <string>

namespace Quorin::MiniUI {

// Number formats for currency amounts.
class Utility {
  public:
    // A short amount: up to three digits as they are, larger amounts in thousands ("K"),
    // millions ("M") or billions ("B") with at most two truncated decimals: 1,250 -> "1.25K",
    // 1,005 -> "1K", -2,500,000 -> "-2.5M".
    static std::string CurrencyToString(long long gold);

    // The whole number with "," between groups of three digits: 1234567 -> "1,234,567".
    static std::string FormatThousands(long long value);
};

}  // namespace Quorin::MiniUI
