/*
 * Routes picture lookups by name: with a shelf present, names with its prefix go to the shelf and
 * the rest to the base source; a missing base answers with null or an empty list.
 */
#include "host/core/ShelfPictureSource.h"

#include <utility>

namespace host {

PictureSourceFactory ShelfPictureSource::Over(PictureSourceFactory base,
                                              std::shared_ptr<PictureShelf> shelf) {
    return [base = std::move(base), shelf = std::move(shelf)](std::ostream& diagnostics) {
        std::unique_ptr<PictureSource> made = base ? base(diagnostics) : nullptr;
        // The shelf pointer is copied, not moved, so that every source this factory makes shares
        // the same shelf.
        return std::make_unique<ShelfPictureSource>(std::move(made), shelf);
    };
}

std::shared_ptr<const PixelImage> ShelfPictureSource::Get(std::string_view name, float scale) {
    // A prefixed name whose picture has gone gives null; the base is not asked for it.
    if (shelf_ && name.starts_with(PictureShelf::kPrefix))
        return scale > 0.0f ? shelf_->Get(name) : nullptr;
    return base_ ? base_->Get(name, scale) : nullptr;
}

const PictureInfo* ShelfPictureSource::Info(std::string_view name) const {
    if (shelf_ && name.starts_with(PictureShelf::kPrefix)) return shelf_->Info(name);
    return base_ ? base_->Info(name) : nullptr;
}

std::vector<std::string_view> ShelfPictureSource::Names() const {
    return base_ ? base_->Names() : std::vector<std::string_view>{};
}

}  // namespace host
