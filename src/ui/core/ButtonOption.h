#pragma once

#include <functional>
#include <string>

#include "host/core/Color.h"

namespace Quorin::MiniPopup::Core {

// One button of a message box: what it runs, its caption and its colours.
struct ButtonOption {
    static constexpr host::Color defaultColorNameButton =
        host::Color::FromBytes(117, 109, 124, 255);
    static constexpr host::Color defaultColorButton = host::Color::White();

    std::function<void()> ButtonOnClick;
    std::string ButtonName;
    host::Color ButtonNameColor = defaultColorNameButton;
    host::Color ButtonBackgroundColor = defaultColorButton;
};

}  // namespace Quorin::MiniPopup::Core
