// Bold runs are measured and drawn with the room their thickened glyphs take, so bold Chinese
// characters do not run into each other or into the regular characters beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/widgets/RichText.h"
#include "tests/support/DrawTestSupport.h"

namespace {

using sdltest::RootLocal;

// Columns whose brightest pixel passes this count as ink.
constexpr int kInkLevel = 128;

// A white text on the black screen, its rectangle's top-left at a world point.
host::Text& AddText(host::Node& root, const std::string& name, host::Vector2 topLeft,
                    float fontSize, const std::string& markup) {
    constexpr host::Vector2 kSize{600, 120};
    host::Node& node = root.CreateChild(name);
    node.SetSize(kSize);
    node.SetLocalPosition(RootLocal({topLeft.x + kSize.x / 2, topLeft.y + kSize.y / 2}));
    auto& text = node.AddComponent<host::RichText>();
    text.SetColor({1, 1, 1});
    text.SetFontSize(fontSize);
    text.SetWrap(false);
    text.SetText(markup);
    return text;
}

// The blank stretches between the inked column groups of a text's rectangle, left to right;
// `groups` receives how many inked groups there are.
std::vector<int> InkGaps(const host::PixelImage& frame, const host::Scene& scene,
                         const host::Text& text, int& groups) {
    const host::Rect world = text.GetNode().WorldRect();
    const host::Vector2 a = scene.GetScreen().LogicalToWindow({world.x, world.y});
    const host::Vector2 b =
        scene.GetScreen().LogicalToWindow({world.x + world.width, world.y + world.height});
    const int left = std::max(0, static_cast<int>(std::min(a.x, b.x)));
    const int right = std::min(frame.Width(), static_cast<int>(std::max(a.x, b.x)));
    const int top = std::max(0, static_cast<int>(std::min(a.y, b.y)));
    const int bottom = std::min(frame.Height(), static_cast<int>(std::max(a.y, b.y)));
    std::vector<int> gaps;
    groups = 0;
    int blank = -1;  // blank columns since the last inked one; -1 before the first
    for (int x = left; x < right; ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y)
            ink = frame.At(x, y).r >= kInkLevel;
        if (!ink) {
            if (blank >= 0) ++blank;
            continue;
        }
        if (blank != 0) ++groups;
        if (blank > 0) gaps.push_back(blank);
        blank = 0;
    }
    return gaps;
}

class TextSpacingTest : public ::testing::TestWithParam<float> {};

// "一" is one horizontal stroke almost as wide as the character, so the blank columns between
// strokes are the spacing the glyphs keep.
TEST_P(TextSpacingTest, BoldCharactersKeepTheSpacingOfRegularOnes) {
    xqtest::HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    host::Node& root = driver.Scene().Root();
    const float size = GetParam();
    const host::Text& regular = AddText(root, "Regular", {40, 200}, size, "一一一一");
    const host::Text& bold = AddText(root, "Bold", {40, 400}, size, "<b>一一一一</b>");
    const host::Text& mixed = AddText(root, "Mixed", {40, 600}, size, "一<b>一一</b>一");
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();

    int groups = 0;
    const std::vector<int> reference = InkGaps(frame, driver.Scene(), regular, groups);
    ASSERT_EQ(groups, 4) << "regular strokes run together";
    const int narrowest = *std::min_element(reference.begin(), reference.end());
    for (const host::Text* text : {&bold, &mixed}) {
        const std::vector<int> gaps = InkGaps(frame, driver.Scene(), *text, groups);
        EXPECT_EQ(groups, 4) << text->GetText() << ": strokes run together";
        for (std::size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_GE(gaps[i], narrowest - 1)
                << text->GetText() << ": gap " << i << " against " << narrowest;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FontSizes, TextSpacingTest, ::testing::Values(20.0f, 30.0f, 48.0f),
                         [](const auto& info) {
                             return "Size" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
