#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/core/PictureShelf.h"
#include "host/core/PictureSource.h"

namespace host {

// A picture source that serves the pictures of a shelf beside those of another source (the
// drawn art): shelf names first, everything else from the other source. Shelf pictures are
// handed out at their own pixel size whatever the scale.
class ShelfPictureSource final : public PictureSource {
  public:
    // `base` may be null (then only the shelf's pictures exist).
    ShelfPictureSource(std::unique_ptr<PictureSource> base, std::shared_ptr<PictureShelf> shelf)
        : base_(std::move(base)), shelf_(std::move(shelf)) {}

    // A factory making `base` and serving `shelf` beside it.
    static PictureSourceFactory Over(PictureSourceFactory base,
                                     std::shared_ptr<PictureShelf> shelf);

    std::shared_ptr<const PixelImage> Get(std::string_view name, float scale) override;
    const PictureInfo* Info(std::string_view name) const override;
    std::vector<std::string_view> Names() const override;
    // Forgets the other source's drawings; the shelf keeps its pictures.
    void Clear() override {
        if (base_) base_->Clear();
    }

  private:
    std::unique_ptr<PictureSource> base_;
    std::shared_ptr<PictureShelf> shelf_;
};

}  // namespace host
