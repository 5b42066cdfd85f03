#pragma once

#include <functional>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/Template.h"

namespace screens {

// A small panel offering the next puzzle: OK hides it and then calls OnNextLevel, which its
// owner sets.
class UIInroomNextLevelController : public host::Component {
  public:
    static constexpr std::string_view kName = "UIInroomNextLevelController";
    static constexpr host::Vector2 kPanelSize{600.0f, 400.0f};

    std::function<void()> OnNextLevel;

    // The panel, built hidden: a dimmed cover of the screen holding "Panel" with its message
    // "Message" and "OkButton".
    static host::Template Make();

    void Show();
    void Hide();
    void PressOk();
};

}  // namespace screens
