/*
 * Keeps the cross-promotion list in memory and its text in the preference store, with icon files
 * in a cache. OnInit rebuilds the list from the stored text; Fetch asks the server only when a
 * refresh is due, while ForceFetch skips that test. Both go through StartFetch, which lets
 * concurrent callers share one list request. Update polls the client for replies. A valid list
 * replaces the items, is stored and goes to the waiting callers, while downloaded icons reach
 * their items later through separate jobs.
 */
#include "services/MiniAds.h"

#include <charconv>
#include <limits>
#include <utility>

#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "config/StorageManager.h"
#include "config/StoredBool.h"
#include "helper/CustomDateTime.h"
#include "host/net/Http.h"
#include "host/net/HttpResponse.h"

namespace Quorin::MiniAds {

namespace {

// How much of a bad reply the log quotes.
constexpr std::size_t kQuotedBytes = 120;

std::string IconKey(std::string_view iconUrl) {
    return std::string(MiniAds::kIconKeyPrefix).append(iconUrl);
}

bool IsHttpsUrl(const std::string& url) {
    // The bare scheme is 8 characters long, so the size test demands something after it. The
    // prefix test is case-sensitive.
    return url.starts_with("https://") && url.size() > 8 && host::Http::IsSupportedUrl(url);
}

// The start of a text for a log line, every byte outside printable ASCII as '?'.
std::string Quoted(std::string_view text) {
    std::string quoted;
    for (const char c : text.substr(0, kQuotedBytes))
        quoted.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    if (text.size() > kQuotedBytes) quoted.append("...");
    return quoted;
}

}  // namespace

// icons_ reads the member settings_, because the parameter has been moved from by then. Members
// are built in declaration order, so settings_ has to stay declared before icons_.
MiniAds::MiniAds(MiniAdsSettings settings)
    : settings_(std::move(settings)), icons_(settings_.iconFolder) {
    if (!settings_.pictures) settings_.pictures = host::PictureShelf::Create();
    // A base address made only of slashes ends up empty, which ListUrl treats as no server.
    while (settings_.baseUrl.ends_with('/'))
        settings_.baseUrl.pop_back();
}

// Destroying the client stops its worker and drops the requests in flight unanswered.
MiniAds::~MiniAds() = default;

int64_t MiniAds::tsLastUpdate() {
    const std::string text = PreferenceStores::Plain().GetString(kTsLastUpdateKey, "0");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one number: "12x" stops before the end and is refused, as are a
    // leading space and a plus sign. A value outside int64 sets the error code. An absent key
    // reads as "0" and passes.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw StoredFormatError("the stored value \"" + std::string(kTsLastUpdateKey) +
                                "\" holds \"" + text + "\", which is not a decimal int64");
    }
    return value;
}

void MiniAds::setTsLastUpdate(int64_t millitime) {
    PreferenceStores::Plain().SetString(kTsLastUpdateKey, std::to_string(millitime));
}

std::string MiniAds::lastGameJson() {
    return PreferenceStores::Plain().GetString(kLastGameJsonKey, kEmptyGameJson);
}

void MiniAds::setLastGameJson(std::string_view json) {
    PreferenceStores::Plain().SetString(kLastGameJsonKey, json);
}

bool MiniAds::isDownloadIcon(std::string_view iconUrl) {
    return StoredBool::GetBool(IconKey(iconUrl), false);
}

void MiniAds::setDownloadIcon(std::string_view iconUrl, bool status) {
    StoredBool::SetBool(IconKey(iconUrl), status);
}

// Returns a reference in both cases, so the shared empty list has to be static. With a manager it
// refers to the live list, whose contents change at the next update; a caller that needs a stable
// list should copy it.
const MiniAds::GameItemList& MiniAds::lastGameItemLst() {
    static const GameItemList kNone;
    const MiniAds* manager = Instance();
    return manager != nullptr ? manager->lastGameItemLst_ : kNone;
}

std::string MiniAds::ListUrl() const {
    // The empty result is what StartFetch takes as having no server to ask.
    if (settings_.baseUrl.empty() || settings_.apiKey.empty()) return {};
    std::string url = settings_.baseUrl;
    url.append(kListPath).append(settings_.apiKey).append(kListFile);
    return url;
}

std::size_t MiniAds::PendingRequests() const {
    return http_ ? http_->PendingCount() : 0;
}

void MiniAds::OnInit() {
    RebuildFromStore();
}

void MiniAds::Update() {
    // Polling does not create a client; with none, or with nothing pending, a call costs next to
    // nothing.
    if (http_ && http_->PendingCount() > 0) http_->Poll();
}

void MiniAds::OnDestroy() {
    // The client goes first, because its requests hold callbacks that use the two containers
    // cleared below. Callers still waiting are dropped without being called.
    http_.reset();
    waiting_.clear();
    iconJobs_.clear();
}

