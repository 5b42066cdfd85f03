#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "host/core/PictureInfo.h"
#include "host/core/PixelImage.h"

namespace host {

// Named pictures drawn at any pixel scale: what a backend shows Image components with. The
// game's drawn art is one; tests hand in small fakes. Used from one thread.
class PictureSource {
  public:
    virtual ~PictureSource() = default;

    // The picture `name` drawn for `scale` device pixels per logical pixel. Null for an
    // unknown name or a scale not above 0.
    virtual std::shared_ptr<const PixelImage> Get(std::string_view name, float scale) = 0;
    // The logical size and nine-slice borders of `name`; null for an unknown name. The info
    // and its name stay valid while the source lives.
    virtual const PictureInfo* Info(std::string_view name) const = 0;
    // Every picture name the source knows.
    virtual std::vector<std::string_view> Names() const = 0;
    // Forgets what was drawn (pictures handed out stay valid), e.g. when the scale changes.
    virtual void Clear() = 0;
};

// Makes the picture source of an app once the app has started; problems (missing fonts, say)
// go to `diagnostics`, which outlives the source.
using PictureSourceFactory =
    std::function<std::unique_ptr<PictureSource>(std::ostream& diagnostics)>;

}  // namespace host
