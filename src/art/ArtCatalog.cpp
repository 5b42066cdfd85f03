/*
 * Fills, while the catalog is constructed, a table that ties each picture name to its logical
 * size, its nine-slice borders and a callback that draws it. Nothing is painted here: a callback
 * runs when a caller such as ArtLibrary hands it a painter and the fonts. Drawings that several
 * pictures start from go to a second table, and a picture refers to its layer by name. The filling
 * methods run from the constructor only, so the entry pointers that the lookups return hold as
 * long as the catalog stays in place.
 */
#include "art/ArtCatalog.h"

#include <utility>

#include "art/ArtNames.h"
#include "art/BannerArt.h"
#include "art/BoardArt.h"
#include "art/BoardGeometry.h"
#include "art/ButtonArt.h"
#include "art/FlagArt.h"
#include "art/IconArt.h"
#include "art/LogoArt.h"
#include "art/MarkerArt.h"
#include "art/PanelArt.h"
#include "art/PieceArt.h"
#include "art/PieceSprites.h"
#include "catalog/LanguageCatalog.h"

namespace art {
namespace {

// Joins the piece entries to the layer they are drawn over. It is added to layers_ and not through
// Add, so Entries does not list it as a picture.
constexpr std::string_view kBlankPiece = "piece_blank";

host::PictureInfo Plain(std::string_view name, float width, float height) {
    return {name, width, height};
}

// Gives each inset twice so that opposite borders are equal. A banner, with insets 96 and 0, gets
// the borders 96, 0, 96, 0.
host::PictureInfo Sliced(std::string_view name, float width, float height, float insetX,
                         float insetY) {
    return {name, width, height, insetX, insetY, insetX, insetY};
}

}  // namespace

// The pieces must come first: ArtLibrary::Names passes on the order of the entries, and its
// callers are promised the pieces at the front.
ArtCatalog::ArtCatalog() {
    AddPieces();
    AddBoardAndMarkers();
    AddControls();
    AddIconsFlagsAndLogo();
}

// A linear scan in which the first match wins, so a second entry with the same name could never be
// found.
const ArtCatalog::Entry* ArtCatalog::Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.info.name == name) return &entry;
    }
    return nullptr;
}

const ArtCatalog::Entry* ArtCatalog::FindLayer(std::string_view name) const {
    for (const Entry& entry : layers_) {
        if (entry.info.name == name) return &entry;
    }
    return nullptr;
}

// Names are not checked for duplicates. `base` is kept as a view, so its characters must outlive
// the catalog, as those of a literal do.
void ArtCatalog::Add(host::PictureInfo info, DrawFunction draw, std::string_view base) {
    entries_.push_back({info, std::move(draw), base});
}

void ArtCatalog::AddPieces() {
    constexpr float kSize = PieceArt::kSize;
    // The wooden disc is the same under every piece: drawn once per scale.
    layers_.push_back({Plain(kBlankPiece, kSize, kSize),
                       [](Painter& p, FontLibrary&) { PieceArt::DrawBlank(p); },
                       {}});
    // Each callback captures its own copy of the index, because it runs long after this loop has
    // ended.
    for (int index = 0; index < PieceSprites::kCount; ++index) {
        Add(
            Plain(PieceSprites::Name(index), kSize, kSize),
            [index](Painter& p, FontLibrary& fonts) { PieceArt::Draw(p, fonts, index); },
            kBlankPiece);
    }
    // Added after the loop so that a piece's index is also its position in the entries.
    Add(
        Plain(ArtNames::kPieceHidden, kSize, kSize),
        [](Painter& p, FontLibrary&) { PieceArt::DrawFaceDown(p); }, kBlankPiece);
}

void ArtCatalog::AddBoardAndMarkers() {
    Add(Plain(ArtNames::kBoard, BoardGeometry::kWidth, BoardGeometry::kHeight),
        [](Painter& p, FontLibrary& fonts) { BoardArt::Draw(p, fonts); });
    constexpr float kCell = MarkerArt::kCellSize;
    Add(Plain(ArtNames::kLastMove, kCell, kCell),
        [](Painter& p, FontLibrary&) { MarkerArt::DrawLastMove(p); });
    Add(Plain(ArtNames::kDestination, kCell, kCell),
        [](Painter& p, FontLibrary&) { MarkerArt::DrawDestination(p); });
    Add(Plain(ArtNames::kSelection, MarkerArt::kSelectionSize, MarkerArt::kSelectionSize),
        [](Painter& p, FontLibrary&) { MarkerArt::DrawSelection(p); });
    Add(Plain(ArtNames::kCheck, MarkerArt::kSelectionSize, MarkerArt::kSelectionSize),
        [](Painter& p, FontLibrary&) { MarkerArt::DrawCheck(p); });
}

