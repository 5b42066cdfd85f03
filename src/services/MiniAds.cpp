#include "services/MiniAds.h"

#include <charconv>
#include <limits>

#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "config/StorageManager.h"
#include "config/StoredBool.h"
#include "helper/CustomDateTime.h"

namespace Quorin::MiniAds {

namespace {

std::string IconKey(std::string_view iconUrl) {
    return std::string(MiniAds::kIconKeyPrefix) + std::string(iconUrl);
}

}  // namespace

int64_t MiniAds::tsLastUpdate() {
    const std::string text = PreferenceStores::Plain().GetString(kTsLastUpdateKey, "0");
    int64_t value = 0;
    const char* end = text.data() + text.size();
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

void MiniAds::Fetch(const FetchDone& onFetchDone, int millitimeExpire) {
    MiniAds* manager = Instance();
    if (manager == nullptr) {
        xDebug::LogError(kNoManagerMessage);
        return;
    }
    int64_t due = 0;
    try {
        // Saturates: a stored time near either end of the range must not overflow the sum.
        const int64_t last = tsLastUpdate();
        if (__builtin_add_overflow(last, int64_t{millitimeExpire}, &due))
            due = last > 0 ? std::numeric_limits<int64_t>::max()
                           : std::numeric_limits<int64_t>::min();
    } catch (const StoredFormatError& error) {
        // A damaged stored time must not block refreshing for good.
        xDebug::LogError(error.what());
    }
    if (Helper::CustomDateTime::CurrentMillitime() >= due) {
        manager->ForceFetch(onFetchDone, millitimeExpire);
    } else if (onFetchDone) {
        onFetchDone(manager->lastGameItemLst_);
    }
}

void MiniAds::ForceFetch(const FetchDone& onFetchDone, int /*millitimeExpire*/) {
    // No download yet: hand over the list as it stands, as when the device is offline.
    if (onFetchDone) onFetchDone(lastGameItemLst_);
}

}  // namespace Quorin::MiniAds
