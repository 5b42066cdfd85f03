// Text fonts: which face writes which characters, the fallback when families are missing, and
// the measurer's metrics in logical units.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "host/sdl/FontSet.h"
#include "host/sdl/SdlTextMeasurer.h"
#include "host/text/FixedTextMeasurer.h"

namespace {

using host::sdl::BoldStyle;
using host::sdl::FontSegment;
using host::sdl::FontSet;
using host::sdl::SdlTextMeasurer;
using host::sdl::TextFontFamilies;

// SdlTextMeasurer takes its fonts as a shared pointer, so the set is made as one and can serve
// several measurers at once.
std::shared_ptr<FontSet> DefaultFonts(std::ostream& log) {
    return std::make_shared<FontSet>(TextFontFamilies{}, log);
}

struct SegmentCase {
    std::string name;
    std::string text;
    // The texts of the segments, and whether each is written by the first (Latin) face.
    std::vector<std::pair<std::string, bool>> segments;
};

// Test names print as the case's name.
void PrintTo(const SegmentCase& c, std::ostream* out) {
    *out << c.name;
}

class FontSetSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// Segments cuts a text into runs by face. The runs must come back in reading order, and only face
// 0 is told apart from the rest, so a case does not depend on which other face writes the Chinese.
TEST_P(FontSetSegmentTest, EachCharacterGoesToAFaceThatHasIt) {
    std::ostringstream log;
    const auto fonts = DefaultFonts(log);
    // With a single face the Chinese cases could not pass, so the test stops here and prints the
    // log of the font set.
    ASSERT_GE(fonts->Faces().size(), 2u) << log.str();
    const std::vector<FontSegment> segments = fonts->Segments(GetParam().text);
    ASSERT_EQ(segments.size(), GetParam().segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].text, GetParam().segments[i].first);
        EXPECT_EQ(segments[i].face == 0, GetParam().segments[i].second) << segments[i].text;
    }
}

