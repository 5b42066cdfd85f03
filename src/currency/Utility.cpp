/*
 * Turns amounts into display strings, either shortened with a unit suffix or in full with grouped
 * digits. The short form picks a unit by size, divides by it and writes the remainder as decimals,
 * cut off rather than rounded, so 999,999 gives "999.99K" and not "1M".
 */
#include "currency/Utility.h"

#include <cstdint>

namespace Quorin::MiniUI {

namespace {

constexpr long long kThousand = 1'000;
constexpr long long kMillion = 1'000'000;
constexpr long long kBillion = 1'000'000'000;

// |value| without overflow for the most negative value.
uint64_t Magnitude(long long value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

struct Unit {
    long long divisor;
    const char* suffix;
};

Unit UnitFor(long long gold) {
    if (gold >= kBillion || gold <= -kBillion) return {kBillion, "B"};
    if (gold <= 999'999 && gold >= -999'999) return {kThousand, "K"};
    return {kMillion, "M"};
}

// The first two decimals of the remainder, truncated, as they are written after the point
// ("" when both are zero, a trailing zero dropped).
std::string Decimals(long long remainder, long long divisor) {
    const long long hundredth = divisor / 100;
    const long long magnitude = remainder < 0 ? -remainder : remainder;
    if (magnitude < hundredth) return "";
    const long long b = magnitude / hundredth;
    std::string decimals = ".";
    if (b % 10 == 0) {
        decimals += std::to_string(b / 10);
    } else {
        // Keeps the zero in the tenths place: 1,050 leaves 50, which is 5 hundredths of a
        // thousand, and gives "1.05K" instead of "1.5K".
        if (b < 10) decimals += '0';
        decimals += std::to_string(b);
    }
    return decimals;
}

}  // namespace

std::string Utility::CurrencyToString(long long gold) {
    if (gold == 0) return "0";
    if (gold >= -999 && gold <= 999) return FormatThousands(gold);
    const Unit unit = UnitFor(gold);
    // The unit is no larger than the amount, so `whole` is not zero and carries the sign: -1,250
    // splits into -1 and -250, and Decimals drops the second sign.
    const long long whole = gold / unit.divisor;
    const long long remainder = gold % unit.divisor;
    return std::to_string(whole) + Decimals(remainder, unit.divisor) + unit.suffix;
}

std::string Utility::FormatThousands(long long value) {
    const std::string digits = std::to_string(Magnitude(value));
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) grouped.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets commas with 6 and 3 left. The check on `i`
        // keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace Quorin::MiniUI
