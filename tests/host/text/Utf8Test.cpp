/*
 * Tests UTF-8 decoding, encoding and code point counting, then the character classes used to break
 * lines. Malformed input is part of the contract: a bad byte yields one replacement character and
 * decoding goes on with the next byte. The encoding test reads its output back through the same
 * decoding helper, so it relies on the first test holding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/text/CharacterClass.h"
#include "host/text/Utf8.h"

using host::CharacterClass;
using host::Utf8;

namespace {

std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> codes;
    // The loop has no step of its own: Next must move offset forward, even on a malformed byte, or
    // it would not end.
    for (std::size_t offset = 0; offset < text.size();)
        codes.push_back(Utf8::Next(text, offset));
    return codes;
}

constexpr char32_t kBad = Utf8::kReplacement;

}  // namespace

TEST(Utf8, DecodesWellFormedAndReplacesMalformedBytesOneByOne) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> expected;
    };
    // The malformed rows have values a lenient decoder would accept: C0 AF carries the bits of
    // 0x2F, ED A0 80 those of 0xD800 and F4 90 80 80 those of 0x110000.
    const std::vector<Case> cases = {
        {"ascii", "ab", {U'a', U'b'}},
        {"two, three and four bytes", "é中😀", {0xE9, 0x4E2D, 0x1F600}},
        {"stray continuation byte", "a\x80z", {U'a', kBad, U'z'}},
        {"truncated at the end", "a\xE4\xB8", {U'a', kBad, kBad}},
        {"sequence broken by ascii", "\xE4x", {kBad, U'x'}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"invalid lead byte", "\xFF", {kBad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(c.bytes), c.expected);
        EXPECT_EQ(Utf8::CountCodePoints(c.bytes), c.expected.size());
    }
}

TEST(Utf8, AppendEncodesCodePointsAndReplacesOthers) {
    for (const char32_t code :
         {char32_t{0x41}, char32_t{0xE9}, char32_t{0x4E2D}, char32_t{0x1F600}}) {
        std::string text;
        Utf8::Append(text, code);
        EXPECT_EQ(Decode(text), std::vector<char32_t>{code});
    }
    // The first surrogate and the first value past the Unicode range both come out as U+FFFD,
    // whose three bytes are EF BF BD.
    for (const char32_t bad : {char32_t{0xD800}, char32_t{0x110000}}) {
        std::string text;
        Utf8::Append(text, bad);
        EXPECT_EQ(text, "\xEF\xBF\xBD");
    }
}

TEST(CharacterClass, WideCharactersAndLineBreakRules) {
    struct Case {
        char32_t before;
        char32_t after;
        bool breakAllowed;
    };
    // Order matters in a pair: an ideograph may not be followed by a break before '，', but the
    // comma itself still counts as wide below.
    const std::vector<Case> cases = {
        {U'a', U'b', false},    // inside a latin word
        {U'中', U'文', true},   // between ideographs
        {U'a', U'中', true},    // latin then CJK
        {U'中', U'a', true},    // CJK then latin
        {U'中', U'，', false},  // closing punctuation does not start a line
        {U'中', U'。', false}, {U'中', U'!', false},
        {U'「', U'中', false},  // opening bracket does not end a line
        {U'あ', U'い', true},   // kana
        {U'한', U'글', true},   // Hangul
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.after));
        EXPECT_EQ(CharacterClass::BreakAllowedBetween(c.before, c.after), c.breakAllowed);
    }
    EXPECT_TRUE(CharacterClass::IsWide(U'中'));
    EXPECT_TRUE(CharacterClass::IsWide(U'，'));
    EXPECT_FALSE(CharacterClass::IsWide(U'a'));
    EXPECT_FALSE(CharacterClass::IsWide(U'é'));
}
