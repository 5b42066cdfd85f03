/*
 * Checks how colour texts and tagged markup become values, using tables of input and expected
 * result. The markup parser gets a base style and returns spans of text, each with its complete
 * style, so a test compares whole span lists. A tag that is not accepted stays in the text as
 * written, which makes the number of spans as telling as their styles. SCOPED_TRACE names the
 * input of a failing row, since the rows of a table share one assertion.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/core/Color.h"
#include "host/text/ColorParser.h"
#include "host/text/RichTextParser.h"
#include "host/text/TextSpan.h"

using host::Color;
using host::ColorParser;
using host::RichTextParser;
using host::TextSpan;
using host::TextStyle;
using Spans = std::vector<TextSpan>;

namespace {

// Regular weight and no colour of its own, so anything else in an expected span must come from a
// tag.
const TextStyle kBase{20.0f, false, std::nullopt};

// Leaving out the colour means that none was set, which differs from any actual colour, black or
// white included.
TextStyle Style(float size, bool bold, std::optional<Color> color = std::nullopt) {
    return {size, bold, color};
}

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TEST(ColorParser, HexAndNamesInAnyCaseElseNothing) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Six digits give an opaque colour and eight add alpha: the last pair 80 is 128 of 255. Other
    // digit counts fail, and a name must match as a whole, so "reddish" is not read as "red".
    const std::vector<Case> cases = {
        {"#FF0000", kRed},
        {"#ff000080", Color::FromBytes(255, 0, 0, 128)},
        {"#00Ff00", Color::FromBytes(0, 255, 0)},
        {"red", kRed},
        {"Red", kRed},
        {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},
        {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF0000FF00", std::nullopt},
        {"reddish", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorParser::Parse(c.text), c.expected);
    }
}

TEST(RichTextParser, TagsStyleTheirSpansAndNest) {
    struct Case {
        const char* markup;
        Spans expected;
    };
    // Each property nests by itself. In the crossed case </b> ends bold although the colour was
    // opened later, so "y" stays red. A closing size tag returns to the enclosing size: 40, then
    // 10, then 40 again. Neighbouring text of equal style joins into one span, as "xy" does inside
    // doubled bold tags, and tags around nothing leave no span.
    const std::vector<Case> cases = {
        {"plain", {{"plain", kBase}}},
        {"a<b>b</b>c", {{"a", kBase}, {"b", Style(20, true)}, {"c", kBase}}},
        {"<color=#FF0000>r</color>", {{"r", Style(20, false, kRed)}}},
        {"<color=red>r</color>", {{"r", Style(20, false, kRed)}}},
        {"<color=\"red\">r</color>", {{"r", Style(20, false, kRed)}}},
        {"<size=40>big</size>", {{"big", Style(40, false)}}},
        {"<size=40><b>x<size=10>y</size>z</b></size>",
         {{"x", Style(40, true)}, {"y", Style(10, true)}, {"z", Style(40, true)}}},
        {"<b><color=red>x</b>y</color>",
         {{"x", Style(20, true, kRed)}, {"y", Style(20, false, kRed)}}},
        {"<b><b>x</b>y</b>z", {{"xy", Style(20, true)}, {"z", kBase}}},
        {"line\n<b>two</b>", {{"line\n", kBase}, {"two", Style(20, true)}}},
        {"<b></b>", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichTextParser::Parse(c.markup, kBase), c.expected);
    }
}

TEST(RichTextParser, MalformedTagsShowAsPlainText) {
    struct Case {
        const char* markup;
        Spans expected;
    };
    // A rejected opening tag changes no state, so its closing tag has nothing to close and stays
    // visible too. A stray "<" must not swallow a later tag: in "<<b>x</b>" the first bracket is
    // text and parsing goes on at the second. Tag names are case-sensitive, unlike colour names.
    const std::vector<Case> cases = {
        {"<i>x</i>", {{"<i>x</i>", kBase}}},  // unknown tag
        {"a </b> b", {{"a </b> b", kBase}}},  // nothing to close
        {"</color>x", {{"</color>x", kBase}}},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", kBase}}},
        {"<color=#12>x", {{"<color=#12>x", kBase}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
        {"<size=-3>x", {{"<size=-3>x", kBase}}},
        {"<size=big>x", {{"<size=big>x", kBase}}},
        {"<size=>x", {{"<size=>x", kBase}}},
        {"<b x", {{"<b x", kBase}}},  // no closing bracket
        {"1 < 2 <b>3</b>", {{"1 < 2 ", kBase}, {"3", Style(20, true)}}},
        {"<<b>x</b>", {{"<", kBase}, {"x", Style(20, true)}}},
        {"<B>x", {{"<B>x", kBase}}},
        {"<b>open to the end", {{"open to the end", Style(20, true)}}},  // unclosed lasts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichTextParser::Parse(c.markup, kBase), c.expected);
    }
}

TEST(RichTextParser, SizesAreClampedAndTheBaseStyleCarriesThrough) {
    // Positive sizes are limited to the range 1 to 1000, so 5000 becomes 1000 and 0.5 becomes 1.
    // Zero and negative sizes are not clamped; they make the tag plain text.
    EXPECT_EQ(RichTextParser::Parse("<size=5000>x", kBase), (Spans{{"x", Style(1000, false)}}));
    EXPECT_EQ(RichTextParser::Parse("<size=0.5>x", kBase), (Spans{{"x", Style(1, false)}}));
    EXPECT_EQ(RichTextParser::Parse("<size=12.5>x", kBase), (Spans{{"x", Style(12.5f, false)}}));
    const TextStyle boldBlue{30.0f, true, Color{0, 0, 1, 1}};
    // The bold comes from the base style and not from a tag, so </b> has nothing to close and is
    // shown.
    EXPECT_EQ(RichTextParser::Parse("a</b>", boldBlue), (Spans{{"a</b>", boldBlue}}));
    // Closing the colour returns to the base's blue and not to no colour; size 30 and bold hold
    // throughout.
    EXPECT_EQ(RichTextParser::Parse("<color=red>a</color>b", boldBlue),
              (Spans{{"a", Style(30, true, kRed)}, {"b", boldBlue}}));
}
