/*
 * Builds a banner as one node that carries both the ribbon picture and the float controller, with
 * the message text as its child. Notice and Warning differ only in default name and sprite; Make
 * does the rest and passes ownership of the hidden node to the caller.
 */
#include "ui/MessageBannerLayout.h"

#include <utility>

#include "art/ArtNames.h"
#include "host/widgets/Image.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIMessageFloatController.h"

namespace Quorin::MiniPopup {
namespace {

// The ribbon's face lies between its folded tails and above their lower share.
constexpr float kFaceInsetX = 100.0f;
constexpr float kFoldShare = 0.12f;
constexpr float kFontSize = 28.0f;

}  // namespace

std::unique_ptr<host::Node> MessageBannerLayout::Notice(std::string name) {
    return Make(std::move(name), art::ArtNames::kBannerBlue);
}

std::unique_ptr<host::Node> MessageBannerLayout::Warning(std::string name) {
    return Make(std::move(name), art::ArtNames::kBannerRed);
}

std::unique_ptr<host::Node> MessageBannerLayout::Make(std::string name, std::string_view sprite) {
    auto root = std::make_unique<host::Node>(std::move(name));
    root->Layout().sizeDelta = kSize;
    auto& image = root->AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    image.SetSliced(true);
    // The margins keep the text on the ribbon's face: 124 * 0.12 + 4 = 18.88 at the bottom, 6 at
    // the top and 100 at either side leave 460 by about 99.
    auto& text = LayoutWidgets::AddText<host::RichText>(
        *root, "Message", kFontSize, LayoutWidgets::kInkOnDark,
        {kFaceInsetX, kSize.y * kFoldShare + 4.0f}, {kFaceInsetX, 6.0f});
    text.SetBold(true);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    root->AddComponent<UIMessageFloatController>().SetMessageText(&text);
    // Placed at the controller's own start position, so layout and controller share one value.
    root->SetLocalPosition(UIMessageFloatController::kStartPosition);
    root->SetActive(false);
    return root;
}

}  // namespace Quorin::MiniPopup
