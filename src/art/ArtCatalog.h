#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/FontLibrary.h"
#include "art/Painter.h"
#include "host/core/PictureInfo.h"

namespace art {

// Every picture the game shows, with its size and the code that draws it: the 21 pieces in
// PieceSprites order first, then the face-down piece, the board, markers, buttons, panels,
// banners, icons, flags and the logo.
class ArtCatalog {
  public:
    using DrawFunction = std::function<void(Painter&, FontLibrary&)>;
    struct Entry {
        host::PictureInfo info;
        DrawFunction draw;
        // The layer this picture is drawn over (empty: none).
        std::string_view base;
    };

    ArtCatalog();

    const std::vector<Entry>& Entries() const { return entries_; }
    // Null for a name not in the catalog.
    const Entry* Find(std::string_view name) const;
    // A layer: a drawing that several pictures start from, not a picture itself. Null if none.
    const Entry* FindLayer(std::string_view name) const;

  private:
    void AddPieces();
    void AddBoardAndMarkers();
    void AddControls();
    void AddIconsFlagsAndLogo();
    void Add(host::PictureInfo info, DrawFunction draw, std::string_view base = {});

    std::vector<Entry> entries_;
    std::vector<Entry> layers_;
};

}  // namespace art