void MiniAds::RebuildFromStore() {
    host::Result<std::vector<GameListDocument::Entry>> entries =
        GameListDocument::Parse(lastGameJson());
    if (!entries) {
        xDebug::LogError("MiniAds: the stored list is not used: " + entries.Error());
        lastGameItemLst_.clear();
        return;
    }
    // Only the items are rebuilt here; the stored text and time are not written, though missing
    // icons may be downloaded.
    updateLastGameItem(entries.Value());
}

void MiniAds::Fetch(const FetchDone& onFetchDone, int millitimeExpire) {
    MiniAds* manager = Instance();
    if (manager == nullptr) {
        xDebug::LogError(kNoManagerMessage);
        return;
    }
    // Zero stays in place when the stored time cannot be read, so the test below passes for a
    // current time of zero or more and a fetch starts.
    int64_t due = 0;
    try {
        // Saturates: a stored time near either end of the range must not overflow the sum.
        const int64_t last = tsLastUpdate();
        // A sum can overflow only when both parts have the same sign, so the sign of last tells
        // which end was passed. With last 5 below the maximum and an expiry of 10, due becomes the
        // maximum.
        if (__builtin_add_overflow(last, int64_t{millitimeExpire}, &due))
            due = last > 0 ? std::numeric_limits<int64_t>::max()
                           : std::numeric_limits<int64_t>::min();
    } catch (const StoredFormatError& error) {
        // A damaged stored time must not block refreshing for good.
        xDebug::LogError(error.what());
    }
    if (Helper::CustomDateTime::CurrentMillitime() >= due) {
        manager->StartFetch(onFetchDone, millitimeExpire);
    } else if (onFetchDone) {
        // The caller is answered at once, before Fetch returns, with the list already in memory.
        onFetchDone(manager->lastGameItemLst_);
    }
}

void MiniAds::ForceFetch(const FetchDone& onFetchDone, int millitimeExpire) {
    MiniAds* manager = Instance();
    if (manager == nullptr) {
        xDebug::LogError(kNoManagerMessage);
        return;
    }
    // The expiry does not delay this fetch; it only goes into the time stored after a valid reply.
    manager->StartFetch(onFetchDone, millitimeExpire);
}

bool MiniAds::IsReachable() const {
    return settings_.isReachable ? settings_.isReachable() : host::Http::IsReachable();
}

host::Http& MiniAds::Client() {
    // The client is made on first need, so code that merely inspects it has to allow for a null
    // http_.
    if (!http_) http_ = std::make_unique<host::Http>(settings_.http);
    return *http_;
}

void MiniAds::StartFetch(const FetchDone& onFetchDone, int millitimeExpire) {
    const std::string url = ListUrl();
    // No server, or no network: the list as it stands.
    if (url.empty() || !IsReachable()) {
        if (onFetchDone) onFetchDone(lastGameItemLst_);
        return;
    }
    // An empty callback is queued as well; HandOver skips it.
    waiting_.push_back(onFetchDone);
    // The latest caller's expiry wins, even when it joins a request that is already under way.
    waitingExpire_ = millitimeExpire;
    // One fetch at a time: later callers wait for the one under way.
    if (listRequest_ != 0) return;
    // The nonzero id marks the fetch as under way until OnListReply sets it back to zero.
    listRequest_ =
        Client().Get(url, [this](const host::HttpResponse& response) { OnListReply(response); });
}

void MiniAds::OnListReply(const host::HttpResponse& response) {
    // Cleared before any caller runs, so a callback that fetches again can start a new request
    // instead of waiting for the finished one.
    listRequest_ = 0;
    if (!response.IsOk()) {
        HandOver();
        xDebug::LogError("Has an error when Fetch. Details: " + response.error);
        return;
    }
    host::Result<std::vector<GameListDocument::Entry>> entries =
        GameListDocument::Parse(response.body);
    if (!entries) {
        // The list, the stored text and the stored time stay as they were.
        xDebug::LogError("Fetch error! " + entries.Error() + ": \"" + Quoted(response.body) + "\"");
        HandOver();
        return;
    }
    updateLastGameItem(entries.Value());
    // The body is stored as received and only after it parsed, so RebuildFromStore later applies
    // the same rules to the same text.
    setLastGameJson(response.body);
    setTsLastUpdate(Helper::CustomDateTime::CurrentMillitime() + waitingExpire_);
    HandOver();
}

void MiniAds::HandOver() {
    std::vector<FetchDone> callers;
    // The queue is emptied before the calls. A callback that fetches again then adds to the fresh
    // waiting_ and not to the vector being walked here.
    callers.swap(waiting_);
    for (const FetchDone& done : callers)
        if (done) done(lastGameItemLst_);
}