void ArtCatalog::AddControls() {
    // The array is local, but the names are views of static constants and stay valid after it is
    // gone.
    const std::pair<std::string_view, host::Color> buttons[] = {
        {ArtNames::kButtonRed, host::Color::FromBytes(196, 58, 42)},
        {ArtNames::kButtonGreen, host::Color::FromBytes(58, 150, 70)},
        {ArtNames::kButtonBlue, host::Color::FromBytes(46, 108, 196)},
        {ArtNames::kButtonGold, host::Color::FromBytes(226, 164, 44)},
        {ArtNames::kButtonGray, host::Color::FromBytes(132, 128, 122)}};
    for (const auto& [name, colour] : buttons) {
        // The colour is copied into the callback, which outlives the array. With a 30 inset on a
        // 240 x 80 button, the part that stretches is 180 x 20.
        Add(Sliced(name, ButtonArt::kWidth, ButtonArt::kHeight, ButtonArt::kSliceInset,
                   ButtonArt::kSliceInset),
            [c = colour](Painter& p, FontLibrary&) { ButtonArt::Draw(p, c); });
    }
    constexpr float kPanel = PanelArt::kSize;
    Add(Sliced(ArtNames::kPanelLight, kPanel, kPanel, PanelArt::kSliceInset, PanelArt::kSliceInset),
        [](Painter& p, FontLibrary&) { PanelArt::DrawLight(p); });
    Add(Sliced(ArtNames::kPanelDark, kPanel, kPanel, PanelArt::kSliceInset, PanelArt::kSliceInset),
        [](Painter& p, FontLibrary&) { PanelArt::DrawDark(p); });
    const std::pair<std::string_view, host::Color> banners[] = {
        {ArtNames::kBannerRed, host::Color::FromBytes(192, 40, 32)},
        {ArtNames::kBannerBlue, host::Color::FromBytes(40, 84, 170)}};
    for (const auto& [name, colour] : banners) {
        // Only the sides have borders: 480 less 96 at each end leaves 288 to stretch across, while
        // the height has no protected part.
        Add(Sliced(name, BannerArt::kWidth, BannerArt::kHeight, BannerArt::kSliceInsetX, 0.0f),
            [c = colour](Painter& p, FontLibrary&) { BannerArt::Draw(p, c); });
    }
}

void ArtCatalog::AddIconsFlagsAndLogo() {
    constexpr float kIcon = IconArt::kSize;
    Add(Plain(ArtNames::kSoundOn, kIcon, kIcon),
        [](Painter& p, FontLibrary&) { IconArt::DrawSound(p, true); });
    Add(Plain(ArtNames::kSoundOff, kIcon, kIcon),
        [](Painter& p, FontLibrary&) { IconArt::DrawSound(p, false); });
    Add(Plain(ArtNames::kMusicOn, kIcon, kIcon),
        [](Painter& p, FontLibrary&) { IconArt::DrawMusic(p, true); });
    Add(Plain(ArtNames::kMusicOff, kIcon, kIcon),
        [](Painter& p, FontLibrary&) { IconArt::DrawMusic(p, false); });
    constexpr float kFlagW = FlagArt::kWidth;
    constexpr float kFlagH = FlagArt::kHeight;
    // A flag per shipped language, in the table's order.
    for (const catalog::LanguageCatalog::Entry& language : catalog::LanguageCatalog::kEntries) {
        // The name comes from the language table, so a new language there gets its flag entry
        // without a change here, provided FlagArt can draw its pattern.
        Add(Plain(language.flagPicture, kFlagW, kFlagH),
            [pattern = language.flagPattern](Painter& p, FontLibrary& fonts) {
                FlagArt::Draw(p, fonts, pattern);
            });
    }
    Add(Plain(ArtNames::kLogo, LogoArt::kSize, LogoArt::kSize),
        [](Painter& p, FontLibrary& fonts) { LogoArt::Draw(p, fonts); });
}

}  // namespace art
