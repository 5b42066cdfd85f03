#pragma once

#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/ArtPictureInfo.h"
#include "art/Canvas.h"
#include "art/FontFamilies.h"
#include "art/FontLibrary.h"
#include "host/core/PixelImage.h"

namespace host::art {

// The game's pictures, drawn by code at any pixel scale and kept once drawn. Owns the fonts
// (fontconfig and SDL_ttf) and the cache; use it from one thread.
class ArtLibrary {
  public:
    // A missing font family is reported once on `diagnostics`; the pictures fall back to other
    // fonts, or to shapes without text.
    explicit ArtLibrary(const FontFamilies& families = {}, std::ostream& diagnostics = std::cerr);

    // The picture `name` with round(logical size * scale) device pixels, drawn on the first
    // request and the same object afterwards. Null for an unknown name or a scale not above 0.
    std::shared_ptr<const PixelImage> Get(std::string_view name, float scale);

    // Every picture name, the 21 pieces first in PieceSprites order.
    std::vector<std::string_view> Names() const;
    // Null for an unknown name.
    const ArtPictureInfo* Info(std::string_view name) const;

    // Forgets the drawn pictures (those handed out stay valid), e.g. when the scale changes.
    void Clear() {
        cache_.clear();
        layers_.clear();
    }

  private:
    using Key = std::pair<std::string, float>;

    Canvas Draw(const ArtCatalog::Entry& entry, float scale);
    // The premultiplied drawing of the catalog layer `name` at `scale`, drawn on first use.
    const PixelImage& Layer(std::string_view name, float scale);

    ArtCatalog catalog_;
    FontLibrary fonts_;
    std::map<Key, std::shared_ptr<const PixelImage>> cache_;
    std::map<Key, PixelImage> layers_;
};

}  // namespace host::art
