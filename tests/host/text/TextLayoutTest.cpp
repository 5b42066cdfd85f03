/*
 * Checks where laid-out text ends up: how it breaks into lines, how wide and high they are, and
 * where lines and runs stand in the area. Styled spans and settings go through one build call with
 * a measurer of fixed character widths, so each expected number can be worked out by hand and no
 * font is needed. The helpers reduce a block to line texts or widths, which the tables compare.
 * The y axis points up, so later lines have smaller tops.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Rect.h"
#include "host/text/FixedTextMeasurer.h"
#include "host/text/TextLayout.h"

using host::FixedTextMeasurer;
using host::Rect;
using host::TextAlignment;
using host::TextBlock;
using host::TextLayout;
using host::TextLayoutSettings;
using host::TextSpan;
using host::TextStyle;
using host::VerticalOverflow;
using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

// Size 20 with the fixed measurer: a narrow character is 10 wide, a wide one 20, a line 25 high
// with its baseline 20 below its top.
namespace {

const TextStyle kStyle{20.0f, false, std::nullopt};

TextBlock Lay(const std::vector<TextSpan>& spans, TextLayoutSettings settings) {
    return TextLayout::Build(spans, settings, FixedTextMeasurer{});
}

// The area reaches from y -100 up to 0. Only its width and the wrapping vary, and the other
// settings keep their defaults.
TextBlock LayPlain(const std::string& text, float width, bool wrap = true) {
    TextLayoutSettings settings;
    settings.area = {0.0f, -100.0f, width, 100.0f};
    settings.wrap = wrap;
    return Lay({{text, kStyle}}, settings);
}

// Joins the runs of a line, so the comparison does not depend on how a line is divided into runs.
Strings LineTexts(const TextBlock& block) {
    Strings texts;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& run : line.runs)
            text += run.text;
        texts.push_back(text);
    }
    return texts;
}

Floats LineWidths(const TextBlock& block) {
    Floats widths;
    for (const auto& line : block.lines)
        widths.push_back(line.width);
    return widths;
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
    struct Case {
        const char* text;
        float width;
        Strings lines;
        Floats widths;
    };
    // At width 110 "hello world" fits exactly, and at 100 it breaks and the space at the break
    // counts for neither line. Chinese text may break between characters, but a comma may not
    // start a line: 你好， would need 60 of 50, so 好 moves down with its comma. A word wider than the
    // area is cut, 35 holding three characters of 10. With no width at all a line still takes one
    // character, so the layout makes progress.
    const std::vector<Case> cases = {
        {"hello world", 200, {"hello world"}, {110}},
        {"hello world", 110, {"hello world"}, {110}},
        {"hello world", 100, {"hello", "world"}, {50, 50}},
        {"aa   bb", 30, {"aa", "bb"}, {20, 20}},
        {"中文没有空格", 50, {"中文", "没有", "空格"}, {40, 40, 40}},
        {"你好，世界", 50, {"你", "好，", "世界"}, {20, 40, 40}},
        {"「你」好", 60, {"「你」", "好"}, {60, 20}},
        {"ok 中文", 40, {"ok", "中文"}, {20, 40}},
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}, {30, 30, 30, 10}},
        {"go abcdefghij", 35, {"go", "abc", "def", "ghi", "j"}, {20, 30, 30, 30, 10}},
        {"ab cd", 0, {"a", "b", "c", "d"}, {10, 10, 10, 10}},
        {"ab cd", -5, {"a", "b", "c", "d"}, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        const TextBlock block = LayPlain(c.text, c.width);
        EXPECT_EQ(LineTexts(block), c.lines);
        EXPECT_EQ(LineWidths(block), c.widths);
    }
}

TEST(TextLayout, LineBreaksSpacesAndControlCharacters) {
    struct Case {
        const char* what;
        std::string text;
        Strings lines;
        Floats widths;
    };
    // Every break opens another line, even at the end of the text. Trailing spaces are left out of
    // text and width, while leading ones count: "  a" is 30 wide. A malformed byte becomes one
    // replacement character of width 10. The literals are split before "b" because b is a hex
    // digit and would otherwise be taken into the escape.
    const std::vector<Case> cases = {
        {"empty text has no lines", "", {}, {}},
        {"a blank line between", "a\n\nb", {"a", "", "b"}, {10, 0, 10}},
        {"a final break opens a line", "a\n", {"a", ""}, {10, 0}},
        {"a lone break", "\n", {"", ""}, {0, 0}},
        {"carriage returns are dropped", "a\r\nb", {"a", "b"}, {10, 10}},
        {"a tab is a space", "a\tb", {"a b"}, {30}},
        {"leading spaces stay", "  a", {"  a"}, {30}},
        {"trailing spaces do not count", "a  \nb", {"a", "b"}, {10, 10}},
        {"only spaces", "   ", {""}, {0}},
        {"control characters are dropped",
         "a\x01\x7F"
         "b",
         {"ab"},
         {20}},
        {"malformed bytes show U+FFFD",
         "a\xFF"
         "b",
         {"a\xEF\xBF\xBD"
          "b"},
         {30}},
        {"no wrapping", "hello world hello world", {"hello world hello world"}, {230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wrapping is off, so the 230 wide line may run past the 100 wide area and just the break
        // characters divide the text.
        const TextBlock block = LayPlain(c.text, 100, false);
        EXPECT_EQ(LineTexts(block), c.lines);
        EXPECT_EQ(LineWidths(block), c.widths);
    }
}

TEST(TextLayout, AlignsTheBlockAndEachLineInTheArea) {
    struct Case {
        TextAlignment alignment;
        Floats lineX;  // the lines "ab" and "abcd"
        float top;
    };
    // A 100 x 100 area around the origin; the block is two lines, 50 high.
    const std::vector<Case> cases = {
        {TextAlignment::UpperLeft, {-50, -50}, 50},    {TextAlignment::UpperCenter, {-10, -20}, 50},
        {TextAlignment::UpperRight, {30, 10}, 50},     {TextAlignment::MiddleLeft, {-50, -50}, 25},
        {TextAlignment::MiddleCenter, {-10, -20}, 25}, {TextAlignment::MiddleRight, {30, 10}, 25},
        {TextAlignment::LowerLeft, {-50, -50}, 0},     {TextAlignment::LowerCenter, {-10, -20}, 0},
        {TextAlignment::LowerRight, {30, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextLayoutSettings settings;
        // x and y both run from -50 to 50, which makes a centred position symmetric around 0.
        settings.area = {-50, -50, 100, 100};
        settings.alignment = c.alignment;
        const TextBlock block = Lay({{"ab\nabcd", kStyle}}, settings);
        ASSERT_EQ(block.lines.size(), 2u);
        // Each line is aligned by its own width, 20 and 40, and not by the block's. Centred they
        // start at -10 and -20; at the right edge they start at 50 - 20 = 30 and 50 - 40 = 10.
        EXPECT_EQ((Floats{block.lines[0].x, block.lines[1].x}), c.lineX);
        // The vertical part moves the block as a whole: 50 high, its top is at 50, 25 or 0 for
        // upper, middle and lower.
        EXPECT_FLOAT_EQ(block.lines[0].top, c.top);
        EXPECT_FLOAT_EQ(block.lines[0].baseline, c.top - 20);
        EXPECT_FLOAT_EQ(block.lines[1].top, c.top - 25);
        EXPECT_FLOAT_EQ(block.lines[1].runs[0].x, c.lineX[1]);
        // One line height of 25 plus the ascent of 20 below the block's top.
        EXPECT_FLOAT_EQ(block.lines[1].runs[0].baseline, c.top - 45);
        EXPECT_FLOAT_EQ(block.width, 40);
        EXPECT_FLOAT_EQ(block.height, 50);
    }
}

TEST(TextLayout, LineSpacingAndTruncation) {
    struct Case {
        const char* what;
        float spacing;
        VerticalOverflow overflow;
        float areaHeight;
        Floats tops;
        float height;
    };
    // Spacing scales the step between tops and not the last line's own height: double spacing
    // gives 3 x 50 + 25 = 175, and none gives 25. Truncation keeps whole lines only: 60 holds two
    // of 25, exactly 75 holds three, and 20 holds none.
    const std::vector<Case> cases = {
        {"single spacing", 1, VerticalOverflow::Overflow, 60, {0, -25, -50, -75}, 100},
        {"double spacing", 2, VerticalOverflow::Overflow, 60, {0, -50, -100, -150}, 175},
        {"no spacing", 0, VerticalOverflow::Overflow, 60, {0, 0, 0, 0}, 25},
        {"negative spacing counts as none", -1, VerticalOverflow::Overflow, 60, {0, 0, 0, 0}, 25},
        {"truncated to whole lines", 1, VerticalOverflow::Truncate, 60, {0, -25}, 50},
        {"exact fit", 1, VerticalOverflow::Truncate, 75, {0, -25, -50}, 75},
        {"nothing fits", 1, VerticalOverflow::Truncate, 20, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayoutSettings settings;
        // The bottom lies at minus the height, which keeps the area's top at 0 whatever the
        // height, so the expected tops can be compared across rows.
        settings.area = {0, -c.areaHeight, 100, c.areaHeight};
        settings.lineSpacing = c.spacing;
        settings.overflow = c.overflow;
        const TextBlock block = Lay({{"a\nb\nc\nd", kStyle}}, settings);
        Floats tops;
        for (const auto& line : block.lines)
            tops.push_back(line.top);
        EXPECT_EQ(tops, c.tops);
        EXPECT_FLOAT_EQ(block.height, c.height);
    }
}

TEST(TextLayout, StylesShareALineOnOneBaselineAndSetItsHeight) {
    TextLayoutSettings settings;
    settings.area = {0, -200, 300, 200};
    const TextStyle big{40.0f, true, host::Color{1, 0, 0, 1}};
    // The first break ends the mixed line and the second ends an empty one, leaving another empty
    // line at the end: three lines in all.
    const TextBlock block = Lay({{"ab ", kStyle}, {"CD", big}, {"\n\n", big}}, settings);
    ASSERT_EQ(block.lines.size(), 3u);
    const auto& first = block.lines[0];
    ASSERT_EQ(first.runs.size(), 2u);
    // The space stays in the run because text follows it on the same line, even though that text
    // has another style.
    EXPECT_EQ(first.runs[0].text, "ab ");
    EXPECT_EQ(first.runs[1].text, "CD");
    EXPECT_FLOAT_EQ(first.runs[0].width, 30);
    EXPECT_FLOAT_EQ(first.runs[1].x, 30);
    EXPECT_FLOAT_EQ(first.runs[1].width, 50);  // bold: 40 x 0.5 x 1.25 each
    EXPECT_TRUE(first.runs[1].bold);
    EXPECT_EQ(first.runs[1].color, big.color);
    EXPECT_EQ(first.runs[0].color, std::nullopt);
    EXPECT_FLOAT_EQ(first.height, 50);
    // The larger run decides: size 40 has an ascent of 40, so the small text is lowered to the
    // same baseline instead of using its own 20.
    EXPECT_FLOAT_EQ(first.runs[0].baseline, -40);
    EXPECT_FLOAT_EQ(first.runs[1].baseline, -40);
    // A run keeps the ascent of its own size although the line uses the larger one.
    EXPECT_FLOAT_EQ(first.runs[0].ascent, 20);
    EXPECT_FLOAT_EQ(first.width, 80);
    // Empty lines take the size of their line break.
    EXPECT_FLOAT_EQ(block.lines[1].height, 50);
    EXPECT_FLOAT_EQ(block.lines[2].height, 50);
    // Three lines of 40 x 1.25 = 50; an empty line that fell back to a default size would change
    // the sum.
    EXPECT_FLOAT_EQ(block.height, 150);
}

TEST(TextLayout, OutOfRangeSizesAreClamped) {
    TextLayoutSettings settings;
    // Wide enough that even the largest size does not wrap, so the width of one line can be
    // checked.
    settings.area = {0, 0, 100000, 100};
    // Not-a-number is listed separately because comparisons with it are false and a plain clamp
    // could let it through; it takes the default size instead of a limit.
    const std::vector<std::pair<float, float>> cases = {
        {-5.0f, 1.0f},
        {0.0f, 1.0f},
        {1e9f, 1000.0f},
        {std::numeric_limits<float>::quiet_NaN(), TextStyle::kDefaultSize},
    };
    for (const auto& [asked, used] : cases) {
        SCOPED_TRACE(asked);
        const TextBlock block = Lay({{"ab", {asked, false, std::nullopt}}}, settings);
        ASSERT_EQ(block.lines.size(), 1u);
        EXPECT_FLOAT_EQ(block.lines[0].runs[0].size, used);
        // Two narrow characters of half the size each make the width equal to the size, so this
        // confirms that measuring used the clamped value too.
        EXPECT_FLOAT_EQ(block.lines[0].width, used);
    }
}

namespace {

// A bold 32 caption in a 208 x 64 button face: a narrow character is 20 wide, a wide one 40, a
// line 40 high, so two lines do not fit.
struct FitCase {
    const char* name;
    std::string text;
    // The smallest factor that shrinking may reach. At 1 there is no room to shrink, which leaves
    // ordinary wrapping.
    float floor;
    float scale;  // the expected factor: the largest that fits, else the floor
    std::size_t lines;
};

TEST(TextLayout, BestFitShrinksToTheLargestSizeThatFitsDownToTheFloor) {
    const Rect face{0.0f, -64.0f, 208.0f, 64.0f};
    // Each factor is the face's side divided by the size the text needs at full scale: "Play the
    // game" is 13 x 20 = 260 wide, giving 0.8, and two lines need 80 of 64 in height. Accented
    // letters count as one narrow character, not by their bytes. The long caption needs 560, so
    // 0.37 would fit but the floor holds at 0.6; at 12 per character its first line takes 17
    // characters, or 204.
    const FitCase cases[] = {
        {"fits", "Play", 0.6f, 1.0f, 1},
        {"English shrinks", "Play the game", 0.6f, 208.0f / 260.0f, 1},
        {"Vietnamese shrinks", "Chơi lại ván", 0.6f, 208.0f / 240.0f, 1},
        {"Chinese shrinks", "再来一局吧朋友", 0.6f, 208.0f / 280.0f, 1},
        {"two lines shrink", "Play\nagain", 0.6f, 64.0f / 80.0f, 2},
        {"floor, then wraps", "Play again with a friend now", 0.6f, 0.6f, 2},
        {"no best fit wraps", "Chơi lại ván", 1.0f, 1.0f, 2},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutSettings settings;
        settings.area = face;
        settings.alignment = TextAlignment::MiddleCenter;
        settings.minFontScale = c.floor;
        const TextBlock block = Lay({{c.text, TextStyle{32.0f, true, std::nullopt}}}, settings);
        // The result may not exceed the ideal factor beyond rounding and may fall up to one
        // percent short, so a stepwise search for the factor passes too.
        EXPECT_LE(block.scale, c.scale + 1e-4f);
        EXPECT_GE(block.scale, c.scale * 0.99f);
        EXPECT_EQ(block.lines.size(), c.lines);
        // Stops here if there are no lines, because the next check takes the front of the list.
        ASSERT_FALSE(block.lines.empty());
        // The reported factor must be the one applied to the runs, or drawing and measuring would
        // disagree.
        EXPECT_FLOAT_EQ(block.lines.front().runs.front().size, 32.0f * block.scale);
        // At the floor the text may still be too large: "Chơi lại ván" at full size wraps to two
        // lines, 80 high in a face of 64. The fit is therefore required only above the floor.
        if (c.scale > c.floor) {
            EXPECT_LE(block.width, face.width + 1e-3f);
            EXPECT_LE(block.height, face.height + 1e-3f);
        }
    }
}

}  // namespace
