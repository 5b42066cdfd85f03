#pragma once

#include <functional>
#include <string_view>

#include "config/ChessHardItem.h"
#include "config/ConfigGame.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Template.h"
#include "ui/core/UICellViewItemController.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace screens {

// One hard puzzle in the hard-puzzle list: its number, the selection mark, and a mark when the
// puzzle has been solved. A press of the cell goes to OnPress, which the list sets.
class UIInroomSetting0ItemController
    : public UICellViewItemController<const Config::ChessHardItem> {
  public:
    static constexpr std::string_view kName = "UIInroomSetting0ItemController";
    // The cell's size; in the list it spans the list's width and keeps the height.
    static constexpr host::Vector2 kCellSize{560.0f, 96.0f};

    // The cell: a blue button, "Select" (the chosen look: gold, with a pointer), the centred
    // "LevelTxt" and "Solved" (a tick badge at the right end).
    static host::Template Make();

    std::function<void(UIInroomSetting0ItemController&)> OnPress;

    // Shows the puzzle and keeps it alive while shown, so that a rebuild of the configuration's
    // list never leaves the cell with a freed puzzle.
    void SetPuzzle(Config::ConfigGame::ChessHardItemPtr puzzle);

    void Select(bool isSelect);
    bool IsSelected() const;
    bool IsSolvedShown() const;
    void Press();

    void SetWidgets(host::Text* level, host::Image* select, host::Image* solved);

  protected:
    void OnChangeValue() override;

  private:
    host::Weak<host::Text> levelTxt;
    host::Weak<host::Image> selectImg;
    host::Weak<host::Image> solvedImg;
    Config::ConfigGame::ChessHardItemPtr puzzle_;
};

}  // namespace screens
