/*
 * Builds the popup in which the player picks a piece colour: a title, a Red and a Black column, a
 * close button and an OK button on a dialog panel. Helpers make the columns, the pieces and the
 * arrows, and Build joins them under a modal root. The popup component is added once the widgets
 * exist, then receives the panel's effect and the two piece images, and the buttons forward their
 * clicks to it. The caller owns the returned tree.
 */
#include "screens/ChooseChessColorPopupLayout.h"

#include <string>
#include <string_view>

#include "art/ArtNames.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "localization/LocalizationComponent.h"
#include "localization/LocalizationConstanceId.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/effects/ScaleShowEffect.h"

namespace screens {

namespace {

using art::ArtNames;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationComponent;
using Quorin::MiniPopup::LayoutWidgets;

constexpr float kTitleTop = 36.0f;
constexpr float kTitleHeight = 96.0f;
// A little under the other popups' titles, so that the longer titles keep to one line.
constexpr float kTitleFontSize = 36.0f;
// The title ends at 36 + 96 = 132, which leaves 18 units above the columns.
constexpr float kColumnsTop = 150.0f;
constexpr host::Vector2 kColumnSize{300.0f, 300.0f};
constexpr float kColumnGap = 24.0f;
constexpr float kCaptionHeight = 56.0f;
constexpr float kCaptionFontSize = 32.0f;
constexpr float kBackdropSize = 180.0f;
constexpr float kArrowSize = 56.0f;
constexpr float kArrowFontSize = 30.0f;
// The Black column's arrows reach past its piece on both sides while the Red column shows only
// its piece, so both columns move left by half that reach to centre what the panel shows.
constexpr float kArrowReach = (kColumnSize.x - kBackdropSize) / 2.0f;
// With these sizes the reach is (300 - 180) / 2 = 60 and the shift -30, so the columns' middles
// lie at -192 and 132. The Red backdrop then starts at -192 - 90 = -282 and the Black column ends
// at 132 + 150 = 282, the same distance from the panel's middle.
constexpr float kContentShift = -kArrowReach / 2.0f;
constexpr float kOkBottom = 40.0f;

// A column below the title, left (-1) or right (+1) of the panel's middle, with its caption
// along the top and a dark square behind where its piece goes.
host::Node& AddColumn(host::Node& panel, std::string name, float side, std::string_view key) {
    host::Node& column = panel.CreateChild(std::move(name));
    column.Layout().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot on the top edge, anchoredPosition gives the distance of the column's top from
    // the panel's top, whatever the column's height.
    column.Layout().pivot = {0.5f, 1.0f};
    column.Layout().sizeDelta = kColumnSize;
    column.Layout().anchoredPosition = {side * (kColumnSize.x + kColumnGap) / 2.0f + kContentShift,
                                        -kColumnsTop};

    auto& caption = LayoutWidgets::AddText<host::Text>(column, "Caption", kCaptionFontSize,
                                                       LayoutWidgets::kInkOnLight);
    caption.GetNode().Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Stretched across the column's width, the caption takes the top 56 units.
    caption.GetNode().Layout().SetOffsets({0.0f, -kCaptionHeight}, {0.0f, 0.0f});
    caption.SetBold(true);
    caption.SetWrap(false);
    caption.GetNode().AddComponent<LocalizationComponent>(std::string(key));

    host::Image& backdrop = LayoutWidgets::AddSliced(column, "Backdrop", ArtNames::kPanelDark,
                                                     {kBackdropSize, kBackdropSize});
    // Half the caption's height down is the middle of the space left under it: the column runs
    // from 150 to -150, the part below the caption from 94 to -150, and its middle is -28. The
    // piece and the arrows use the same offset to stay in line.
    backdrop.GetNode().Layout().anchoredPosition = {0.0f, -kCaptionHeight / 2.0f};
    return column;
}

// Must follow AddColumn's backdrop in the column, so that the piece is drawn on top of it. No
// sprite is set here; the image goes to the popup through SetWidgets.
host::Image& AddPiece(host::Node& column, std::string name) {
    host::Node& node = column.CreateChild(std::move(name));
    node.Layout().sizeDelta = ChooseChessColorPopupLayout::kPieceSize;
    node.Layout().anchoredPosition = {0.0f, -kCaptionHeight / 2.0f};
    auto& image = node.AddComponent<host::Image>();
    image.SetPreserveAspect(true);
    return image;
}

host::Button& AddArrow(host::Node& column, std::string name, float side, std::string glyph) {
    host::Button& arrow = LayoutWidgets::AddButton<host::Text>(
        column, std::move(name), ArtNames::kButtonBlue, {kArrowSize, kArrowSize}, std::move(glyph));
    host::RectLayout& layout = arrow.GetNode().Layout();
    // Anchor and pivot share the same side, so the arrow sits flush inside the column's edge. The
    // left one covers 0 to 56 of the column's 300 units and the backdrop starts at 60, which
    // leaves a gap of 4; the right one mirrors it.
    layout.SetAnchors({side < 0.0f ? 0.0f : 1.0f, 0.5f}, {side < 0.0f ? 0.0f : 1.0f, 0.5f});
    layout.pivot = {side < 0.0f ? 0.0f : 1.0f, 0.5f};
    layout.anchoredPosition = {0.0f, -kCaptionHeight / 2.0f};
    // Zero offsets drop the label's margins, giving the glyph the whole of the small button.
    // Child(0) is the label made by AddButton, and its text component is used without a null
    // check, so it must stay the first child.
    arrow.GetNode().Child(0).Layout().SetOffsets({}, {});
    arrow.GetNode().Child(0).GetComponent<host::Text>()->SetFontSize(kArrowFontSize);
    return arrow;
}

}  // namespace

std::unique_ptr<host::Node> ChooseChessColorPopupLayout::Build(
    const UIChooseChessColorPopup::EventLog& logCustom) {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot(
        std::string(Quorin::MiniPopup::UIPopupConstanceId::UIChooseChessColorPopup));
    host::Node& panel = LayoutWidgets::AddDialogPanel(*root, kPanelSize);
    auto& effect = panel.AddComponent<ScaleShowEffect>();

    const float titleSide = LayoutWidgets::kCloseClearance;
    LayoutWidgets::AddDialogTitle(panel, LocalizationConstanceId::choose_chess_color_title,
                                  kTitleFontSize, titleSide, kTitleTop, kTitleHeight);
    host::Button& close = LayoutWidgets::AddCloseButton(panel);

    host::Node& red =
        AddColumn(panel, "Red", -1.0f, LocalizationConstanceId::stronger_chess_color_title);
    host::Image& redKing = AddPiece(red, "Piece");

    host::Node& black =
        AddColumn(panel, "Black", 1.0f, LocalizationConstanceId::weaker_chess_color_title);
    host::Image& preview = AddPiece(black, "Preview");
    // Needed for taps on the piece to reach the button added to the same node. The Red piece gets
    // no button.
    preview.SetRaycastTarget(true);
    auto& previewButton = preview.GetNode().AddComponent<host::Button>();
    host::Button& previous = AddArrow(black, "Previous", -1.0f, "\u25C0");
    host::Button& next = AddArrow(black, "Next", 1.0f, "\u25B6");

    host::Button& ok = LayoutWidgets::AddButton<host::Text>(
        panel, "OkButton", ArtNames::kButtonGreen, LayoutWidgets::kButtonSize, "");
    ok.GetNode().Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    ok.GetNode().Layout().pivot = {0.5f, 0.0f};
    // Anchor and pivot are both at the bottom centre, so the button's lower edge lies 40 units
    // above the panel's.
    ok.GetNode().Layout().anchoredPosition = {0.0f, kOkBottom};
    ok.GetNode().Child(0).AddComponent<LocalizationComponent>(
        std::string(LocalizationConstanceId::agree_btn));

    auto& popup = root->AddComponent<UIChooseChessColorPopup>(logCustom);
    popup.SetBaseEffect(&effect);
    popup.SetWidgets({.weakChessColor = &preview, .strongChessColor = &redKing});
    close.Clicked().Add([&popup] { popup.PressClose(); });
    // PressColor takes no direction, so both arrows and a tap on the piece make the same call. The
    // handlers capture the popup and not the loop variable, which is gone once the loop ends.
    for (host::Button* change : {&previewButton, &previous, &next})
        change->Clicked().Add([&popup] { popup.PressColor(); });
    ok.Clicked().Add([&popup] { popup.PressOk(); });
    return root;
}

}  // namespace screens