// In Mixed each space stays with the run before it, even the one after the Chinese characters, so
// a space does not start a new run. Empty text gives no segments at all rather than one empty
// segment.
INSTANTIATE_TEST_SUITE_P(
    Texts, FontSetSegmentTest,
    ::testing::Values(SegmentCase{"Latin", "Hello there", {{"Hello there", true}}},
                      SegmentCase{"Vietnamese", "Đến lượt bạn!", {{"Đến lượt bạn!", true}}},
                      SegmentCase{"Chinese", "轮到你了！", {{"轮到你了！", false}}},
                      SegmentCase{"Mixed",
                                  "Đến lượt 轮到你 OK",
                                  {{"Đến lượt ", true}, {"轮到你 ", false}, {"OK", true}}},
                      SegmentCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(FontSetFallbackTest, MissingFamiliesAreReportedOnceAndAPlainFontIsUsed) {
    std::ostringstream log;
    // The only family asked for does not exist, so the single face counted below has to be the
    // fallback.
    FontSet fonts(TextFontFamilies{{"No Such Family Anywhere"}}, log);
    EXPECT_FALSE(fonts.Empty());
    EXPECT_EQ(fonts.Faces().size(), 1u);
    const std::string message = log.str();
    const auto first = message.find("No Such Family Anywhere");
    ASSERT_NE(first, std::string::npos) << message;
    // The search starts one character after the first hit, so a second mention anywhere later in
    // the log would be found.
    EXPECT_EQ(message.find("No Such Family Anywhere", first + 1), std::string::npos);
    EXPECT_NE(message.find("plain font"), std::string::npos) << message;
    // The fallback writes and measures.
    EXPECT_GT(fonts.Advance({0, "abc"}, 20, false), 0);
    EXPECT_GT(fonts.LineSkip(20), 0);
}

// This needs the default families to be installed on the machine, as a missing one would be
// written to the log.
TEST(FontSetFallbackTest, InstalledFamiliesGiveNoMessage) {
    std::ostringstream log;
    FontSet fonts(TextFontFamilies{}, log);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(fonts.Faces().front().family, "DejaVu Sans");
}

// Bold text takes the family's own bold face; a Chinese face without one writes bold text as
// regular, since thickened strokes of Chinese characters run into each other.
TEST(FontSetBoldTest, BoldUsesDrawnBoldFacesAndNeverThickensChinese) {
    struct Case {
        std::vector<std::string> families;
        std::string text;
        BoldStyle style;
    };
    // A list with one family forces that face to be used. The default list has drawn bold faces
    // for both scripts, the third row has a Chinese face without one, and the last has a Latin
    // face without one, which may be thickened.
    const Case cases[] = {
        {TextFontFamilies{}.families, "OK", BoldStyle::Drawn},
        {TextFontFamilies{}.families, "离开房间", BoldStyle::Drawn},
        {{"AR PL UKai CN"}, "离开房间", BoldStyle::None},
        {{"DejaVu Math TeX Gyre"}, "OK", BoldStyle::Synthetic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.families.front() + " " + c.text);
        std::ostringstream log;
        FontSet fonts(TextFontFamilies{c.families}, log);
        // A missing family would be reported and replaced by the plain font, so a log with text in
        // it means that the row would test the wrong face.
        ASSERT_EQ(log.str(), "");
        const std::size_t face = fonts.Segments(c.text).front().face;
        EXPECT_EQ(fonts.BoldOf(face), c.style);
        TTF_Font* bold = fonts.Font(face, 40, true);
        ASSERT_NE(bold, nullptr);
        // SDL_ttf reports a drawn bold face as bold too; the others are bold only if thickened.
        if (c.style != BoldStyle::Drawn) {
            // For Synthetic the bold flag must be set, and for None it must be clear even though
            // bold was asked for.
            EXPECT_EQ((TTF_GetFontStyle(bold) & TTF_STYLE_BOLD) != 0,
                      c.style == BoldStyle::Synthetic);
        }
        // A drawn bold face comes from a file of its own, so its path differs from the regular
        // one; the other two styles keep the regular file.
        EXPECT_EQ(fonts.BoldFace(face)->path != fonts.Faces()[face].path,
                  c.style == BoldStyle::Drawn);
    }
    std::ostringstream log;
    FontSet fonts(TextFontFamilies{}, log);
    EXPECT_EQ(fonts.Faces()[fonts.Segments("离").front().face].family, "Noto Sans CJK SC");
}

TEST(SdlTextMeasurerTest, MeasuresInLogicalUnitsAtEveryScale) {
    std::ostringstream log;
    const auto fonts = DefaultFonts(log);
    // Both measurers share the same fonts and differ only in pixels per logical unit, so their
    // results should agree once scaled back.
    const SdlTextMeasurer one(fonts, 1.0f);
    const SdlTextMeasurer two(fonts, 2.0f);
    const float word = one.Advance("Xiangqi", 30, false);
    // The bounds are wide on purpose: seven letters at size 30 take roughly 9 to 23 units each,
    // which catches a wrong unit without fixing the exact font metrics.
    EXPECT_GT(word, 60.0f);
    EXPECT_LT(word, 160.0f);
    // Measured at twice the pixels, the logical width stays close (hinting differs a little).
    EXPECT_NEAR(two.Advance("Xiangqi", 30, false), word, word * 0.05f);
    // Bold may be as wide as regular but not narrower.
    EXPECT_GE(one.Advance("Xiangqi", 30, true), word);
    EXPECT_NEAR(one.Advance("Xiangqi", 60, false), 2 * word, word * 0.1f);
    // Advances add up across faces.
    const float latin = one.Advance("OK ", 30, false);
    const float han = one.Advance("轮到", 30, false);
    EXPECT_NEAR(one.Advance("OK 轮到", 30, false), latin + han, 1.0f);
    // Two characters at size 30 come to about 2 * 30 = 60, with a tenth allowed either way.
    EXPECT_NEAR(han, 60.0f, 6.0f) << "Chinese characters are about one size wide";
    EXPECT_GT(one.LineHeight(30), one.Ascent(30));
    EXPECT_GT(one.Ascent(30), 20.0f);
    EXPECT_EQ(one.Advance("", 30, false), 0.0f);
}

// A null font set is allowed. The results must then equal those of FixedTextMeasurer exactly, so
// layout still works on a machine without fonts.
TEST(SdlTextMeasurerTest, WithoutFontsMeasuresAsTheFixedMeasurer) {
    const SdlTextMeasurer none(nullptr, 1.0f);
    const host::FixedTextMeasurer fixed;
    EXPECT_EQ(none.Advance("abc 轮", 20, true), fixed.Advance("abc 轮", 20, true));
    EXPECT_EQ(none.LineHeight(20), fixed.LineHeight(20));
    EXPECT_EQ(none.Ascent(20), fixed.Ascent(20));
}

// 28 * 0.625 is 17.5 and rounds up to 18. 1 * 0.1 would round to 0, which is no usable font size,
// so the result is raised to 1.
TEST(SdlTextMeasurerTest, PixelSizesRoundAndStayPositive) {
    EXPECT_EQ(SdlTextMeasurer::PixelSize(28, 1.0f), 28);
    EXPECT_EQ(SdlTextMeasurer::PixelSize(28, 0.625f), 18);
    EXPECT_EQ(SdlTextMeasurer::PixelSize(28, 2.0f), 56);
    EXPECT_EQ(SdlTextMeasurer::PixelSize(1, 0.1f), 1);
}

}  // namespace
