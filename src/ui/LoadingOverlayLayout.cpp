/*
 * Builds the overlay tree in code, once for both variants: Build takes the controller and text
 * types as template arguments, and Plain and Rich only choose the pair. The pieces are made first,
 * then the controller on the root is given pointers to them. Those pointers stay inside the tree
 * that the returned root owns.
 */
#include "ui/LoadingOverlayLayout.h"

#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "ui/LayoutWidgets.h"
#include "ui/LoadingAnimation.h"
#include "ui/RichUILoadingController.h"
#include "ui/UILoadingController.h"

namespace Quorin::MiniPopup {
namespace {

using art::ArtNames;

// Heights count from the panel's centre: the icon covers 0 to 120, the dots -76 to -4 and the
// message box -158 to -62, all within the panel's half height of 170.
constexpr float kIconSize = 120.0f;
constexpr float kIconY = 60.0f;
constexpr float kDotSize = 72.0f;
constexpr float kDotSpacing = 56.0f;
constexpr float kDotsY = -40.0f;
constexpr host::Vector2 kMessageSize{400.0f, 96.0f};
constexpr float kMessageY = -110.0f;
constexpr float kMessageFontSize = 28.0f;

void AddDots(host::Node& panel) {
    host::Node& row = panel.CreateChild("Dots");
    row.Layout().sizeDelta = {kDotSpacing * LoadingOverlayLayout::kDotCount, kDotSize};
    row.SetLocalPosition({0.0f, kDotsY});
    std::vector<host::Node*> dots;
    for (int i = 0; i < LoadingOverlayLayout::kDotCount; ++i) {
        host::Image& dot = LayoutWidgets::AddSliced(row, "Dot" + std::to_string(i),
                                                    ArtNames::kDestination, {kDotSize, kDotSize});
        // AddSliced turns slicing on; the dot is a whole picture, so it is turned off again.
        dot.SetSliced(false);
        // Centres the row on 0: three dots get offsets -1, 0 and 1, so they sit at x = -56, 0 and
        // 56.
        const float offset = (static_cast<float>(i) - (LoadingOverlayLayout::kDotCount - 1) * 0.5f);
        dot.GetNode().SetLocalPosition({offset * kDotSpacing, 0.0f});
        dots.push_back(&dot.GetNode());
    }
    row.AddComponent<LoadingAnimation>().SetDots(dots);
}

template <class Controller, class TextType>
std::unique_ptr<host::Node> Build() {
    std::unique_ptr<host::Node> root = LayoutWidgets::ModalRoot("UILoading");
    host::Image& board = LayoutWidgets::AddSliced(*root, "Board", ArtNames::kPanelDark,
                                                  LoadingOverlayLayout::kPanelSize);
    host::Node& panel = board.GetNode();
    host::Image& icon =
        LayoutWidgets::AddSliced(panel, "Icon", ArtNames::kPieceHidden, {kIconSize, kIconSize});
    icon.SetSliced(false);
    icon.SetPreserveAspect(true);
    icon.GetNode().SetLocalPosition({0.0f, kIconY});
    AddDots(panel);
    // AddText fills its parent, so this plain node is what gives the message its 400 by 96 box.
    host::Node& line = panel.CreateChild("Message");
    line.Layout().sizeDelta = kMessageSize;
    line.SetLocalPosition({0.0f, kMessageY});
    auto& message =
        LayoutWidgets::AddText<TextType>(line, "Text", kMessageFontSize, LayoutWidgets::kInkOnDark);

    auto& controller = root->AddComponent<Controller>();
    controller.SetBoard(&panel);
    controller.SetLoadingIcon(&icon.GetNode());
    controller.SetLoadingText(&message);
    // Hidden only after the controller has all its parts, so it is complete when first shown.
    root->SetActive(false);
    return root;
}

}  // namespace

std::unique_ptr<host::Node> LoadingOverlayLayout::Plain() {
    return Build<UILoadingController, host::Text>();
}

std::unique_ptr<host::Node> LoadingOverlayLayout::Rich() {
    return Build<RichUILoadingController, host::RichText>();
}

}  // namespace Quorin::MiniPopup
