/*
 * Builds a fresh library per test, with its own diagnostics stream, and checks what it hands out.
 * The first test walks the whole name list and compares each picture's declared size with the
 * pixels drawn at two scales. The second follows one picture through the cache and Clear, then
 * sends requests that must come back null.
 */
#include "art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "art/ArtNames.h"
#include "art/PieceSprites.h"
#include "catalog/LanguageCatalog.h"

using art::ArtLibrary;
using art::ArtNames;
using art::PieceSprites;
using catalog::LanguageCatalog;
using host::PixelImage;

namespace {

// Any alpha above zero counts, whatever the colour, so a picture is blank only when it is fully
// transparent. An image without pixels is blank too.
bool HasInk(const PixelImage& image) {
    for (const auto& p : image.Pixels()) {
        if (p.a > 0) return true;
    }
    return false;
}

}  // namespace

TEST(ArtLibrary, EveryNamedPictureHasItsSizeAndInkAtScalesOneAndTwo) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    const auto names = art.Names();
    const std::set<std::string_view> unique(names.begin(), names.end());
    // The set drops duplicates, so its size matches the list's only when no name occurs twice.
    EXPECT_EQ(unique.size(), names.size()) << "names repeat";
    for (const std::string_view expected :
         {ArtNames::kPieceHidden, ArtNames::kBoard, ArtNames::kLastMove, ArtNames::kDestination,
          ArtNames::kSelection, ArtNames::kCheck, ArtNames::kButtonRed, ArtNames::kPanelLight,
          ArtNames::kPanelDark, ArtNames::kBannerRed, ArtNames::kSoundOn, ArtNames::kSoundOff,
          ArtNames::kMusicOn, ArtNames::kMusicOff, ArtNames::kLogo}) {
        EXPECT_TRUE(unique.contains(expected)) << expected;
    }
    // The flag of every shipped language.
    for (const LanguageCatalog::Entry& language : LanguageCatalog::kEntries)
        EXPECT_TRUE(unique.contains(language.flagPicture)) << language.flagPicture;
    // A piece's index is also its position in the name list, so other pictures may only be added
    // after the pieces.
    for (int index = 0; index < PieceSprites::kCount; ++index) {
        EXPECT_EQ(names.at(index), PieceSprites::Name(index)) << "pieces come first, in order";
    }
    for (const std::string_view name : names) {
        const auto* info = art.Info(name);
        ASSERT_NE(info, nullptr) << name;
        const auto one = art.Get(name, 1.0f);
        const auto two = art.Get(name, 2.0f);
        ASSERT_TRUE(one && two) << name;
        EXPECT_EQ(one->Width(), std::lround(info->width)) << name;
        EXPECT_EQ(one->Height(), std::lround(info->height)) << name;
        // Measured against the doubled whole-pixel width: a declared width of 10.5 would round to
        // 11 and require 22 here, not 21.
        EXPECT_EQ(two->Width(), 2 * one->Width()) << name;
        EXPECT_EQ(two->Height(), 2 * one->Height()) << name;
        EXPECT_TRUE(HasInk(*one) && HasInk(*two)) << name << " is blank";
        if (info->NineSliced()) {
            // Strictly less, so that a middle strip is left to stretch between the fixed edges.
            EXPECT_LT(info->sliceLeft + info->sliceRight, info->width) << name;
            EXPECT_LT(info->sliceTop + info->sliceBottom, info->height) << name;
        }
    }
    EXPECT_TRUE(art.Info(ArtNames::kButtonRed)->NineSliced());
    EXPECT_TRUE(art.Info(ArtNames::kPanelLight)->NineSliced());
    EXPECT_FALSE(art.Info(ArtNames::kBoard)->NineSliced());
    // Read after every picture has been drawn, so messages written while drawing count as well.
    EXPECT_EQ(diagnostics.str(), "") << "the installed fonts should all be found";
}

TEST(ArtLibrary, CachesEachNameAndScaleAndRefusesUnknownRequests) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    const auto first = art.Get(ArtNames::kSelection, 1.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(art.Get(ArtNames::kSelection, 1.0f).get(), first.get());
    const auto larger = art.Get(ArtNames::kSelection, 1.5f);
    ASSERT_TRUE(larger);
    EXPECT_NE(larger.get(), first.get());
    // 96 units wide at scale 1.5 gives 144 pixels.
    EXPECT_EQ(larger->Width(), 144);

    // A picture handed out survives Clear; drawing it again gives the same pixels.
    art.Clear();
    const auto again = art.Get(ArtNames::kSelection, 1.0f);
    // The old picture is still held by `first`, so the new one cannot reuse its address and the
    // pointers must differ.
    EXPECT_NE(again.get(), first.get());
    EXPECT_TRUE(std::equal(again->Pixels().begin(), again->Pixels().end(), first->Pixels().begin(),
                           first->Pixels().end()));

    EXPECT_EQ(art.Get("no_such_picture", 1.0f), nullptr);
    EXPECT_EQ(art.Info("no_such_picture"), nullptr);
    EXPECT_EQ(art.Get(ArtNames::kBoard, 0.0f), nullptr);
    EXPECT_EQ(art.Get(ArtNames::kBoard, -1.0f), nullptr);
    // NaN compares false with everything, so a plain "scale <= 0" test would let it through.
    EXPECT_EQ(art.Get(ArtNames::kBoard, std::nanf("")), nullptr);
}
