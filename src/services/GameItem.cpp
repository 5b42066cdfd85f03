/*
 * Holds the data of one promoted game and turns its identifiers into store links. The link
 * builders return a fixed text for an unusable identifier, so Open checks the identifiers itself
 * before it asks for a link. The data is set once, while the icon may be replaced repeatedly.
 */
#include "services/GameItem.h"

#include <algorithm>
#include <utility>

#include "base/xDebug.h"

namespace Quorin::MiniAds {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void GameItem::SetData(std::string bundleId, std::string appleId, std::string shortAppNameIOS,
                       Names cxName) {
    if (isInit) return;
    isInit = true;
    bundleId_ = std::move(bundleId);
    appleId_ = std::move(appleId);
    shortAppNameIOS_ = std::move(shortAppNameIOS);
    cxName_ = std::move(cxName);
}

bool GameItem::IsPackageId(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    int parts = 0;
    std::size_t start = 0;
    // The comparison includes the size so that a trailing dot is noticed: "com.game." has 9
    // characters, start reaches 9, and the empty last part is refused. For "com.game" start ends
    // at 9, past the size of 8, and the loop stops with two parts.
    while (start <= id.size()) {
        const std::size_t end = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        if (part.empty() || !IsAsciiLetter(part.front())) return false;
        if (!std::all_of(part.begin(), part.end(),
                         [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; }))
            return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

bool GameItem::IsAppleId(std::string_view id) {
    return !id.empty() && id.size() <= 20 && std::all_of(id.begin(), id.end(), IsAsciiDigit);
}

std::string GameItem::AndroidDownloadLink() const {
    if (!IsPackageId(bundleId_)) return std::string(kAndroidNotSupport);
    return std::string(kAndroidStorePage).append(bundleId_);
}

std::string GameItem::IOSDownloadLink() const {
    if (!IsAppleId(appleId_)) return std::string(kIOSNotSupport);
    return std::string(kIOSStorePage).append(appleId_);
}

bool GameItem::Open(const host::UrlOpener& openUrl) const {
    std::string link;
    if (IsPackageId(bundleId_)) {
        link = AndroidDownloadLink();
    } else if (IsAppleId(appleId_)) {
        link = IOSDownloadLink();
    } else {
        xDebug::LogWarning("MiniAds: a game without a usable store identifier is not opened");
        return false;
    }
    // An empty opener counts as a failure to open.
    if (!openUrl || !openUrl(link)) {
        xDebug::LogWarning("MiniAds: cannot open " + link);
        return false;
    }
    return true;
}

void GameItem::SetIcon(Icon icon) {
    // The icon is stored before the handlers run, so a handler that reads IconSpr gets the new
    // one.
    iconSpr_ = std::move(icon);
    OnUpdateIcon.Invoke();
}

std::optional<std::string> GameItem::GetName(std::string_view systemLanguageName) const {
    const auto it = cxName_.find(systemLanguageName);
    if (it == cxName_.end()) return std::nullopt;
    return it->second;
}

}  // namespace Quorin::MiniAds
