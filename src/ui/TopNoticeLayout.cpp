/*
 * Builds the notice strip as a detached node tree and returns its ownership to the caller. The
 * root holds the controller, with the two boards and the text line as children. The boards are
 * created first so that the line is drawn over them.
 */
#include "ui/TopNoticeLayout.h"

#include "art/ArtNames.h"
#include "host/widgets/Image.h"
#include "host/widgets/RichText.h"
#include "ui/LayoutWidgets.h"
#include "ui/UIMessageTopFloatController.h"

namespace Quorin::MiniPopup {
namespace {

constexpr float kEdgeHeight = 4.0f;
constexpr float kFontSize = 30.0f;
constexpr host::Color kEdgeColor = host::Color::FromBytes(214, 170, 80);

// Starts hidden and covering the strip; the caller may narrow the layout afterwards.
host::Node& AddStripPart(host::Node& strip, const char* name) {
    host::Node& part = strip.CreateChild(name);
    part.Layout().FillParent();
    part.SetActive(false);
    return part;
}

}  // namespace

std::unique_ptr<host::Node> TopNoticeLayout::Make() {
    auto root = std::make_unique<host::Node>("UIMessageTopFloat");
    root->Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    root->Layout().pivot = {0.5f, 1.0f};
    // Both offsets are measured from the top edge: -96 - 72 = -168 up to -96, a strip 72 high.
    root->Layout().SetOffsets({0.0f, -kTopInset - kStripHeight}, {0.0f, -kTopInset});

    host::Node& board = AddStripPart(*root, "Board");
    auto& panel = board.AddComponent<host::Image>();
    panel.SetSprite(std::string(art::ArtNames::kPanelDark));
    panel.SetSliced(true);
    host::Node& board2 = AddStripPart(*root, "Board2");
    // Replaces the full-size layout with a band 4 high along the bottom edge.
    board2.Layout().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    board2.Layout().SetOffsets({0.0f, 0.0f}, {0.0f, kEdgeHeight});
    board2.AddComponent<host::Image>().SetColor(kEdgeColor);

    // The line's left edge is its pivot, so its local x is where the notice begins.
    host::Node& line = root->CreateChild("Message");
    // Anchored to the strip's horizontal middle and stretched over its height, so local x = 0 is
    // the centre.
    line.Layout().SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    line.Layout().pivot = {0.0f, 0.5f};
    line.Layout().sizeDelta = {1.0f, 0.0f};
    auto& text = line.AddComponent<host::RichText>();
    text.SetFontSize(kFontSize);
    text.SetColor(LayoutWidgets::kInkOnDark);
    text.SetAlignment(host::TextAlignment::MiddleLeft);
    text.SetWrap(false);

    // Sits on the root, which is not hidden here, unlike the boards.
    auto& controller = root->AddComponent<UIMessageTopFloatController>();
    controller.SetMessageText(&text);
    controller.SetBoards(&board, &board2);
    return root;
}

}  // namespace Quorin::MiniPopup
