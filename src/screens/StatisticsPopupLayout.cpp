/*
 * Assembles the statistics popup as a node tree and wires its buttons to the popup component on
 * the root. Build makes the modal root and the panel, adds the component, then lets three helpers
 * create the tabs, the level row and the figure rows inside strips hung from the panel's top edge.
 * The helpers share one Widgets struct, recording in it the nodes and components the popup has to
 * reach later. Build hands that struct over once it is filled, so the popup component comes before
 * the helpers and SetWidgets after them.
 */
#include "screens/StatisticsPopupLayout.h"

#include <array>
#include <string>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/RichLocalizationComponent.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniPopup::LayoutWidgets;
using Layout = StatisticsPopupLayout;

// The Top values are distances down from the panel's top edge, chosen together with the heights so
// the bands don't overlap: title 36 to 132, tabs 150 to 226, level row 248 to 320, rows frame 344
// to 806, in a panel 820 high. Changing one height means rechecking the bands below it.
constexpr float kMargin = 28.0f;
constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 96.0f;
constexpr float kTabsTop = 150.0f;
constexpr float kTabGap = 14.0f;
constexpr float kLevelTop = 248.0f;
constexpr float kRowsTop = 344.0f;
constexpr float kRowsInset = 14.0f;

// A strip across the panel, `top` below its top edge and `height` high.
host::Node& AddStrip(host::Node& panel, std::string_view name, float top, float height) {
    host::Node& strip = panel.CreateChild(std::string(name));
    strip.Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Offsets are measured from the top anchors with y pointing up, hence the negative signs. A
    // top of 150 and a height of 76 give a lower edge at -226 and an upper edge at -150. With the
    // margins taken off, a strip is 660 - 56 = 604 wide.
    strip.Layout().SetOffsets({kMargin, -top - height}, {-kMargin, -top});
    return strip;
}

void AddTabs(host::Node& panel, UIStatisticsPopup& popup, UIStatisticsPopup::Widgets& widgets) {
    host::Node& tabs = AddStrip(panel, Layout::kTabs, kTabsTop, Layout::kTabSize.y);
    // The order matters: a key's position is the index its tab passes to PressGame and its slot in
    // widgets.tabs.
    const std::array<std::string_view, UIStatisticsPopup::kGameCount> keys = {
        LocalizationConstanceId::chinese_chess_mode_classic_title,
        LocalizationConstanceId::chinese_chess_mode_hide_title,
        LocalizationConstanceId::chinese_chess_mode_hard_title};
    const float step = Layout::kTabSize.x + kTabGap;
    for (int i = 0; i < UIStatisticsPopup::kGameCount; ++i) {
        host::Button& tab = LayoutWidgets::AddButton<host::RichText>(
            tabs, "Tab" + std::to_string(i), ArtNames::kButtonGray, Layout::kTabSize, "");
        // Relies on AddButton making the caption the button's first child.
        host::Node& caption = tab.GetNode().Child(0);
        caption.GetComponent<host::RichText>()->SetFontSize(Layout::kRowFontSize);
        caption.AddComponent<Quorin::MiniLocalization::RichLocalizationComponent>(
            std::string(keys[static_cast<std::size_t>(i)]));
        // Subtracting 1 gives the middle one of three tabs offset zero. The step is 190 + 14 =
        // 204, so the tabs sit at -204, 0 and 204 and span 598 of the strip's 604. Another number
        // of tabs would need a different centring term.
        tab.GetNode().Layout().anchoredPosition = {step * static_cast<float>(i - 1), 0.0f};
        // The index is captured by value so each handler keeps its own; a reference to the loop
        // variable would dangle once the loop ends.
        tab.Clicked().Add([&popup, i] { popup.PressGame(i); });
        widgets.tabs[static_cast<std::size_t>(i)] = tab.GetNode().GetComponent<host::Image>();
    }
}

host::Button& AddArrow(host::Node& row, std::string_view name, std::string caption, float side) {
    host::Button& arrow = LayoutWidgets::AddButton<host::Text>(
        row, std::string(name), ArtNames::kButtonBlue, Layout::kArrowSize, caption);
    host::RectLayout& layout = arrow.GetNode().Layout();
    // Using side for both anchor and pivot keeps the arrow inside the row: 0 puts its left edge on
    // the row's left end, 1 puts its right edge on the right end.
    layout.SetAnchors({side, 0.5f}, {side, 0.5f});
    layout.pivot = {side, 0.5f};
    arrow.GetNode().Child(0).Layout().SetOffsets({}, {});
    return arrow;
}

