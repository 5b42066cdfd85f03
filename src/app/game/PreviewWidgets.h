#pragma once

#include <string>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "host/widgets/Button.h"
#include "host/widgets/RichText.h"

namespace app::game {

// Builders of the few widgets the preview shows, made of the art library's pictures.
class PreviewWidgets {
  public:
    // A sliced banner picture of `size` with one centred line of rich text over it.
    static host::Node& AddBanner(host::Node& parent, std::string name, std::string_view sprite,
                                 host::Vector2 size, std::string markup);
    // A tappable sliced button with a centred caption.
    static host::Button& AddButton(host::Node& parent, std::string name, std::string_view sprite,
                                   host::Vector2 size, std::string caption);
    // A light panel with a title on top and an "OK" button (child "OkButton") at the bottom.
    static host::Node& AddPopup(host::Node& parent, std::string name, host::Vector2 size,
                                std::string titleMarkup);
    // A rich text filling its parent, centred, in white.
    static host::RichText& AddCaption(host::Node& parent, std::string markup, float fontSize);
};

}  // namespace app::game
