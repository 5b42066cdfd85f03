/*
 * Holds FloatText to the behaviour of std::to_chars and std::from_chars. Writing is compared
 * character by character over edge values and random bit patterns, and each text is read back to
 * the same float. Reading is compared on hand-picked, printf-formatted and random strings, where
 * both sides must agree on refusal as well as on value. A last test switches the process to a
 * locale with a decimal comma and expects the same texts as before.
 */
#include "host/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using host::FloatText;

namespace {

// Copies the bytes instead of converting the number, so each bit pattern can be reached, NaNs and
// subnormals included.
float FromBits(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// to_chars writes no terminating zero, so the string is cut at the returned pointer.
std::string StandardText(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<float> StandardRead(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "1 " parses as 1 but stops before the space and is
    // refused. A value out of range, such as 1e39, reports an error and is refused too.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The same float, or both NaN of the same sign (the text of a NaN keeps no payload).
bool SameFloat(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    }
    // Comparing bits keeps 0 and -0 apart, which == would treat as equal.
    return Bits(a) == Bits(b);
}

// Zeros, infinities, NaNs, the ends of the normal and subnormal ranges, and each power of ten
// and of two in range with its neighbours, both signs: where the shortest text changes length,
// switches between fixed and exponent form, or rounds across a power of ten.
std::vector<float> EdgeFloats() {
    using Limits = std::numeric_limits<float>;
    // Some entries sit next to a boundary: 0x007fffff is the largest subnormal, 16777217 can't be
    // held and becomes 16777216, and 9999998976 is the last float below ten billion.
    std::vector<float> around = {0.0f,
                                 Limits::infinity(),
                                 Limits::quiet_NaN(),
                                 FromBits(0x7f800001u),
                                 Limits::denorm_min(),
                                 FromBits(0x007fffffu),
                                 Limits::min(),
                                 Limits::max(),
                                 0.1f,
                                 0.3f,
                                 123456792.0f,
                                 16777217.0f,
                                 9999998976.0f};
    // These are the ends of the range: 1e-45 rounds to the smallest subnormal, and 1e39 would
    // overflow. The powers of two below likewise run from the smallest subnormal to the top
    // exponent.
    for (int power = -45; power <= 38; ++power)
        around.push_back(std::pow(10.0f, static_cast<float>(power)));
    for (int power = -149; power <= 127; ++power)
        around.push_back(std::ldexp(1.0f, power));
    std::vector<float> values;
    for (const float value : around) {
        // Each value yields six: itself and its neighbours on either side, with both signs. The
        // 374 values collected above make 2244 this way. Duplicates, such as the lower neighbour
        // of zero, do no harm.
        for (const float near :
             {value, std::nextafter(value, 0.0f), std::nextafter(value, Limits::infinity())}) {
            values.push_back(near);
            values.push_back(-near);
        }
    }
    return values;
}

// Edge floats, then random bit patterns of every exponent.
std::vector<float> SampleFloats() {
    std::vector<float> values = EdgeFloats();
    // The fixed seed gives the same samples on each run, so a failure can be repeated.
    std::mt19937 random(20240611u);
    for (int i = 0; i < 200000; ++i)
        values.push_back(FromBits(static_cast<uint32_t>(random())));
    return values;
}

}  // namespace

// Stops at the first mismatch and prints the bits, which identify the float even when its text is
// wrong.
TEST(FloatText, WritesWhatStdToCharsWritesAndReadsItBack) {
    for (const float value : SampleFloats()) {
        const std::string text = FloatText::Write(value);
        ASSERT_EQ(text, StandardText(value)) << "bits " << std::hex << Bits(value);
        const std::optional<float> back = FloatText::Read(text);
        ASSERT_TRUE(back && SameFloat(*back, value)) << text;
    }
}

TEST(FloatText, AcceptsAndRejectsWhatStdFromCharsDoes) {
    // No expected results are listed, since the standard reader decides each one. 7e-46 and 8e-46
    // lie on either side of half the smallest subnormal, about 7.006e-46. Likewise 3.4028235e38
    // still rounds to the largest float, while 3.40282357e38 is just past the point where rounding
    // overflows. The very long exponent doesn't fit in a 64-bit integer.
    std::vector<std::string> texts = {"",
                                      "-",
                                      "+1",
                                      " 1",
                                      "1 ",
                                      ".",
                                      ".5",
                                      "5.",
                                      "-.5e1",
                                      "1e",
                                      "1e+",
                                      "1e-2",
                                      "1E5",
                                      "0x1p3",
                                      "1,5",
                                      "00012.50",
                                      "-0",
                                      "0e999999",
                                      "0.0000e-99999",
                                      "1e-46",
                                      "7e-46",
                                      "8e-46",
                                      "1e-45",
                                      "3.4028235e38",
                                      "3.4028236e38",
                                      "3.40282357e38",
                                      "1e39",
                                      "-1e39",
                                      "1e-99999999999999999999",
                                      "0.00000000000000000000000000000000000000000000000000001",
                                      "123456789012345678901234567890",
                                      "inf",
                                      "-INF",
                                      "Infinity",
                                      "infinit",
                                      "infinityx",
                                      "nan",
                                      "-NaN",
                                      "nan()",
                                      "nan(abc_12)",
                                      "nan(",
                                      "nan(a-b)",
                                      "nanx",
                                      "i",
                                      "e5"};
    std::mt19937 random(7u);
    // Texts of random floats in other forms than the shortest one.
    for (int i = 0; i < 20000; ++i) {
        const float value = FromBits(static_cast<uint32_t>(random()));
        char text[80];
        // Some of these formats drop digits, which doesn't matter: both readers get the same text
        // and are compared with each other, not with the original float.
        for (const char* format : {"%.9g", "%.3e", "%.1f", "%.12e"}) {
            std::snprintf(text, sizeof text, format, static_cast<double>(value));
            texts.emplace_back(text);
        }
    }
    // Short strings of the characters numbers are made of.
    const std::string alphabet = "0123456789.-+eEinfatyNIAF()_";
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        // Lengths run from 0 to 8, so empty strings come up as well.
        for (int length = static_cast<int>(random() % 9); length > 0; --length)
            text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const std::optional<float> mine = FloatText::Read(text);
        const std::optional<float> standard = StandardRead(text);
        // Agreement on acceptance is checked first, so both results hold a value whenever the two
        // floats are compared.
        ASSERT_EQ(mine.has_value(), standard.has_value()) << '"' << text << '"';
        if (mine) {
            EXPECT_TRUE(SameFloat(*mine, *standard)) << '"' << text << '"';
        }
    }
}

TEST(FloatText, IgnoresALocaleThatWritesADecimalComma) {
    // Copied into a string, because later setlocale calls may overwrite the text that the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    // Once one name has worked, the || keeps the remaining ones from being tried, so the first
    // locale found stays in force.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        found = found || std::setlocale(LC_ALL, name) != nullptr;
    // Nothing needs restoring on this path, as a failed setlocale leaves the locale unchanged.
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string written = FloatText::Write(1.25e-3f);
    const std::optional<float> read = FloatText::Read("2.5");
    // The locale belongs to the whole process, so it is put back as soon as both results are
    // stored; other tests format numbers with snprintf and rely on a decimal point.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(written, "0.00125");
    EXPECT_EQ(read, 2.5f);
}
