#include "ui/LayoutWidgets.h"

#include <utility>

namespace Quorin::MiniPopup {

std::unique_ptr<host::Node> LayoutWidgets::ModalRoot(std::string name) {
    auto root = std::make_unique<host::Node>(std::move(name));
    root->Layout().FillParent();
    auto& dim = root->AddComponent<host::Image>();
    dim.SetColor(kDim);
    dim.SetRaycastTarget(true);
    return root;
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
