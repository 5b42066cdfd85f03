#include "host/core/FloatText.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace host {
namespace {

// A positive decimal number of `count` significant digits: digits * 10^(exponent - count + 1),
// so `exponent` is the power of ten of its first digit.
struct Decimal {
    uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

uint64_t PowerOfTen(int power) {
    uint64_t value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

// The float `decimal` reads as; nothing when it is beyond a float's range.
std::optional<float> ValueOf(const Decimal& decimal) {
    char text[48];  // up to 20 digits, 'e' and an exponent
    char* end = std::to_chars(text, text + 32, decimal.digits).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, decimal.exponent - decimal.count + 1).ptr;
    float value = 0.0f;
    const auto [stop, error] = fast_float::from_chars(text, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// `magnitude` (finite, above zero) rounded to `count` significant digits. printf rounds
// exactly; its decimal point may be the locale's, so only its digits and exponent are read.
Decimal Rounded(float magnitude, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(magnitude));
    Decimal decimal;
    decimal.count = count;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') decimal.digits = decimal.digits * 10 + (*p - '0');
    }
    if (*p == 'e') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; *p >= '0' && *p <= '9'; ++p)
        decimal.exponent = decimal.exponent * 10 + (*p - '0');
    if (negative) decimal.exponent = -decimal.exponent;
    return decimal;
}

// The next number of the same count of significant digits, up or down.
Decimal Step(Decimal decimal, bool up) {
    const uint64_t lowest = PowerOfTen(decimal.count - 1);
    if (up) {
        if (++decimal.digits == lowest * 10) {
            decimal.digits = lowest;
            ++decimal.exponent;
        }
    } else if (decimal.digits == lowest) {
        decimal.digits = lowest * 10 - 1;
        --decimal.exponent;
    } else {
        --decimal.digits;
    }
    return decimal;
}

// The decimal of fewest digits that reads back as `magnitude` (finite, above zero), the
// nearest of them if several. The nearest number of a count of digits is printf's rounding;
// when that misses, only its neighbour on the other side of `magnitude` can still hit.
Decimal Shortest(float magnitude) {
    constexpr int kMostDigits = 9;  // enough for every float
    for (int count = 1; count < kMostDigits; ++count) {
        const Decimal nearest = Rounded(magnitude, count);
        const std::optional<float> read = ValueOf(nearest);
        if (read == magnitude) return nearest;
        // Nothing read means too large.
        const Decimal other = Step(nearest, read && *read < magnitude);
        if (ValueOf(other) == magnitude) return other;
    }
    return Rounded(magnitude, kMostDigits);
}

int DigitCount(int value) {
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// Appends the fixed form of `decimal`, the shortest text of `magnitude`.
void AppendFixed(std::string& text, const Decimal& decimal, float magnitude) {
    const std::string digits = std::to_string(decimal.digits);
    if (decimal.exponent < 0) {
        text.append("0.").append(static_cast<size_t>(-decimal.exponent - 1), '0').append(digits);
    } else if (decimal.exponent < decimal.count - 1) {
        const size_t whole = static_cast<size_t>(decimal.exponent) + 1;
        text.append(digits, 0, whole).append(1, '.').append(digits, whole);
    } else if (std::floor(magnitude) == magnitude) {
        // A whole number: all its fixed texts are as long, and its exact digits are the
        // nearest. It is not longer than its exponent form here, so it fits 64 bits.
        text.append(std::to_string(static_cast<uint64_t>(magnitude)));
    } else {
        text.append(digits).append(static_cast<size_t>(decimal.exponent - decimal.count + 1), '0');
    }
}

void AppendExponentForm(std::string& text, const Decimal& decimal) {
    const std::string digits = std::to_string(decimal.digits);
    text.append(1, digits[0]);
    if (decimal.count > 1) text.append(1, '.').append(digits, 1);
    text.append(decimal.exponent < 0 ? "e-" : "e+");
    const int power = std::abs(decimal.exponent);
    if (power < 10) text.append(1, '0');
    text.append(std::to_string(power));
}

}  // namespace

std::optional<float> FloatText::Read(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = fast_float::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    // This fast_float gives an infinity for a number too large and a zero for one too small,
    // where std::from_chars reports them out of range.
    const std::string_view magnitude = text.substr(text.front() == '-' ? 1 : 0);
    if (std::isinf(value) && magnitude.front() != 'i' && magnitude.front() != 'I') {
        return std::nullopt;
    }
    if (value == 0.0f) {
        const std::string_view significand = magnitude.substr(0, magnitude.find_first_of("eE"));
        if (significand.find_first_of("123456789") != std::string_view::npos) return std::nullopt;
    }
    return value;
}

std::string FloatText::Write(float value) {
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return text.append("nan");
    if (std::isinf(value)) return text.append("inf");
    if (value == 0.0f) return text.append("0");
    const float magnitude = std::fabs(value);
    Decimal decimal = Shortest(magnitude);
    while (decimal.count > 1 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        --decimal.count;
    }
    const int exponentLength = decimal.count + (decimal.count > 1 ? 1 : 0) + 2 +
                               std::max(2, DigitCount(std::abs(decimal.exponent)));
    int fixedLength = decimal.exponent + 1;  // a whole number
    if (decimal.exponent < 0) {
        fixedLength = decimal.count + 1 - decimal.exponent;  // 0.00ddd
    } else if (decimal.exponent < decimal.count - 1) {
        fixedLength = decimal.count + 1;  // dd.ddd
    }
    if (fixedLength <= exponentLength) {
        AppendFixed(text, decimal, magnitude);
    } else {
        AppendExponentForm(text, decimal);
    }
    return text;
}

}  // namespace host
