/*
 * Assembles captions, banners, buttons and a popup from scene nodes for the preview. The larger
 * widgets are built from two shared steps: AddSliced makes a node with a stretchable picture, and
 * AddCaption lays centred text over it. AddCaption returns its text component so that the callers
 * can adjust it afterwards, as the banner does with the offsets, the button with the weight and
 * the popup with the colour.
 */
#include "app/game/PreviewWidgets.h"

#include <utility>

#include "art/ArtNames.h"
#include "art/BannerArt.h"
#include "host/widgets/Image.h"

namespace app::game {
namespace {

constexpr float kBannerFontSize = 32.0f;
// The share of the banner's height that its folded ends hang below its face.
constexpr float kBannerFoldShare = 0.12f;
constexpr float kButtonFontSize = 34.0f;
constexpr float kTitleFontSize = 38.0f;
constexpr float kPopupButtonWidth = 240.0f;
constexpr float kPopupButtonHeight = 80.0f;
// Used on both sides of the title and again below the button.
constexpr float kPopupMargin = 40.0f;

host::Node& AddSliced(host::Node& parent, std::string name, std::string_view sprite,
                      host::Vector2 size) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.SetSize(size);
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    // Sliced drawing stretches the middle of the picture and keeps its corners in proportion, so
    // one sprite serves widgets of different sizes.
    image.SetSliced(true);
    return node;
}

}  // namespace

// The text has no size of its own: it fills the parent, so the parent's size decides where the
// centred text lies.
host::RichText& PreviewWidgets::AddCaption(host::Node& parent, std::string markup, float fontSize) {
    host::Node& node = parent.CreateChild("Caption");
    node.Layout().FillParent();
    auto& text = node.AddComponent<host::RichText>();
    text.SetText(std::move(markup));
    text.SetFontSize(fontSize);
    text.SetAlignment(host::TextAlignment::MiddleCenter);
    return text;
}

host::Node& PreviewWidgets::AddBanner(host::Node& parent, std::string name, std::string_view sprite,
                                      host::Vector2 size, std::string markup) {
    host::Node& banner = AddSliced(parent, std::move(name), sprite, size);
    // The caption first fills the whole banner and is then narrowed. At a height of 100 its lower
    // edge rises by 12, which centres the text on the face and not on the full picture.
    host::RichText& caption = AddCaption(banner, std::move(markup), kBannerFontSize);
    // The ribbon's face is its upper part, between the folded ends.
    caption.GetNode().Layout().SetOffsets({art::BannerArt::kSliceInsetX, size.y * kBannerFoldShare},
                                          {-art::BannerArt::kSliceInsetX, 0.0f});
    return banner;
}

host::Button& PreviewWidgets::AddButton(host::Node& parent, std::string name,
                                        std::string_view sprite, host::Vector2 size,
                                        std::string caption) {
    host::Node& node = AddSliced(parent, std::move(name), sprite, size);
    AddCaption(node, std::move(caption), kButtonFontSize).SetBold(true);
    // The button sits on the same node as its picture, so the returned component's node is also
    // the one to position.
    return node.AddComponent<host::Button>();
}

// A popup of 600 x 400 gets a title box of 520 x 200 centred 72 above the middle, reaching down to
// -28. The button's centre lies at -200 + 40 + 40 = -120, so it spans -160 to -80. Below a height
// of about 280 the button would reach into the title box, and the width must exceed 80 to leave
// the title any room.
host::Node& PreviewWidgets::AddPopup(host::Node& parent, std::string name, host::Vector2 size,
                                     std::string titleMarkup) {
    host::Node& popup = AddSliced(parent, std::move(name), art::ArtNames::kPanelLight, size);
    // A modal panel: taps on it do not reach the board below.
    popup.GetComponent<host::Image>()->SetRaycastTarget(true);
    host::Node& title = popup.CreateChild("Title");
    title.SetSize({size.x - 2.0f * kPopupMargin, size.y * 0.5f});
    title.SetLocalPosition({0.0f, size.y * 0.18f});
    AddCaption(title, std::move(titleMarkup), kTitleFontSize)
        .SetColor(host::Color::FromBytes(70, 40, 20));
    host::Button& ok = AddButton(popup, "OkButton", art::ArtNames::kButtonGreen,
                                 {kPopupButtonWidth, kPopupButtonHeight}, "OK");
    ok.GetNode().SetLocalPosition(
        {0.0f, -size.y * 0.5f + kPopupMargin + kPopupButtonHeight * 0.5f});
    return popup;
}

}  // namespace app::game
