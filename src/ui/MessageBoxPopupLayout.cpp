/*
 * Describes the message box as a template: a name paired with a build function, so no nodes are
 * made until that function is called. Build is shared by both variants and takes the popup class
 * and the text type. It assembles the panel from top to bottom, then wires the pieces into the
 * popup component on the root.
 */
#include "ui/MessageBoxPopupLayout.h"

#include <memory>
#include <string>

#include "art/ArtNames.h"
#include "ui/LayoutWidgets.h"
#include "ui/RichUIMessageBoxPopup.h"
#include "ui/UIMessageBoxPopup.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace Quorin::MiniPopup {
namespace {

using art::ArtNames;

constexpr float kMargin = 44.0f;
constexpr float kTitleTop = 40.0f;
constexpr float kTitleHeight = 96.0f;
constexpr float kRowBottom = 40.0f;
constexpr float kRowHeight = 92.0f;
constexpr float kBodyGap = 20.0f;

template <class TextType>
host::Button& AddActionButton(host::Node& row) {
    return LayoutWidgets::AddButton<TextType>(row, "Button", ArtNames::kButtonGreen,
                                              LayoutWidgets::kButtonSize, "");
}

host::Node& AddButtonRow(host::Node& panel) {
    host::Node& row = panel.CreateChild("Buttons");
    row.Layout().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    row.Layout().pivot = {0.5f, 0.0f};
    // Offsets from the panel's bottom edge: the row runs from y = 40 to 132 and, with 44 off both
    // sides of the 640 panel, is 552 wide.
    row.Layout().SetOffsets({kMargin, kRowBottom}, {-kMargin, kRowBottom + kRowHeight});
    return row;
}

template <class Popup, class TextType>
std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIPopupConstanceId::UIMessageBoxPopup));
    host::Image& panelImage = LayoutWidgets::AddSliced(*root, "Panel", ArtNames::kPanelLight,
                                                       MessageBoxPopupLayout::kPanelSize);
    panelImage.SetRaycastTarget(true);
    host::Node& panel = panelImage.GetNode();
    // The effect sits on the panel, not the root, so the dimming layer is not the node that pops
    // in.
    auto& effect = panel.AddComponent<ScaleShowEffect>();

    // Title between the panel's top and the close button's row, clear of the button.
    const float titleSide = LayoutWidgets::kCloseClearance;
    // Bottom margin 640 - 40 - 96 = 504 leaves a strip 96 high; 98 at either side leaves it 444
    // wide.
    auto& title = LayoutWidgets::AddText<TextType>(
        panel, "Title", LayoutWidgets::kTitleFontSize, LayoutWidgets::kInkOnLight,
        {titleSide, MessageBoxPopupLayout::kPanelSize.y - kTitleTop - kTitleHeight},
        {titleSide, kTitleTop});
    title.SetBold(true);
    // The body takes what title and buttons leave: 152 off the bottom and 156 off the top make it
    // 332 high. A change to the row or title constants moves it along.
    auto& content = LayoutWidgets::AddText<TextType>(
        panel, "Content", LayoutWidgets::kBodyFontSize, LayoutWidgets::kInkOnLight,
        {kMargin, kRowBottom + kRowHeight + kBodyGap},
        {kMargin, kTitleTop + kTitleHeight + kBodyGap});
    host::Button& close = LayoutWidgets::AddCloseButton(panel);
    host::Node& row = AddButtonRow(panel);
    host::Button& first = AddActionButton<TextType>(row);

    auto& popup = root->AddComponent<Popup>();
    popup.SetBaseEffect(&effect);
    popup.SetTexts(&title, &content);
    popup.SetExitButton(&close);
    popup.SetButtons({&first});
    // The factory makes further buttons like the first, with the same caption type. It captures
    // nothing and is handed the row, so it stays usable after Build returns.
    popup.SetButtonFactory(
        [](host::Node& buttons) -> host::Button& { return AddActionButton<TextType>(buttons); });
    return root;
}

}  // namespace

host::Template MessageBoxPopupLayout::Plain() {
    return {std::string(UIPopupConstanceId::UIMessageBoxPopup),
            Build<Popup::UIMessageBoxPopup, host::Text>};
}

host::Template MessageBoxPopupLayout::Rich() {
    return {std::string(UIPopupConstanceId::UIMessageBoxPopup),
            Build<Popup::RichUIMessageBoxPopup, host::RichText>};
}

}  // namespace Quorin::MiniPopup
