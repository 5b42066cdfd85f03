#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "config/StorageManager.h"  // StoredFormatError
#include "services/GameItem.h"
#include "services/GameListDocument.h"
#include "services/IconCache.h"
#include "services/MiniAdsSettings.h"

namespace host {
class Http;
struct HttpResponse;
}  // namespace host

namespace Quorin::MiniAds {

// The cross-promotion manager: the list of the maker's other games, fetched from the
// configured server, kept in the plain store with the time it may be fetched again, and shown
// at once from the store on the next start. Icons are downloaded over HTTPS, checked and
// decoded, kept as files of the icon cache and put on the picture shelf for the list's cells.
// Requests run on the HTTP client's worker; their completions run in this object's frame
// update, on the main thread.
class MiniAds : public Quorin::MiniSingleton::Singleton<MiniAds> {
  public:
    using GameItemList = std::vector<std::shared_ptr<GameItem>>;
    using FetchDone = std::function<void(const GameItemList&)>;

    static constexpr std::string_view kTsLastUpdateKey = "MiniAds_TsLastUpdate";
    static constexpr std::string_view kLastGameJsonKey = "MiniAds_LastGameJson";
    static constexpr std::string_view kIconKeyPrefix = "MiniAds_";
    static constexpr std::string_view kEmptyGameJson = "{ \"Items\": [] }";
    static constexpr std::string_view kNoManagerMessage = "MiniAds gameobject does not exists.";
    static constexpr std::string_view kListPath = "/mini-ads/";
    static constexpr std::string_view kListFile = "/ads.json";
    // Icons are this many logical pixels a side.
    static constexpr int Size = 256;

    explicit MiniAds(MiniAdsSettings settings = {});
    ~MiniAds() override;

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
    // Refreshes the list whatever the stored time. Without a server address or a network the
    // current list is handed over at once; while a fetch runs, the caller waits for it.
    static void ForceFetch(const FetchDone& onFetchDone, int millitimeExpire);

    // The current list (empty without a manager).
    static const GameItemList& lastGameItemLst();
    const GameItemList& LastGameItems() const { return lastGameItemLst_; }
    // The address the list is fetched from; empty without a server.
    std::string ListUrl() const;
    // Requests not answered yet (the list and the icons).
    std::size_t PendingRequests() const;
    const IconCache& Icons() const { return icons_; }

  protected:
    // Rebuilds the list from the stored text.
    void OnInit() override;
    // Runs the completions of finished requests.
    void Update() override;
    void OnDestroy() override;

  private:
    // One icon download and the items waiting for it.
    struct IconJob {
        std::string bundleId;
        std::string iconUrl;
        std::vector<std::weak_ptr<GameItem>> items;
    };

    void StartFetch(const FetchDone& onFetchDone, int millitimeExpire);
    void OnListReply(const host::HttpResponse& response);
    void HandOver();
    // Replaces the list with new items for the entries and finds or fetches their icons.
    void updateLastGameItem(const std::vector<GameListDocument::Entry>& entries);
    void RebuildFromStore();
    void FindIcon(const std::shared_ptr<GameItem>& item, const std::string& iconUrl);
    void IEDownloadImage(const std::shared_ptr<GameItem>& item, const std::string& iconUrl);
    void OnIconReply(std::uint64_t job, const host::HttpResponse& response);
    // The picture of the bytes on the shelf, or null (after a log line) when they are no
    // usable picture.
    GameItem::Icon MakeIcon(std::string_view bytes, std::string_view what) const;
    bool IsReachable() const;
    host::Http& Client();

    MiniAdsSettings settings_;
    IconCache icons_;
    GameItemList lastGameItemLst_;
    std::unique_ptr<host::Http> http_;
    std::uint64_t listRequest_ = 0;
    // The callers waiting for the fetch under way.
    std::vector<FetchDone> waiting_;
    int waitingExpire_ = 0;
    std::map<std::uint64_t, IconJob> iconJobs_;
    std::uint64_t nextIconJob_ = 1;
};

}  // namespace Quorin::MiniAds
