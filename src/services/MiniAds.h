#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "config/StorageManager.h"  // StoredFormatError

namespace Quorin::MiniAds {

class GameItem;

// The cross-promotion manager: the list of the maker's other games, cached in the plain store.
// This first version keeps the stored values and the refresh entry point; the download itself
// comes with the popup that shows the list.
class MiniAds : public Quorin::MiniSingleton::Singleton<MiniAds> {
  public:
    using GameItemList = std::vector<std::shared_ptr<GameItem>>;
    using FetchDone = std::function<void(const GameItemList&)>;

    static constexpr std::string_view kTsLastUpdateKey = "MiniAds_TsLastUpdate";
    static constexpr std::string_view kLastGameJsonKey = "MiniAds_LastGameJson";
    static constexpr std::string_view kIconKeyPrefix = "MiniAds_";
    static constexpr std::string_view kEmptyGameJson = "{ \"Items\": [] }";
    static constexpr std::string_view kNoManagerMessage = "MiniAds gameobject does not exists.";

    // The time (ms) after which the list may be fetched again, kept as decimal text. Throws
    // StoredFormatError when the stored text is not a decimal int64.
    static int64_t tsLastUpdate();
    static void setTsLastUpdate(int64_t millitime);
    // The last list received, as JSON text.
    static std::string lastGameJson();
    static void setLastGameJson(std::string_view json);
    // Whether the icon at this address is stored on the device.
    static bool isDownloadIcon(std::string_view iconUrl);
    static void setDownloadIcon(std::string_view iconUrl, bool status);

    // Refreshes the list when the stored time allows it, else hands over the current list.
    // Without a MiniAds object it only writes an error to the debug log.
    static void Fetch(const FetchDone& onFetchDone, int millitimeExpire);

    const GameItemList& LastGameItems() const { return lastGameItemLst_; }

  private:
    void ForceFetch(const FetchDone& onFetchDone, int millitimeExpire);

    GameItemList lastGameItemLst_;
};

}  // namespace Quorin::MiniAds
