/*
 * Assembles the popup that lists other games and returns its detached root. Build works from the
 * outside in: the modal root, the dialog panel with title and close button, then a dark frame that
 * holds the scrolling list and the placeholder text. The popup component comes last, since it is
 * handed the finished parts: the show effect, the list, the placeholder and a row item.
 */
#include "screens/OtherGamePopupLayout.h"

#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "screens/UIOtherGameItemController.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kMargin = 28.0f;
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 96.0f;
// The title ends at 36 + 96 = 132, so the list frame starts 24 below it.
constexpr float kListTop = 156.0f;
constexpr float kListBottom = 40.0f;
constexpr float kListInset = 12.0f;

host::Node& AddEmpty(host::Node& frame) {
    auto& text = LayoutWidgets::AddText<host::Text>(frame, "Empty", LayoutWidgets::kBodyFontSize,
                                                    LayoutWidgets::kInkOnDark, {kMargin, kMargin},
                                                    {kMargin, kMargin});
    text.GetNode().AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::empty_list_title));
    // Starts hidden; the popup receives this node as `emptyTransf`.
    text.GetNode().SetActive(false);
    return text.GetNode();
}

}  // namespace

std::unique_ptr<host::Node> OtherGamePopupLayout::Build(
    const UIOtherGamePopup::Services& services) {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UIOtherGamePopup));
    host::Node& panel = LayoutWidgets::AddDialogPanel(*root, kPanelSize);
    auto& effect = panel.AddComponent<ScaleShowEffect>();
    const float titleSide = LayoutWidgets::kCloseClearance;
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::other_game_btn,
                                  LayoutWidgets::kTitleFontSize, titleSide, kTitleTop,
                                  kTitleHeight);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    host::Node& frame = panel.CreateChild("ListFrame");
    frame.Layout().FillParent();
    // Insets from the panel's lower left and upper right corners, so the second pair is negative.
    // In the 680 x 856 panel the frame comes out 624 wide and 660 high.
    frame.Layout().SetOffsets({kMargin, kListBottom}, {-kMargin, -kListTop});
    auto& frameImage = frame.AddComponent<host::Image>();
    frameImage.SetSprite(std::string(ArtNames::kPanelDark));
    frameImage.SetSliced(true);
    host::Node& listNode = frame.CreateChild("Scroller");
    listNode.Layout().FillParent();
    // Keeps the rows off the frame's border: 12 less on each side leaves a list of 600 x 636.
    listNode.Layout().SetOffsets({kListInset, kListInset}, {-kListInset, -kListInset});
    auto& list = listNode.AddComponent<host::ScrollList>();
    list.SetSpacing(kCellSpacing);
    list.SetPadding(kCellSpacing, kCellSpacing);
    host::Node& empty = AddEmpty(frame);

    auto& popup = root->AddComponent<UIOtherGamePopup>(services);
    popup.SetBaseEffect(&effect);
    popup.SetWidgets(
        {.scroller = &list, .emptyTransf = &empty, .cellItem = UIOtherGameItemController::Make()});
    // The close button sits below the root that carries the popup, so the captured reference holds
    // for as long as the tree stands.
    close.Clicked().Add([&popup] { popup.PressClose(); });
    return root;
}

}  // namespace screens
