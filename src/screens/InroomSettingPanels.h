#pragma once

#include <functional>

#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomSetting1Controller.h"

namespace screens {

// The game screen's two settings panels: colour, who moves first and level for Classic and
// Hide, colour and puzzle for Hard. They open with the stored choices; while the screen is
// shown, a panel's OK with a change is handed to the screen, which stores it and restarts.
class InroomSettingPanels {
  public:
    using LevelChange = std::function<void(int colorId, int firstId, int levelId)>;
    using PuzzleChange = std::function<void(int colorId, int levelId)>;

    // Makes both panels over `parent` (over the board and the bars), closed.
    void Make(host::Node& parent);
    // Hands the panels' changes to these until Unsubscribe; a second call replaces them.
    void Subscribe(LevelChange onLevels, PuzzleChange onPuzzle);
    void Unsubscribe();
    void HideAll();
    // The Classic or Hide panel with the stored colour, who moves first (in Hide when `hide`,
    // else in Classic) and level; the engine service serves its online levels when
    // `onlineServed`.
    void OpenLevels(bool hide, bool onlineServed);
    // The Hard panel with the stored colour and puzzle.
    void OpenPuzzles();

    UIInroomSetting0Controller* Levels() const { return levels_.Get(); }
    UIInroomSetting1Controller* Puzzles() const { return puzzles_.Get(); }

  private:
    host::Weak<UIInroomSetting0Controller> levels_;
    host::Weak<UIInroomSetting1Controller> puzzles_;
    host::HandlerId levelsHandler_{};
    host::HandlerId puzzlesHandler_{};
};

}  // namespace screens
