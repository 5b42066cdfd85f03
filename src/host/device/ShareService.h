#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/core/Weak.h"
#include "host/device/ClipboardWriter.h"

namespace host {

class Node;
class Scene;

// Shares a text by copying it to the clipboard and showing a short banner with a localised
// "copied" caption under the scene's root; the banner holds for kHoldSeconds, fades out over
// kFadeSeconds (unscaled time) and is destroyed. A new share replaces a banner still shown.
// A failed copy shows no banner. The service must not outlive its scene.
class ShareService {
  public:
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr std::string_view kBannerName = "ShareBanner";

    ShareService(Scene& scene, ClipboardWriter clipboard, std::string copiedText);

    // For a change of language; banners shown from then on use it.
    void SetCopiedText(std::string copiedText) { copiedText_ = std::move(copiedText); }

    // Completes at once with whether the copy succeeded.
    void Share(const std::string& text, const std::function<void(bool success)>& onDone);

  private:
    void ShowBanner();

    Scene& scene_;
    ClipboardWriter clipboard_;
    std::string copiedText_;
    Weak<Node> banner_;
};

}  // namespace host
