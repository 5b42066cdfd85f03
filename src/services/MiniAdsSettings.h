#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/PictureShelf.h"
#include "host/core/PixelImage.h"
#include "host/core/Result.h"
#include "host/net/HttpOptions.h"
#include "host/storage/DataDirectory.h"

namespace Quorin::MiniAds {

// What the cross-promotion manager needs from the program. Every part may stay as it is: no
// server address means no fetch (the stored list still shows), no icon folder means no icon
// cache, no decoder means no icons.
struct MiniAdsSettings {
    // Turns icon bytes into pixels; an error for anything that is not a usable picture.
    using IconDecoder = std::function<host::Result<host::PixelImage>(std::string_view bytes)>;

    // The server's base address (https); the list lives at <base>/mini-ads/<apiKey>/ads.json.
    std::string baseUrl;
    // The name of this game's list on the server.
    std::string apiKey;
    // Request limits (and the certificates tests trust) for the list and the icons.
    host::HttpOptions http = DefaultHttp();
    // Whether the device has a network; empty asks host::Http::IsReachable.
    std::function<bool()> isReachable;
    std::optional<host::DataDirectory> iconFolder;
    IconDecoder decodeIcon;
    // Where icons are put for the screens to draw; empty: a shelf of the manager's own.
    std::shared_ptr<host::PictureShelf> pictures;

    static host::HttpOptions DefaultHttp() {
        host::HttpOptions options;
        options.connectTimeout = std::chrono::milliseconds(5000);
        options.totalTimeout = std::chrono::milliseconds(20000);
        // The list and every icon are far smaller.
        options.maxReplyBytes = 512u * 1024u;
        return options;
    }
};

}  // namespace Quorin::MiniAds
