#pragma once

#include <string_view>

namespace Quorin::MiniPopup {

// Ids of the full screens; each id is the name of its template and of its instance.
struct UIViewConstanceId {
    // Main menu; no arguments.
    static constexpr std::string_view UIMainScreenView = "UIMainScreenView";
    // Game screen; one int: the mode (0 Classic, 1 Hide, 2 Hard).
    static constexpr std::string_view UIInroomView = "UIInroomView";
    // Hard-puzzle help room; one int: the hard level.
    static constexpr std::string_view UIHelpRoomView = "UIHelpRoomView";
};

}  // namespace Quorin::MiniPopup
