/*
 * Builds the node tree of the confirmation popup and packs the builder, with the popup's name,
 * into a template. Build works from the outside in: the modal root, the panel inside it, then the
 * effect, the texts and the buttons on the panel. The popup component comes last, on the root,
 * because it is handed the widgets and the effect made before it. The caller receives the root as
 * the owner of the finished tree.
 */
#include "ui/YesNoMessageBoxPopupLayout.h"

#include <memory>
#include <string>

#include "art/ArtNames.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIYesNoMessageBoxPopup.h"
#include "ui/effects/ScaleShowEffect.h"

namespace Quorin::MiniPopup {
namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;

constexpr float kMargin = 44.0f;
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 96.0f;
constexpr float kButtonBottom = 40.0f;
constexpr float kButtonGap = 40.0f;
constexpr float kBodyGap = 20.0f;

// A button in the bottom row, `side` -1 left of the centre or +1 right of it.
host::Button& AddRowButton(host::Node& panel, std::string name, std::string_view sprite,
                           std::string_view key, float side) {
    host::Button& button = LayoutWidgets::AddButton<host::RichText>(panel, std::move(name), sprite,
                                                                    LayoutWidgets::kButtonSize, "");
    host::RectLayout& layout = button.GetNode().Layout();
    layout.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    layout.pivot = {0.5f, 0.0f};
    // Half a button width plus half the gap moves each centre off the middle, so the buttons stand
    // kButtonGap apart whatever their width: a width of 200 would give centres at -120 and 120 and
    // inner edges at -20 and 20.
    layout.anchoredPosition = {side * (LayoutWidgets::kButtonSize.x + kButtonGap) * 0.5f,
                               kButtonBottom};
    button.GetNode().Child(0).AddComponent<MiniLocalization::RichLocalizationComponent>(
        std::string(key));
    return button;
}

std::unique_ptr<host::Node> Build() {
    constexpr host::Vector2 size = YesNoMessageBoxPopupLayout::kPanelSize;
    std::unique_ptr<host::Node> root =
        LayoutWidgets::ModalRoot(std::string(UIPopupConstanceId::UIYesNoMessageBoxPopup));
    host::Image& panelImage = LayoutWidgets::AddSliced(*root, "Panel", ArtNames::kPanelLight, size);
    panelImage.SetRaycastTarget(true);
    host::Node& panel = panelImage.GetNode();
    // The effect sits on the panel, not on the root, so the scaling leaves the root at its size.
    auto& effect = panel.AddComponent<ScaleShowEffect>();

    // In the 560 high panel the bottom inset is 560 - 36 - 96 = 428, which leaves a title band 96
    // high.
    auto& title = LayoutWidgets::AddText<host::RichText>(
        panel, "Title", LayoutWidgets::kTitleFontSize, LayoutWidgets::kInkOnLight,
        {kMargin, size.y - kTitleTop - kTitleHeight}, {kMargin, kTitleTop});
    title.SetBold(true);
    const float bodyBottom = kButtonBottom + LayoutWidgets::kButtonSize.y + kBodyGap;
    auto& content = LayoutWidgets::AddText<host::RichText>(
        panel, "Content", LayoutWidgets::kBodyFontSize, LayoutWidgets::kInkOnLight,
        {kMargin, bodyBottom}, {kMargin, kTitleTop + kTitleHeight + kBodyGap});
    host::Button& no = AddRowButton(panel, "NoButton", ArtNames::kButtonRed,
                                    LocalizationConstanceId::cancel_btn, -1.0f);
    host::Button& yes = AddRowButton(panel, "YesButton", ArtNames::kButtonGreen,
                                     LocalizationConstanceId::agree_btn, 1.0f);

    auto& popup = root->AddComponent<UIYesNoMessageBoxPopup>();
    popup.SetBaseEffect(&effect);
    popup.SetTexts(&title, &content);
    // Yes goes first; both parameters have the same type, so a swap would compile and exchange the
    // roles of the buttons.
    popup.SetButtons(&yes, &no);
    return root;
}

}  // namespace

host::Template YesNoMessageBoxPopupLayout::Make() {
    return {std::string(UIPopupConstanceId::UIYesNoMessageBoxPopup), Build};
}

}  // namespace Quorin::MiniPopup
