// Draws every picture at scale 1 and 2, prints how long that took, and saves each one as
// art_<name>.png (scale 1) and art_<name>@2x.png, plus art_sheet.png (pieces and markers on the
// board) and art_gallery.png (the other pictures), into the directory given (default
// build/screenshots).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ImageFiles.h"
#include "art/ArtLibrary.h"
#include "art/ArtNames.h"
#include "art/BoardGeometry.h"
#include "art/PieceSprites.h"
#include "host/core/PixelImage.h"

namespace {

using art::ArtLibrary;
using host::PixelImage;

// The board with Red's pieces in their starting files, Black's in both colour sets and a few
// markers, as the game would show them.
PixelImage Sheet(ArtLibrary& art, float scale) {
    using art::BoardGeometry;
    using art::PieceSprites;
    // A copy, so that drawing the pieces leaves the library's own board picture unchanged.
    PixelImage sheet = *art.Get(art::ArtNames::kBoard, scale);
    // Centres a picture on a board point: with the scaled point at x = 100 and a picture 80 wide,
    // its left edge goes to 60.
    auto place = [&](std::string_view name, int file, int rank) {
        const auto picture = art.Get(name, scale);
        const auto point = BoardGeometry::FromTopLeft(file, rank);
        Compose(sheet, *picture, static_cast<int>(point.x * scale) - picture->Width() / 2,
                static_cast<int>(point.y * scale) - picture->Height() / 2);
    };
    // Piece kinds counted from 1, by file. Names count from 0 in three runs of seven: Red 0 to 6,
    // Black's first set 7 to 13, its second set 14 to 20.
    const int backRank[9] = {6, 4, 3, 2, 7, 2, 3, 4, 6};
    for (int file = 0; file < 9; ++file) {
        place(PieceSprites::Name(backRank[file] - 1), file, 0);
        // Files 0 to 4 use Black's first set and files 5 to 8 the second: file 0 gives 6 + 6 = 12,
        // file 8 gives 6 + 6 + 7 = 19.
        place(PieceSprites::Name(6 + backRank[file] + (file > 4 ? 7 : 0)), file, 9);
    }
    for (int file = 0; file < 9; file += 2) {
        place(PieceSprites::Name(0), file, 3);
        place(PieceSprites::Name(file > 4 ? 14 : 7), file, 6);
    }
    // Kind 4 in each set: 4 for Red, 4 + 7 = 11 and 4 + 14 = 18 for Black. The face-down piece
    // takes the place of Red's second one.
    place(PieceSprites::Name(4), 1, 2);
    place(PieceSprites::kFaceDownName, 7, 2);
    place(PieceSprites::Name(11), 1, 7);
    place(PieceSprites::Name(18), 7, 7);
    // Compose paints over what is there, so the markers come after the pieces; this one lies on
    // the piece just placed at file 1, rank 2.
    place(art::ArtNames::kSelection, 1, 2);
    place(art::ArtNames::kDestination, 1, 5);
    place(art::ArtNames::kDestination, 1, 4);
    place(art::ArtNames::kLastMove, 4, 2);
    place(art::ArtNames::kLastMove, 4, 7);
    return sheet;
}

// Every picture but the board and the pieces, in rows on a dark grey background, so that light
// icons and soft shadows show.
PixelImage Gallery(ArtLibrary& art, float scale) {
    // The size is fixed, not worked out from the pictures; rows that run past the bottom are cut
    // off by Compose.
    const int width = static_cast<int>(1100 * scale);
    const int height = static_cast<int>(620 * scale);
    PixelImage gallery(width, height);
    for (auto& px : gallery.Pixels())
        px = {70, 74, 84, 255};
    int x = 0;
    // `x` is the right edge of the last picture in the row, `y` the top of the row, and
    // `rowHeight` its tallest picture so far.
    int y = static_cast<int>(10 * scale);
    int rowHeight = 0;
    for (const std::string_view name : art.Names()) {
        if (name == art::ArtNames::kBoard || name.starts_with("piece_")) continue;
        const auto picture = art.Get(name, scale);
        const int gap = static_cast<int>(12 * scale);
        // Starts a new row when the picture and its left gap do not fit: at scale 1, x = 1000 and
        // a width of 90 give 1102, more than 1100.
        if (x + picture->Width() + gap > width) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        Compose(gallery, *picture, x + gap, y);
        x += picture->Width() + gap;
        rowHeight = std::max(rowHeight, picture->Height());
    }
    return gallery;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path directory = argc > 1 ? argv[1] : "build/screenshots";
    std::filesystem::create_directories(directory);
    ArtLibrary art;
    const auto start = std::chrono::steady_clock::now();
    for (const float scale : {1.0f, 2.0f}) {
        for (const std::string_view name : art.Names())
            art.Get(name, scale);
    }
    // Taken before any file is written, so the time printed leaves out PNG encoding and disk work.
    const auto elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    std::printf("%zu pictures at scales 1 and 2 in %.1f ms\n", art.Names().size(), elapsed.count());
    int failures = 0;
    for (const std::string_view name : art.Names()) {
        const std::string base = "art_" + std::string(name);
        // Each failed save adds 1 and the run goes on, so one bad file does not stop the others;
        // any failure makes the exit status 1.
        failures += !SavePng(*art.Get(name, 1.0f), directory / (base + ".png"));
        failures += !SavePng(*art.Get(name, 2.0f), directory / (base + "@2x.png"));
    }
    failures += !SavePng(Sheet(art, 1.0f), directory / "art_sheet.png");
    failures += !SavePng(Sheet(art, 2.0f), directory / "art_sheet@2x.png");
    failures += !SavePng(Gallery(art, 1.0f), directory / "art_gallery.png");
    if (failures > 0)
        std::fprintf(stderr, "%d pictures could not be saved: %s\n", failures, SDL_GetError());
    return failures == 0 ? 0 : 1;
}
