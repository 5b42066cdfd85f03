#pragma once

#include <string>
#include <string_view>

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "host/text/TextAlignment.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniPopup {

// The pieces the standard popups and overlays are built of, in the drawn art's style.
struct LayoutWidgets {
    // Text colours: dark brown on the light parchment panel, cream on dark panels and banners.
    static constexpr host::Color kInkOnLight = host::Color::FromBytes(70, 40, 20);
    static constexpr host::Color kInkOnDark = host::Color::FromBytes(255, 244, 220);
    static constexpr host::Color kDim = host::Color(0.0f, 0.0f, 0.0f, 0.55f);
    static constexpr float kTitleFontSize = 40.0f;
    static constexpr float kBodyFontSize = 30.0f;
    static constexpr float kButtonFontSize = 32.0f;
    static constexpr host::Vector2 kButtonSize{240.0f, 84.0f};
    // Captions and banner texts shrink down to this share of their size to fit on one line
    // before they wrap (Text::SetBestFit), so they fit in every language.
    static constexpr float kFitFloor = 0.6f;

    // A detached top node covering its parent, with a dimming picture that blocks taps to what
    // lies below.
    static std::unique_ptr<host::Node> ModalRoot(std::string name);
    // A sliced picture of `size`, centred in its parent.
    // The light panel "Panel" of a dialog, `size` large and centred in `root`; it takes the taps
    // that land on it, so they never reach the dimmed screen behind.
    static host::Node& AddDialogPanel(host::Node& root, host::Vector2 size);
    // A bold title "Title" along the top edge of `panel`, `top` below it and `height` high, `side`
    // in from both sides, showing the text of `textKey` in the chosen language.
    static host::Text& AddDialogTitle(host::Node& panel, std::string_view textKey, float fontSize,
                                      float side, float top, float height);
    // The red "X" button "CloseButton" in the top right corner of a dialog's `panel`, and how far
    // a title keeps from either side so that it stays clear of it.
    static constexpr float kCloseSize = 72.0f;
    static constexpr float kCloseInset = 18.0f;
    static constexpr float kCloseClearance = kCloseInset + kCloseSize + 8.0f;
    static host::Button& AddCloseButton(host::Node& panel);
    static host::Image& AddSliced(host::Node& parent, std::string name, std::string_view sprite,
                                  host::Vector2 size);
    // A text filling its parent within the given margins (left, bottom) and (right, top).
    template <class TextType>
    static TextType& AddText(host::Node& parent, std::string name, float fontSize,
                             host::Color color, host::Vector2 marginMin = {},
                             host::Vector2 marginMax = {});
    // A tappable sliced button whose first child is its caption text, which shrinks to fit.
    template <class CaptionType = host::RichText>
    static host::Button& AddButton(host::Node& parent, std::string name, std::string_view sprite,
                                   host::Vector2 size, std::string caption);
};

template <class TextType>
TextType& LayoutWidgets::AddText(host::Node& parent, std::string name, float fontSize,
                                 host::Color color, host::Vector2 marginMin,
                                 host::Vector2 marginMax) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.Layout().FillParent();
    node.Layout().SetOffsets(marginMin, {-marginMax.x, -marginMax.y});
    auto& text = node.template AddComponent<TextType>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(host::TextAlignment::MiddleCenter);
    text.SetWrap(true);
    return text;
}

template <class CaptionType>
host::Button& LayoutWidgets::AddButton(host::Node& parent, std::string name,
                                       std::string_view sprite, host::Vector2 size,
                                       std::string caption) {
    host::Image& image = AddSliced(parent, std::move(name), sprite, size);
    auto& text = AddText<CaptionType>(image.GetNode(), "Caption", kButtonFontSize,
                                      host::Color::White(), {16.0f, 8.0f}, {16.0f, 12.0f});
    text.SetBold(true);
    text.SetBestFit(kFitFloor);
    text.SetText(std::move(caption));
    return image.GetNode().template AddComponent<host::Button>();
}

}  // namespace Quorin::MiniPopup
