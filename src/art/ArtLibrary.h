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
#include "art/Canvas.h"
#include "art/FontFamilies.h"
#include "art/FontLibrary.h"
#include "art/Painter.h"
#include "host/core/PictureInfo.h"
#include "host/core/PictureSource.h"
#include "host/core/PixelImage.h"

namespace art {

// The game's pictures, drawn by code at any pixel scale and kept once drawn: the picture
// source the game hands its SDL app. Owns the fonts (fontconfig and SDL_ttf) and the cache;
// use it from one thread.
class ArtLibrary final : public host::PictureSource {
  public:
    // A missing font family is reported once on `diagnostics`; the pictures fall back to other
    // fonts, or to shapes without text. `paintThreads` bounds the threads of one fill (see
    // Painter): 1 draws every picture on the calling thread.
    explicit ArtLibrary(const FontFamilies& families = {}, std::ostream& diagnostics = std::cerr,
                        int paintThreads = Painter::kMachineThreads);

    // Makes an art library with `families` and `paintThreads` on the diagnostics it is given:
    // what host::sdl::SdlApp::Create takes.
    static host::PictureSourceFactory Factory(FontFamilies families = {},
                                              int paintThreads = Painter::kMachineThreads);

    // The picture `name` with round(logical size * scale) device pixels, drawn on the first
    // request and the same object afterwards. Null for an unknown name or a scale not above 0.
    std::shared_ptr<const host::PixelImage> Get(std::string_view name, float scale) override;

    // Every picture name, the 21 pieces first in PieceSprites order.
    std::vector<std::string_view> Names() const override;
    // Null for an unknown name.
    const host::PictureInfo* Info(std::string_view name) const override;

    // Forgets the drawn pictures (those handed out stay valid), e.g. when the scale changes.
    void Clear() override {
        cache_.clear();
        layers_.clear();
    }

  private:
    using Key = std::pair<std::string, float>;

    Canvas Draw(const ArtCatalog::Entry& entry, float scale);
    // The premultiplied drawing of the catalog layer `name` at `scale`, drawn on first use.
    const host::PixelImage& Layer(std::string_view name, float scale);

    ArtCatalog catalog_;
    FontLibrary fonts_;
    int paintThreads_;
    std::map<Key, std::shared_ptr<const host::PixelImage>> cache_;
    std::map<Key, host::PixelImage> layers_;
};

}  // namespace art
