#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Result.h"
#include "services/GameItem.h"

namespace Quorin::MiniAds {

// The cross-promotion list as the service sends it and the store keeps it:
//   { "Items": [ { "BundleId": "...", "AppleId": "...", "ShortAppNameIOS": "...",
//                  "IconUrl": "...", "Name": { "English": "...", ... } }, ... ] }
// Read through the bounded JSON reader and checked member by member before anything of it is
// used; a document that breaks a rule is refused as a whole with the rule it broke. Missing
// text members count as empty texts, a missing "Name" as no names.
class GameListDocument {
  public:
    static constexpr std::size_t kMaxDocumentBytes = 256u * 1024u;
    static constexpr std::size_t kMaxItems = 100;
    static constexpr std::size_t kMaxTextBytes = 256;
    static constexpr std::size_t kMaxUrlBytes = 2048;
    static constexpr std::size_t kMaxNames = 64;

    struct Entry {
        std::string bundleId;
        std::string appleId;
        std::string shortAppNameIOS;
        std::string iconUrl;
        GameItem::Names names;
    };

    // The entries in display order, or the reason the document was refused.
    static host::Result<std::vector<Entry>> Parse(std::string_view text);
};

}  // namespace Quorin::MiniAds
