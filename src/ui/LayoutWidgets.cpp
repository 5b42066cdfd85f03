/*
 * Builds pieces of a node tree: each Add helper creates a child under the node it is given, sets
 * its rectangle, adds the components and returns a reference into that tree. Such a reference is
 * good only while the tree lives. ModalRoot alone hands out ownership, since its node has no
 * parent yet.
 */
#include "ui/LayoutWidgets.h"

#include <utility>

#include "art/ArtNames.h"
#include "localization/LocalizationComponent.h"

namespace Quorin::MiniPopup {

std::unique_ptr<host::Node> LayoutWidgets::ModalRoot(std::string name) {
    auto root = std::make_unique<host::Node>(std::move(name));
    root->Layout().FillParent();
    auto& dim = root->AddComponent<host::Image>();
    dim.SetColor(kDim);
    dim.SetRaycastTarget(true);
    return root;
}

host::Node& LayoutWidgets::AddDialogPanel(host::Node& root, host::Vector2 size) {
    host::Image& panel = AddSliced(root, "Panel", art::ArtNames::kPanelLight, size);
    panel.SetRaycastTarget(true);
    return panel.GetNode();
}

host::Text& LayoutWidgets::AddDialogTitle(host::Node& panel, std::string_view textKey,
                                          float fontSize, float side, float top, float height) {
    auto& title = AddText<host::Text>(panel, "Title", fontSize, kInkOnLight);
    title.GetNode().Layout().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // The anchors span the top edge, so the offsets count from it: side 98, top 40 and height 96
    // give (98, -136) to (-98, -40).
    title.GetNode().Layout().SetOffsets({side, -top - height}, {-side, -top});
    title.SetBold(true);
    title.GetNode().AddComponent<MiniLocalization::LocalizationComponent>(std::string(textKey));
    return title;
}

host::Button& LayoutWidgets::AddCloseButton(host::Node& panel) {
    host::Button& close = AddButton<host::Text>(panel, "CloseButton", art::ArtNames::kButtonRed,
                                                {kCloseSize, kCloseSize}, "X");
    host::RectLayout& layout = close.GetNode().Layout();
    layout.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    layout.pivot = {1.0f, 1.0f};
    layout.anchoredPosition = {-kCloseInset, -kCloseInset};
    // Child 0 is the caption AddButton made; clearing its margins gives the "X" the whole 72 by 72
    // square.
    close.GetNode().Child(0).Layout().SetOffsets({}, {});
    return close;
}

host::Image& LayoutWidgets::AddSliced(host::Node& parent, std::string name, std::string_view sprite,
                                      host::Vector2 size) {
    host::Node& node = parent.CreateChild(std::move(name));
    node.Layout().sizeDelta = size;
    auto& image = node.AddComponent<host::Image>();
    image.SetSprite(std::string(sprite));
    image.SetSliced(true);
    return image;
}

}  // namespace Quorin::MiniPopup