void MiniAds::updateLastGameItem(const std::vector<GameListDocument::Entry>& entries) {
    GameItemList items;
    items.reserve(entries.size());
    for (const GameListDocument::Entry& entry : entries) {
        auto item = std::make_shared<GameItem>();
        item->SetData(entry.bundleId, entry.appleId, entry.shortAppNameIOS, entry.names);
        items.push_back(item);
    }
    // The list is replaced in one step with new items. Old items live on only while something else
    // still holds them.
    lastGameItemLst_ = std::move(items);
    // Items and entries were built in the same order, so one index fits both. The icon address is
    // passed along because GameItem does not keep it.
    for (std::size_t i = 0; i < entries.size(); ++i)
        FindIcon(lastGameItemLst_[i], entries[i].iconUrl);
}

void MiniAds::FindIcon(const std::shared_ptr<GameItem>& item, const std::string& iconUrl) {
    // An item that fails this check or the next stays in the list, just without an icon.
    if (!IconCache::IsCacheName(item->BundleId())) {
        xDebug::LogWarning("MiniAds: no icon for the BundleId \"" + Quoted(item->BundleId()) +
                           "\": it cannot name an icon file");
        return;
    }
    if (!IsHttpsUrl(iconUrl)) {
        xDebug::LogWarning("MiniAds: no icon for \"" + item->BundleId() +
                           "\": its IconUrl is not an https address");
        return;
    }
    // The flag is kept by icon address but the file by BundleId, so a changed address causes a new
    // download even though a file exists. A set flag is not enough either: a missing or
    // undecodable file falls through to the download.
    if (isDownloadIcon(iconUrl)) {
        if (const std::optional<std::string> bytes = icons_.loadIconImageData(item->BundleId())) {
            if (GameItem::Icon icon = MakeIcon(*bytes, "the stored icon of " + item->BundleId())) {
                item->SetIcon(std::move(icon));
                return;
            }
        }
        xDebug::Log("MiniAds: the stored icon of " + item->BundleId() + " is downloaded again");
    }
    IEDownloadImage(item, iconUrl);
}

void MiniAds::IEDownloadImage(const std::shared_ptr<GameItem>& item, const std::string& iconUrl) {
    // An icon already on its way serves this item too.
    for (auto& [id, pending] : iconJobs_) {
        // Both must match, since the reply is saved under the BundleId and flagged under the
        // address. Two games sharing one address therefore get separate jobs.
        if (pending.iconUrl == iconUrl && pending.bundleId == item->BundleId()) {
            pending.items.push_back(item);
            return;
        }
    }
    const std::uint64_t job = nextIconJob_++;
    // The job is entered before the request starts, so OnIconReply can find it by its number.
    iconJobs_[job] = IconJob{item->BundleId(), iconUrl, {item}};
    Client().Get(iconUrl,
                 [this, job](const host::HttpResponse& response) { OnIconReply(job, response); });
}

void MiniAds::OnIconReply(std::uint64_t job, const host::HttpResponse& response) {
    const auto it = iconJobs_.find(job);
    if (it == iconJobs_.end()) return;
    // The job is taken out of the map before the icon handlers run, so a handler that leads to new
    // downloads cannot disturb the loop over its items.
    IconJob done = std::move(it->second);
    iconJobs_.erase(it);
    // Stays null when the download, the size check or the decoding fails. The items still get
    // SetIcon with that null, so their handlers run and learn that the attempt has ended.
    GameItem::Icon icon;
    if (!response.IsOk()) {
        xDebug::LogWarning("Error: " + response.error);
    } else if (response.body.size() > IconCache::kMaxIconBytes) {
        xDebug::LogWarning("MiniAds: the icon of " + done.bundleId + " is too large");
    } else if ((icon = MakeIcon(response.body, "the icon of " + done.bundleId))) {
        // Only a picture that decoded is kept, so the cache holds usable files alone.
        if (icons_.saveImage(done.bundleId, response.body)) setDownloadIcon(done.iconUrl, true);
    }
    // An item that no longer exists by the time its icon arrives is skipped.
    for (const std::weak_ptr<GameItem>& weak : done.items)
        if (const std::shared_ptr<GameItem> item = weak.lock()) item->SetIcon(icon);
}

GameItem::Icon MiniAds::MakeIcon(std::string_view bytes, std::string_view what) const {
    // Without a decoder there are no icons, and since OnIconReply saves only after decoding,
    // nothing enters the cache either.
    if (!settings_.decodeIcon) return nullptr;
    host::Result<host::PixelImage> image = settings_.decodeIcon(bytes);
    if (!image) {
        xDebug::LogWarning("MiniAds: " + std::string(what) + " is skipped: " + image.Error());
        return nullptr;
    }
    // The shelf needs no null check, because the constructor creates one when the settings bring
    // none.
    return settings_.pictures->Put(std::move(image).Value(), static_cast<float>(Size),
                                   static_cast<float>(Size));
}

}  // namespace Quorin::MiniAds
