#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/HandlerList.h"
#include "host/core/PictureShelf.h"
#include "host/device/UrlOpener.h"

namespace Quorin::MiniAds {

// One promoted game of the cross-promotion list: its store identifiers, its display names per
// language and its icon once there is one. The store links are built here from identifiers
// that have the form of a package name or of a numeric store id; anything else from the
// service never becomes an address.
class GameItem {
  public:
    // The icon: a picture on the shelf the screens draw from, or null.
    using Icon = std::shared_ptr<const host::ShelvedPicture>;
    // The game's name per system-language name ("English", "Vietnamese", ...).
    using Names = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kAndroidNotSupport = "Android not support!";
    static constexpr std::string_view kIOSNotSupport = "iOS not support!";
    static constexpr std::string_view kAndroidStorePage =
        "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view kIOSStorePage = "https://apps.apple.com/app/id";

    // Sets the four values once; a second call on the same item does nothing.
    void SetData(std::string bundleId, std::string appleId, std::string shortAppNameIOS,
                 Names cxName);
    bool IsInit() const { return isInit; }

    const std::string& BundleId() const { return bundleId_; }
    const std::string& AppleId() const { return appleId_; }
    const std::string& ShortAppNameIOS() const { return shortAppNameIOS_; }
    const Names& CxName() const { return cxName_; }

    bool SupportAndroid() const { return !bundleId_.empty(); }
    bool SupportIOS() const { return !appleId_.empty(); }
    // The store page of the app, or the "not support" text when its identifier is empty or
    // not of the store's form.
    std::string AndroidDownloadLink() const;
    std::string IOSDownloadLink() const;

    // The desktop has no package manager to launch other apps with.
    bool IsInstall() const { return false; }
    // Opens the app's store page with `openUrl`: the Android page, else the iOS one. False
    // (after a log line) when neither identifier can make a link or the opener failed.
    bool Open(const host::UrlOpener& openUrl) const;

    const Icon& IconSpr() const { return iconSpr_; }
    // Sets the icon and runs OnUpdateIcon.
    void SetIcon(Icon icon);
    host::HandlerList<> OnUpdateIcon;

    // The name in the language of this system-language name, or none.
    std::optional<std::string> GetName(std::string_view systemLanguageName) const;

    // A package name as Android has them: dot-separated parts of letters, digits and '_',
    // each starting with a letter, at least two parts, 1..255 characters.
    static bool IsPackageId(std::string_view id);
    // A numeric store id: 1..20 digits.
    static bool IsAppleId(std::string_view id);

  private:
    bool isInit = false;
    std::string bundleId_;
    std::string appleId_;
    std::string shortAppNameIOS_;
    Names cxName_;
    Icon iconSpr_;
};

}  // namespace Quorin::MiniAds
