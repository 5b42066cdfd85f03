/*
 * Checks how Text and RichText break strings into lines and runs, measure them and colour them.
 * Most tests change a setting and then read Lines or a size, so they rely on a read reflecting the
 * latest text, font size, rectangle and measurer. Expected numbers come from the default measurer,
 * which at font size 20 gives 10 per plain character and 25 per line. RichText adds markup on top,
 * which splits a line into runs of their own style.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/text/TextLayoutService.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "tests/support/HostTestSupport.h"

using host::Color;
using host::Node;
using host::RichText;
using host::Scene;
using host::Text;
using host::TextLayoutService;
using hosttest::AddBox;
using Strings = std::vector<std::string>;

namespace {

// Joins the runs of a line, so that line breaks can be compared without regard to how styles
// divide the text.
Strings LineTexts(const Text& text) {
    Strings texts;
    for (const auto& line : text.Lines()) {
        std::string joined;
        for (const auto& run : line.runs)
            joined += run.text;
        texts.push_back(joined);
    }
    return texts;
}

// Every code point is one unit wide at any size; lines are 10 high.
class UnitMeasurer : public host::TextMeasurer {
  public:
    // Counts bytes, which is one unit per character for the ASCII strings measured here. Size and
    // bold are ignored, so a width from this class cannot be mistaken for one of the default
    // measurer.
    float Advance(std::string_view utf8, float, bool) const override {
        return static_cast<float>(utf8.size());
    }
    float LineHeight(float) const override { return 10.0f; }
    float Ascent(float) const override { return 8.0f; }
};

// At size 20 the 100 wide box holds ten characters, so the eleven of "hello world" just fail to
// fit on one line.
struct Stage {
    Stage() : box(AddBox(scene.Root(), "Label", {100, 100})), text(box.AddComponent<Text>()) {
        text.SetFontSize(20);
    }
    Scene scene;
    Node& box;
    Text& text;
};

}  // namespace

// At size 20 the text is 110 wide: too much for 100, fine for 200. Size 40 doubles it to 220 and
// breaks it again. With wrapping off the same 220 stays on one line although the box is narrower.
TEST(Text, LaysOutAgainWhenTheTextTheSizeOrTheRectangleChange) {
    Stage s;
    s.text.SetText("hello world");
    EXPECT_EQ(LineTexts(s.text), (Strings{"hello", "world"}));
    s.box.SetSize({200, 100});
    EXPECT_EQ(LineTexts(s.text), (Strings{"hello world"}));
    s.text.SetFontSize(40);
    EXPECT_EQ(LineTexts(s.text), (Strings{"hello", "world"}));
    s.text.SetText("hi");
    EXPECT_EQ(LineTexts(s.text), (Strings{"hi"}));
    s.text.SetWrap(false);
    s.text.SetText("hello world");
    EXPECT_EQ(LineTexts(s.text), (Strings{"hello world"}));
}

// A scene without the service and one with an untouched service must measure alike. A measurer set
// later has to reach a text that was already laid out, with no call on the text itself; null
// brings the default back.
TEST(Text, UsesTheMeasurerOfTheScenesServiceAndFollowsItsChanges) {
    Stage s;
    s.text.SetText("hello world");
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 50);  // the fixed default: 10 per character
    TextLayoutService& service = s.scene.AddSystem<TextLayoutService>();
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 50);
    service.SetMeasurer(std::make_shared<UnitMeasurer>());
    EXPECT_EQ(LineTexts(s.text), (Strings{"hello world"}));
    // Eleven characters of one unit now fit on one line, so the first line is the whole text and
    // no longer the 50 of "hello".
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 11);
    EXPECT_FLOAT_EQ(s.text.Lines()[0].height, 10);
    service.SetMeasurer(nullptr);
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 50);
}

TEST(Text, PreferredSizeAndFirstLineWidth) {
    Stage s;
    s.text.SetText("hello world\nhi");
    // Unwrapped the widest line is 110; wrapped at 100 there are three lines of 25.
    EXPECT_FLOAT_EQ(s.text.PreferredWidth(), 110);
    // The preferred width ignores wrapping but the height does not, so the two values of
    // PreferredSize come from different layouts.
    EXPECT_FLOAT_EQ(s.text.PreferredHeight(), 75);
    EXPECT_EQ(s.text.PreferredSize(), (host::Vector2{110, 75}));
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 50);
    s.text.SetOverflow(host::VerticalOverflow::Truncate);
    // A height of 60 has room for two lines of 25, so the third is cut from Lines.
    s.box.SetSize({100, 60});
    EXPECT_EQ(s.text.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(s.text.PreferredHeight(), 75);  // nothing truncated
    // An empty text takes no room at all, not even the height of one line.
    s.text.SetText("");
    EXPECT_FLOAT_EQ(s.text.FirstLineWidth(), 0);
    EXPECT_EQ(s.text.PreferredSize(), (host::Vector2{0, 0}));
}

// One asked value goes to both setters to show their different limits: font sizes stay within 1 to
// 1000 and line spacing within 0 to 10, so 12 is kept as a size but becomes 10 as spacing. NaN
// selects the default instead of a limit.
TEST(Text, SettingsAreClamped) {
    struct Case {
        float asked;
        float fontSize;
        float lineSpacing;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {12, 12, 10}, {0, 1, 0}, {-4, 1, 0}, {5000, 1000, 10}, {nan, Text::kDefaultFontSize, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Stage s;
        s.text.SetFontSize(c.asked);
        s.text.SetLineSpacing(c.asked);
        EXPECT_FLOAT_EQ(s.text.FontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(s.text.LineSpacing(), c.lineSpacing);
    }
}

// With the pivot at the upper left corner the first line starts at 0, 0. Since y points up, its
// baseline lies below the pivot at -20.
TEST(Text, LinesAreInTheNodesLocalSpace) {
    Stage s;
    s.box.Layout().pivot = {0, 1};  // the rectangle hangs right and down from the pivot
    s.text.SetText("ab");
    s.text.SetAlignment(host::TextAlignment::UpperLeft);
    // Ends the test before the lines are indexed if there are none.
    ASSERT_EQ(s.text.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(s.text.Lines()[0].x, 0);
    EXPECT_FLOAT_EQ(s.text.Lines()[0].top, 0);
    EXPECT_FLOAT_EQ(s.text.Lines()[0].runs[0].baseline, -20);
}

TEST(RichText, MarkupStylesRunsAndMalformedTagsStayVisible) {
    Scene scene;
    Node& box = AddBox(scene.Root(), "Rich", {400, 100});
    RichText& rich = box.AddComponent<RichText>();
    rich.SetFontSize(20);
    // The italic tags are not among the styles understood, so they stay as text and share one run
    // with the space before them. The last two digits of the colour are its alpha, 80 in
    // hexadecimal being 128.
    rich.SetText("<b>Hi</b> <color=#FF000080>there</color> <i>x</i>");
    ASSERT_EQ(rich.Lines().size(), 1u);
    const auto& runs = rich.Lines()[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Hi");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_FLOAT_EQ(runs[0].width, 25);
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_EQ(runs[2].text, "there");
    EXPECT_EQ(runs[2].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(runs[3].text, " <i>x</i>");
    // Bold characters are 12.5 wide instead of 10, so "Hi" takes 25; the last run counts its
    // visible tags, nine characters in all.
    EXPECT_FLOAT_EQ(rich.FirstLineWidth(), 25 + 10 + 50 + 90);

    // The same string in a plain text shows the tags.
    Node& plainBox = AddBox(scene.Root(), "Plain", {1000, 100});
    Text& plain = plainBox.AddComponent<Text>();
    plain.SetText("<b>Hi</b>");
    ASSERT_EQ(plain.Lines().size(), 1u);
    EXPECT_EQ(plain.Lines()[0].runs[0].text, "<b>Hi</b>");
}

// A markup colour replaces the text's red, green and blue but still takes on its alpha: opaque red
// on a text with alpha 0.5 gives 0.5. Tint and the parent's group then multiply in, so alpha
// becomes 0.5 x 0.5 = 0.25 and red 0.5.
TEST(RichText, RunColorsCombineMarkupTextAlphaTintAndGroups) {
    Scene scene;
    Node& panel = AddBox(scene.Root(), "Panel", {400, 100});
    Node& box = AddBox(panel, "Rich", {400, 100});
    RichText& rich = box.AddComponent<RichText>();
    rich.SetText("a<color=#FF0000>b</color>");
    rich.SetColor({0, 0, 1, 0.5f});
    ASSERT_EQ(rich.Lines()[0].runs.size(), 2u);
    // These references into the lines are used again after the group and the tint change, so those
    // changes must not rebuild the lines; colours are worked out when RunColor is called.
    const auto& plainRun = rich.Lines()[0].runs[0];
    const auto& redRun = rich.Lines()[0].runs[1];
    EXPECT_EQ(rich.RunColor(plainRun), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(rich.RunColor(redRun), (Color{1, 0, 0, 0.5f}));
    panel.AddComponent<host::CanvasGroup>().SetAlpha(0.5f);
    rich.SetTint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(rich.RunColor(redRun), (Color{0.5f, 0, 0, 0.25f}));
    EXPECT_EQ(rich.RunColor(plainRun), (Color{0, 0, 0.5f, 0.25f}));
}
