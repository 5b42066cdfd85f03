/*
 * Checks the helpers that turn raw command text into typed arguments. Text is split into words,
 * the words are sorted into positional ones and flags, and numbers are parsed against a range. A
 * bad number, flag or count of words must surface as a UsageError, which is the one exception type
 * these tests accept. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine/ArgumentList.h"
#include "app/engine/IntegerArgument.h"
#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"

namespace {

using engine_cli::ArgumentList;
using engine_cli::IntegerArgument;
using engine_cli::QuotedText;
using engine_cli::UsageError;
using engine_cli::Words;

TEST(Words, SplitOnAnyWhitespaceAndJoinWithSingleSpaces) {
    const auto words = Words::split(" position\tfen  4k4/9 w\r");
    EXPECT_EQ(words, (std::vector<std::string>{"position", "fen", "4k4/9", "w"}));
    EXPECT_EQ(Words::join(words, 2, 4), "4k4/9 w");
    // The end index 99 lies past the four words and is cut to the word count, so the join gives
    // the last word instead of failing.
    EXPECT_EQ(Words::join(words, 3, 99), "w");
    EXPECT_EQ(Words::join(words, 4, 4), "");
    EXPECT_TRUE(Words::split(" \t ").empty());
    EXPECT_EQ(Words::lower("UCI_Hash"), "uci_hash");
}

TEST(QuotedText, ShowsOnlyPrintableTextOfBoundedLength) {
    EXPECT_EQ(QuotedText::of("h2e2"), "\"h2e2\"");
    // The explicit length 5 counts a, newline, b, 0x7f and 0xff. Each unprintable byte becomes one
    // question mark, so two in a row give two.
    EXPECT_EQ(QuotedText::of(std::string("a\nb\x7f\xff", 5)), "\"a?b??\"");
    EXPECT_EQ(QuotedText::of(std::string(50, 'x')), "\"" + std::string(40, 'x') + "...\"");
}

// For a refused text the value field is not read; the table puts 0 there.
struct IntegerCase {
    const char* text;
    bool valid;
    int64_t value;
};

class IntegerArgumentTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerArgumentTable, AcceptsWholeNumbersInRangeOnly) {
    const auto& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(IntegerArgument::parse(c.text, "n", -10, 100), c.value);
    } else {
        EXPECT_THROW(IntegerArgument::parse(c.text, "n", -10, 100), UsageError);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerArgumentTable,
                         testing::Values(IntegerCase{"0", true, 0}, IntegerCase{"100", true, 100},
                                         IntegerCase{"-10", true, -10},
                                         IntegerCase{"101", false, 0}, IntegerCase{"-11", false, 0},
                                         IntegerCase{"", false, 0}, IntegerCase{"+5", false, 0},
                                         IntegerCase{"5x", false, 0}, IntegerCase{" 5", false, 0},
                                         IntegerCase{"0x10", false, 0},
                                         IntegerCase{"99999999999999999999999", false, 0}));

TEST(ArgumentList, SeparatesPositionalWordsValueFlagsAndSwitches) {
    // The flag --mode consumes just the one word after it, so "hide" is its value while "4" stays
    // positional.
    const std::vector<std::string> words{"fen text", "--mode", "hide", "4", "--divide"};
    const ArgumentList list(words, {"--mode"}, {"--divide"});
    EXPECT_EQ(list.positional(), (std::vector<std::string>{"fen text", "4"}));
    EXPECT_EQ(list.value("--mode"), "hide");
    EXPECT_TRUE(list.has("--divide"));
    EXPECT_FALSE(list.value("--ban").has_value());
    EXPECT_NO_THROW(list.requirePositional(2, 2, "perft"));
    // With two positional words, a minimum of 3 fails here and a maximum of 1 fails on the next
    // line, so both bounds are covered.
    EXPECT_THROW(list.requirePositional(3, 3, "perft"), UsageError);
    EXPECT_THROW(list.requirePositional(0, 1, "perft"), UsageError);
}

TEST(ArgumentList, RefusesUnknownMissingAndRepeatedFlags) {
    const std::vector<std::string> unknown{"--fast"}, missing{"--mode"},
        repeated{"--divide", "--divide"};
    EXPECT_THROW(ArgumentList(unknown, {"--mode"}), UsageError);
    EXPECT_THROW(ArgumentList(missing, {"--mode"}), UsageError);
    EXPECT_THROW(ArgumentList(repeated, {}, {"--divide"}), UsageError);
}

}  // namespace