void AddLevelRow(host::Node& panel, UIStatisticsPopup& popup, UIStatisticsPopup::Widgets& widgets) {
    host::Node& row = AddStrip(panel, Layout::kLevelRow, kLevelTop, Layout::kArrowSize.y);
    host::Button& previous = AddArrow(row, Layout::kPreviousLevel, "<", 0.0f);
    previous.Clicked().Add([&popup] { popup.PressPreviousLevel(); });
    host::Button& next = AddArrow(row, Layout::kNextLevel, ">", 1.0f);
    next.Clicked().Add([&popup] { popup.PressNextLevel(); });
    // The arrow's width plus a gap, 84 + 12 = 96, is kept free at both ends so the level text
    // doesn't run under the arrows.
    const float side = Layout::kArrowSize.x + 12.0f;
    auto& text =
        LayoutWidgets::AddText<host::Text>(row, "Text", LayoutWidgets::kBodyFontSize + 4,
                                           LayoutWidgets::kInkOnLight, {side, 0.0f}, {side, 0.0f});
    text.SetBold(true);
    text.SetWrap(false);
    text.SetBestFit(LayoutWidgets::kFitFloor);
    widgets.levelRow = &row;
    widgets.levelTxt = &text;
    widgets.previousLevelBtn = &previous.GetNode();
    widgets.nextLevelBtn = &next.GetNode();
}

void AddRows(host::Node& panel, UIStatisticsPopup::Widgets& widgets) {
    // Seven rows of 62 plus an inset of 14 above and below make 462, which ends the frame 14 units
    // above the panel's bottom edge.
    const float height =
        Layout::kRowHeight * static_cast<float>(UIStatisticsPopup::kRowCount) + 2.0f * kRowsInset;
    host::Node& frame = AddStrip(panel, Layout::kRows, kRowsTop, height);
    auto& image = frame.AddComponent<host::Image>();
    image.SetSprite(std::string(ArtNames::kPanelDark));
    image.SetSliced(true);
    for (int i = 0; i < UIStatisticsPopup::kRowCount; ++i) {
        host::Node& row = frame.CreateChild("Row" + std::to_string(i));
        const float top = kRowsInset + Layout::kRowHeight * static_cast<float>(i);
        row.Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        // Rows stack downwards from the inset: row 0 covers 14 to 76 below the frame's top, row 6
        // covers 386 to 448.
        row.Layout().SetOffsets({24.0f, -top - Layout::kRowHeight}, {-24.0f, -top});
        auto& label = LayoutWidgets::AddText<host::Text>(row, "Label", Layout::kRowFontSize,
                                                         LayoutWidgets::kInkOnDark, {0.0f, 0.0f},
                                                         {150.0f, 0.0f});
        label.SetAlignment(host::TextAlignment::MiddleLeft);
        label.SetWrap(false);
        label.SetBestFit(LayoutWidgets::kFitFloor);
        auto& value = LayoutWidgets::AddText<host::Text>(row, "Value", Layout::kRowFontSize,
                                                         LayoutWidgets::kInkOnDark, {0.0f, 0.0f},
                                                         {0.0f, 0.0f});
        value.SetAlignment(host::TextAlignment::MiddleRight);
        value.SetBold(true);
        value.SetWrap(false);
        // The three arrays are parallel: one index must give the node, label and value of the same
        // row.
        const auto index = static_cast<std::size_t>(i);
        widgets.rows[index] = &row;
        widgets.labels[index] = &label;
        widgets.values[index] = &value;
    }
}

}  // namespace

std::unique_ptr<host::Node> StatisticsPopupLayout::Build(const UIStatisticsPopup::EventLog& log) {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UIStatisticsPopup));
    host::Node& panel = LayoutWidgets::AddDialogPanel(*root, kPanelSize);
    auto& effect = panel.AddComponent<ScaleShowEffect>();
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::statistics_btn,
                                  LayoutWidgets::kTitleFontSize, LayoutWidgets::kCloseClearance,
                                  kTitleTop, kTitleHeight);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    // Created before the tabs and arrows because their click handlers capture a reference to it.
    // Returning root moves only the owning pointer, so that reference stays valid.
    auto& popup = root->AddComponent<UIStatisticsPopup>(log);
    popup.SetBaseEffect(&effect);
    UIStatisticsPopup::Widgets widgets;
    AddTabs(panel, popup, widgets);
    AddLevelRow(panel, popup, widgets);
    AddRows(panel, widgets);
    popup.SetWidgets(widgets);
    close.Clicked().Add([&popup] { popup.PressClose(); });
    return root;
}

}  // namespace screens
