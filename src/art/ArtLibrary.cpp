/*
 * Turns a picture name and a scale into finished pixels and keeps the result under that pair. Get
 * answers from its cache or has Draw paint the catalog entry; Draw starts from a blank canvas or
 * from a copy of a layer, which Layer in turn makes through Draw. Finished pictures hold straight
 * alpha, while layers stay premultiplied so that painting can go on over them.
 */
#include "art/ArtLibrary.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Painter.h"

namespace art {
namespace {

// Rounds to the nearest pixel but never below 1: 80 at scale 0.33 gives 26, and at 0.001 it gives
// 1 instead of 0.
int DevicePixels(float logical, float scale) {
    return std::max(1, static_cast<int>(std::lround(logical * scale)));
}

}  // namespace

ArtLibrary::ArtLibrary(const FontFamilies& families, std::ostream& diagnostics, int paintThreads)
    : fonts_(families, diagnostics), paintThreads_(paintThreads) {}

host::PictureSourceFactory ArtLibrary::Factory(FontFamilies families, int paintThreads) {
    return [families = std::move(families), paintThreads](std::ostream& diagnostics) {
        return std::make_unique<ArtLibrary>(families, diagnostics, paintThreads);
    };
}

std::shared_ptr<const host::PixelImage> ArtLibrary::Get(std::string_view name, float scale) {
    // The negated test also turns away NaN, which would break the ordering of the map's keys.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return nullptr;
    std::pair<std::string, float> key{std::string(name), scale};
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    const ArtCatalog::Entry* entry = catalog_.Find(name);
    if (entry == nullptr) return nullptr;
    auto image = std::make_shared<const host::PixelImage>(Draw(*entry, scale).TakeImage());
    cache_.emplace(std::move(key), image);
    return image;
}

std::vector<std::string_view> ArtLibrary::Names() const {
    std::vector<std::string_view> names;
    for (const ArtCatalog::Entry& entry : catalog_.Entries())
        names.push_back(entry.info.name);
    return names;
}

const host::PictureInfo* ArtLibrary::Info(std::string_view name) const {
    const ArtCatalog::Entry* entry = catalog_.Find(name);
    return entry == nullptr ? nullptr : &entry->info;
}

Canvas ArtLibrary::Draw(const ArtCatalog::Entry& entry, float scale) {
    Canvas canvas = entry.base.empty() ? Canvas(DevicePixels(entry.info.width, scale),
                                                DevicePixels(entry.info.height, scale))
                                       : Canvas(Layer(entry.base, scale));
    Painter painter(canvas, scale, paintThreads_);
    entry.draw(painter, fonts_);
    return canvas;
}

// The reference survives later insertions, as std::map does not move its nodes, but not Clear. A
// layer may have a base of its own, but a cycle of bases would recurse without end.
const host::PixelImage& ArtLibrary::Layer(std::string_view name, float scale) {
    Key key{std::string(name), scale};
    auto found = layers_.find(key);
    if (found == layers_.end()) {
        const ArtCatalog::Entry* layer = catalog_.FindLayer(name);
        // A layer missing from the catalog would be a catalog bug; an empty canvas keeps going.
        host::PixelImage drawing =
            layer != nullptr ? Draw(*layer, scale).Premultiplied() : host::PixelImage();
        found = layers_.emplace(std::move(key), std::move(drawing)).first;
    }
    return found->second;
}

}  // namespace art
