/*
 * Copies a text to the clipboard and confirms it with a passing banner. Share runs the copy, shows
 * the banner only on success and then reports the outcome. ShowBanner first discards the banner it
 * still remembers, then builds a new one and leaves its removal to the fade's kill callback. The
 * service watches the banner through a weak reference, since the node can go away by itself.
 */
#include "host/device/ShareService.h"

#include <utility>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/text/TextAlignment.h"
#include "host/tween/GraphicTweens.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace host {

namespace {

constexpr Vector2 kBannerSize{520.0f, 96.0f};
constexpr float kBannerY = -420.0f;  // below the board, above the bottom bar

// Destroys a banner at once so a new one does not stack on it.
void Discard(Weak<Node>& banner) {
    if (Node* node = banner.Get()) {
        // A destroyed node lives on until the end of the frame, so it is switched off first to
        // vanish right away.
        node->SetActive(false);
        node->Destroy();
    }
    banner = nullptr;
}

void AddCaption(Node& banner, std::string caption) {
    Node& node = banner.CreateChild("Caption");
    node.Layout().FillParent();
    Text& text = node.AddComponent<Text>();
    text.SetText(std::move(caption));
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetBold(true);
}

// Holds, fades out, then destroys the banner (also when the fade is killed early).
void FadeOut(Node& banner) {
    CanvasGroup& group = banner.AddComponent<CanvasGroup>();
    // The banner is only a notice and must not catch taps while it shows.
    group.SetBlocksRaycasts(false);
    FadeTo(group, 0.0f, ShareService::kFadeSeconds)
        .SetDelay(ShareService::kHoldSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetEase(Ease::Linear)
        .OnKill([&banner] { banner.Destroy(); });
}

}  // namespace

ShareService::ShareService(Scene& scene, ClipboardWriter clipboard, std::string copiedText)
    : scene_(scene), clipboard_(std::move(clipboard)), copiedText_(std::move(copiedText)) {}

void ShareService::Share(const std::string& text, const std::function<void(bool success)>& onDone) {
    // An empty clipboard function counts as a failed copy; calling it would throw
    // std::bad_function_call.
    const bool copied = clipboard_ && clipboard_(text);
    if (copied) ShowBanner();
    if (onDone) onDone(copied);
}

void ShareService::ShowBanner() {
    Discard(banner_);
    Node& banner = scene_.Root().CreateChild(std::string(kBannerName));
    banner.Layout().sizeDelta = kBannerSize;
    banner.Layout().anchoredPosition = {0.0f, kBannerY};
    Image& image = banner.AddComponent<Image>();
    image.SetSprite("banner_red");
    image.SetSliced(true);
    AddCaption(banner, copiedText_);
    FadeOut(banner);
    banner_ = &banner;
}

}  // namespace host
