/*
 * Stores pictures under generated names and ties each entry's life to a handle: Put fills the
 * entry and returns the handle, whose destructor erases it again, while Get and Info only look
 * names up.
 */
#include "host/core/PictureShelf.h"

#include <utility>

namespace host {

ShelvedPicture::~ShelvedPicture() {
    if (const std::shared_ptr<PictureShelf> shelf = shelf_.lock()) shelf->Remove(name_);
}

std::shared_ptr<const ShelvedPicture> PictureShelf::Put(PixelImage image, float width,
                                                        float height) {
    if (image.Empty()) return nullptr;
    std::string name(kPrefix);
    // Gives "shelf:1", then "shelf:2"; an empty picture, turned away above, uses up no number.
    name.append(std::to_string(next_++));
    auto [it, added] = pictures_.emplace(name, Entry{});
    it->second.image = std::make_shared<const PixelImage>(std::move(image));
    // The info's name views the map's own key, which stays put while the entry lives.
    it->second.info.name = it->first;
    it->second.info.width = width;
    it->second.info.height = height;
    // The handle holds the shelf weakly and so never keeps it alive; weak_from_this relies on the
    // shared_ptr that Create makes.
    return std::make_shared<const ShelvedPicture>(weak_from_this(), std::move(name));
}

std::shared_ptr<const PixelImage> PictureShelf::Get(std::string_view name) const {
    const auto it = pictures_.find(name);
    return it != pictures_.end() ? it->second.image : nullptr;
}

const PictureInfo* PictureShelf::Info(std::string_view name) const {
    const auto it = pictures_.find(name);
    return it != pictures_.end() ? &it->second.info : nullptr;
}

}  // namespace host
