#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/PictureInfo.h"
#include "host/core/PixelImage.h"

namespace host {

class PictureShelf;

// A picture on a PictureShelf, shown by Image components under Name(). The picture leaves the
// shelf when the last handle goes (or stays gone once the shelf is gone).
class ShelvedPicture {
  public:
    ShelvedPicture(std::weak_ptr<PictureShelf> shelf, std::string name)
        : shelf_(std::move(shelf)), name_(std::move(name)) {}
    ~ShelvedPicture();
    ShelvedPicture(const ShelvedPicture&) = delete;
    ShelvedPicture& operator=(const ShelvedPicture&) = delete;

    const std::string& Name() const { return name_; }

  private:
    std::weak_ptr<PictureShelf> shelf_;
    std::string name_;
};

// Pictures made while the game runs (downloaded icons, say), named like the drawn art so that
// Images show them. Every picture gets a name of its own that is never reused, so a texture
// cached for an older picture can never show in place of a newer one. Used from one thread.
class PictureShelf : public std::enable_shared_from_this<PictureShelf> {
  public:
    // Every name starts with this, which no drawn picture does.
    static constexpr std::string_view kPrefix = "shelf:";

    static std::shared_ptr<PictureShelf> Create() {
        return std::shared_ptr<PictureShelf>(new PictureShelf());
    }

    // Puts the picture on the shelf, `width` x `height` logical pixels large; null for an
    // empty picture.
    std::shared_ptr<const ShelvedPicture> Put(PixelImage image, float width, float height);

    // The picture of a name, or null.
    std::shared_ptr<const PixelImage> Get(std::string_view name) const;
    const PictureInfo* Info(std::string_view name) const;
    std::size_t Count() const { return pictures_.size(); }

  private:
    friend class ShelvedPicture;
    struct Entry {
        std::shared_ptr<const PixelImage> image;
        PictureInfo info;
    };

    PictureShelf() = default;
    void Remove(const std::string& name) { pictures_.erase(name); }

    std::map<std::string, Entry, std::less<>> pictures_;
    std::uint64_t next_ = 1;
};

}  // namespace host
