/*
 * Builds the art library with font families that don't exist and checks that it still draws every
 * picture. The diagnostics stream must end up with exactly one line however many pictures were
 * affected, so it is read only after all of them have been drawn. Ink counts on a few pieces then
 * show that something in the team's colour stands where the character would be.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ArtTestSupport.h"
#include "art/ArtLibrary.h"
#include "art/PieceSprites.h"

using art::ArtLibrary;
using art::FontFamilies;
using art::PieceSprites;
using hostsdltest::CountInk;

namespace {

// Counts line ends, so a last line without one would not be counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Every picture is drawn and shows something.
void ExpectAllDrawn(ArtLibrary& art) {
    // An ASSERT in here leaves only this helper; the calling test goes on.
    for (const std::string_view name : art.Names()) {
        const auto picture = art.Get(name, 1.0f);
        ASSERT_TRUE(picture) << name;
        EXPECT_TRUE(std::any_of(picture->Pixels().begin(), picture->Pixels().end(),
                                [](const auto& p) { return p.a > 0; }))
            << name;
    }
}

}  // namespace

TEST(FontFallback, NoFontAtAllGivesOneMessageAndPicturesWithoutText) {
    std::ostringstream diagnostics;
    ArtLibrary art(FontFamilies{{"No Such Family Xq"}, {"No Such Latin Xq"}}, diagnostics);
    ExpectAllDrawn(art);
    const std::string message = diagnostics.str();
    EXPECT_EQ(Lines(message), 1) << message;
    EXPECT_NE(message.find("No Such Family Xq"), std::string::npos) << message;
    EXPECT_NE(message.find("without text"), std::string::npos) << message;
    // The pieces still carry their team's ink (drawn marks instead of characters).
    const auto red = CountInk(*art.Get(PieceSprites::Name(6), 2.0f), 76.0f, 74.0f, 46.0f);
    // Index 20 is the king of Black's second colour set, which is drawn in green.
    const auto green = CountInk(*art.Get(PieceSprites::Name(20), 2.0f), 76.0f, 74.0f, 46.0f);
    EXPECT_GT(red.red, 100);
    EXPECT_GT(green.green, 100);
}

TEST(FontFallback, MissingChineseFontFallsBackToLatinLetters) {
    std::ostringstream diagnostics;
    FontFamilies families;
    // Only the Chinese family is replaced; the Latin one keeps its default and can supply the
    // letters.
    families.han = {"No Such Family Xq"};
    ArtLibrary art(families, diagnostics);
    ExpectAllDrawn(art);
    const std::string message = diagnostics.str();
    EXPECT_EQ(Lines(message), 1) << message;
    EXPECT_NE(message.find("Latin letters"), std::string::npos) << message;
    const auto black = CountInk(*art.Get(PieceSprites::Name(13), 2.0f), 76.0f, 74.0f, 46.0f);
    EXPECT_GT(black.black, 100);
}
