#pragma once

#include <functional>
#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace screens {

// The game room's small menu: new Classic game, new Hide game, quit, and cancel. It covers the
// screen with a dimmer that keeps taps from the board while it is open; Show opens it and each
// press closes it. A new game leaves every screen for the game screen in that mode, as the main
// menu does.
class MenuPanel : public host::Component {
  public:
    // Node names below the panel, for finding the buttons: "Panel/ClassicButton".
    static constexpr std::string_view kName = "MenuPanel";
    static constexpr std::string_view kPanel = "Panel";
    static constexpr std::string_view kClassicButton = "ClassicButton";
    static constexpr std::string_view kHideButton = "HideButton";
    static constexpr std::string_view kQuitButton = "QuitButton";
    static constexpr std::string_view kCancelButton = "CancelButton";

    // `quit` ends the program; may be empty.
    explicit MenuPanel(std::function<void()> quit) : quit_(std::move(quit)) {}

    // Builds a closed panel named "MenuPanel" covering `parent`, its buttons bound.
    static MenuPanel& Build(host::Node& parent, std::function<void()> quit);

    void Show();
    void PressCancel();
    void PressNewGameClassic();
    void PressNewGameHide();
    void PressQuit();

  private:
    void Close();

    std::function<void()> quit_;
};

}  // namespace screens
