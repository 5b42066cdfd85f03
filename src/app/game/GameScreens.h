#pragma once

#include <functional>
#include <string>

#include "app/game/FirstScene.h"
#include "host/device/ClipboardWriter.h"
#include "host/device/UrlOpener.h"

namespace app::game {

// The game's screens and popups beside the splash and the standard dialogs: the main menu, the
// game screen, the settings, the two choice popups and the other games, with what they need of
// the desktop.
class GameScreens {
  public:
    struct Desktop {
        // Ends the program (the main menu's back key).
        std::function<void()> quit;
        // Share puts its text here; the store review and the other games open their links here.
        host::ClipboardWriter clipboard;
        host::UrlOpener openUrl;
        // The move list panel pastes positions from here; empty: pasting fails with a message.
        std::function<std::string()> clipboardText{};
    };

    static void AddTo(FirstSceneSetup& setup, Desktop desktop);
};

}  // namespace app::game
