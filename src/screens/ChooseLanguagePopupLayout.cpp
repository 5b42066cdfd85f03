/*
 * Builds the node tree of the language popup and later fits it to the languages on offer. Build
 * makes the panel, a list with one card and the marker, hands pointers to these to the popup
 * component and wires the two buttons to it. Arrange then works on a list of cards: it places them
 * and resizes the list and the panel around them. Both take the list's top edge and the space
 * below it from the same constants, so a change to those moves both together.
 */
#include "screens/ChooseLanguagePopupLayout.h"

#include <algorithm>
#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "screens/UILanguageItemController.h"
#include "ui/LayoutWidgets.h"
#include "ui/LoadingOverlayLayout.h"
#include "ui/UILoadingController.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

// Tops are measured down from the panel's top edge. The title ends at 36 + 96 = 132, which leaves
// 24 free above the list at 156.
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 96.0f;
constexpr float kListTop = 156.0f;
constexpr float kListGap = 40.0f;
constexpr float kOkBottom = 40.0f;
// Small enough to sit inside a card's corner (see defaultCurrentLanguagePos).
constexpr float kMarkerSize = 40.0f;
constexpr float kMarkerFontSize = 26.0f;
// Below the list: the gap, the OK button and its margin.
constexpr float kBelowList = kListGap + LayoutWidgets::kButtonSize.y + kOkBottom;

// A green badge with a tick, hidden until a card is picked; it takes no taps, so a tap on it
// reaches the card below.
host::Node& AddMarker(host::Node& list) {
    host::Image& badge = LayoutWidgets::AddSliced(list, "CurrentLanguage", ArtNames::kButtonGreen,
                                                  {kMarkerSize, kMarkerSize});
    auto& tick = LayoutWidgets::AddText<host::Text>(badge.GetNode(), "Tick", kMarkerFontSize,
                                                    LayoutWidgets::kInkOnDark);
    tick.SetWrap(false);
    tick.SetBold(true);
    tick.SetText("\u2713");
    badge.GetNode().SetActive(false);
    return badge.GetNode();
}

}  // namespace

std::unique_ptr<host::Node> ChooseLanguagePopupLayout::Build(
    const UIChooseLanguagePopup::EventLog& logCustom) {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UIChooseLanguagePopup));
    // The height for a single row of cards, the same sum that Arrange works out when it has one
    // row.
    host::Node& panel = LayoutWidgets::AddDialogPanel(
        *root, {kPanelWidth, kListTop + UILanguageItemController::kItemSize.y + kBelowList});
    auto& effect = panel.AddComponent<ScaleShowEffect>();

    const float titleSide = LayoutWidgets::kCloseClearance;
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::choose_language_popup_title,
                                  LayoutWidgets::kTitleFontSize, titleSide, kTitleTop,
                                  kTitleHeight);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    // Stretches across the panel's top; Arrange sets its height.
    host::Node& list = panel.CreateChild("List");
    list.Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.Layout().pivot = {0.5f, 1.0f};
    // Offsets run from the panel's top edge with y pointing up, so both are negative: the first
    // gives the list's bottom, the second its top.
    list.Layout().SetOffsets({0.0f, -kListTop - UILanguageItemController::kItemSize.y},
                             {0.0f, -kListTop});
    // Built from the same Make() recipe that the popup receives below as itemTemplate.
    host::Node& cell = list.AddChild(UILanguageItemController::Make().Build());
    host::Node& marker = AddMarker(list);

    // The caption starts empty because the LocalizationComponent, put on the child that holds the
    // text, supplies it.
    host::Button& ok = LayoutWidgets::AddButton<host::Text>(
        panel, "OkButton", ArtNames::kButtonGreen, LayoutWidgets::kButtonSize, "");
    ok.GetNode().Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.GetNode().Layout().pivot = {0.5f, 0.0f};
    ok.GetNode().Layout().anchoredPosition = {0.0f, kOkBottom};
    ok.GetNode().Child(0).AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::agree_btn));

    // A child of the root rather than of the panel, so that it can cover the whole popup.
    host::Node& loading = root->AddChild(Quorin::MiniPopup::LoadingOverlayLayout::Plain());

    auto& popup = root->AddComponent<UIChooseLanguagePopup>(logCustom);
    popup.SetBaseEffect(&effect);
    popup.SetWidgets(
        {.closeBtn = &close,
         .currentLanguageImg = &marker,
         .cellItem = cell.GetComponent<UILanguageItemController>(),
         .itemTemplate = UILanguageItemController::Make(),
         .uiLoadingController = loading.GetComponent<Quorin::MiniPopup::UILoadingController>()});
    // The handlers keep a reference to the popup component. It sits on the root that also owns
    // both buttons, so it lasts as long as they do.
    close.Clicked().Add([&popup] { popup.PressClose(); });
    ok.Clicked().Add([&popup] { popup.PressOk(); });
    return root;
}

// Cards in use must come first in `items`: the method counts those with a language and then places
// that many from the front, without looking again at which ones they are. No entry may be null.
void ChooseLanguagePopupLayout::Arrange(host::Node& list,
                                        const std::vector<UILanguageItemController*>& items) {
    const host::Vector2 size = UILanguageItemController::kItemSize;
    const auto shown = static_cast<int>(std::count_if(
        items.begin(), items.end(),
        [](const UILanguageItemController* item) { return item->Item() != nullptr; }));
    // Rounds up, so 5 cards in two columns give (5 + 1) / 2 = 3 rows. With no cards it still
    // counts one row, which keeps the list from getting a negative height.
    const int rows = std::max(1, (shown + kColumns - 1) / kColumns);
    for (int index = 0; index < shown; ++index) {
        const int row = index / kColumns;
        const int inRow = std::min(kColumns, shown - row * kColumns);
        // The card's distance from the row's centre, in columns: a row of two gives -0.5 and 0.5,
        // a last card on its own gives 0.
        const float column = static_cast<float>(index % kColumns) - (inRow - 1) / 2.0f;
        host::RectLayout& layout = items[static_cast<std::size_t>(index)]->GetNode().Layout();
        layout.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        layout.pivot = {0.5f, 0.5f};
        layout.sizeDelta = size;
        // The pivot is the card's centre, hence the extra half height: row 0 touches the list's
        // top edge.
        layout.anchoredPosition = {column * (size.x + kItemGap),
                                   -row * (size.y + kItemGap) - size.y / 2.0f};
    }
    // Gaps lie only between rows, so three rows have two of them.
    const float listHeight = rows * size.y + (rows - 1) * kItemGap;
    list.Layout().SetOffsets({0.0f, -kListTop - listHeight}, {0.0f, -kListTop});
    if (host::Node* panel = list.Parent())
        panel->Layout().sizeDelta = {kPanelWidth, kListTop + listHeight + kBelowList};
}

}  // namespace screens
