#pragma once

#include <string_view>
#include <vector>

#include "config/ConfigGame.h"
#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/RoutineHandle.h"
#include "host/scene/Template.h"
#include "host/widgets/ScrollListDataSource.h"

class GameManager;

namespace host {
class Image;
class ScrollList;
}  // namespace host

namespace screens {

class UIInroomSetting0ItemController;

// The in-room settings panel of hard puzzles: the player's side and the list of all hard
// puzzles, sorted by number, of which one is chosen. It only collects a choice: OK hides it
// and, when the side or the puzzle differs from those it was opened with, raises
// OnUpdateInroomSetting; the owner stores the values and restarts its game. While shown it
// follows rebuilds of the configuration's puzzle list and keeps the chosen puzzle.
//
// The owner wires it like this:
//   panel.OnUpdateInroomSetting.Add([](int colorId, int levelId) { ... });
//   panel.Show(COLOR(), LEVEL_HARD());
class UIInroomSetting1Controller : public host::Component, public host::ScrollListDataSource {
  public:
    static constexpr std::string_view kName = "UIInroomSetting1Controller";
    static constexpr host::Vector2 kPanelSize{640.0f, 912.0f};
    static constexpr float kCellSpacing = 12.0f;
    // The whole cells the list shows at rest.
    static constexpr int kVisibleCells = 4;
    // How long after a rebuild the list moves the chosen puzzle to its top.
    static constexpr float kJumpDelay = 0.2f;

    // Raised by a confirmed change with (colorId, levelId): colorId 0 Red, 1 Black; levelId the
    // chosen puzzle's Id.
    host::HandlerList<int, int> OnUpdateInroomSetting;

    // The panel, built hidden: a dimmed cover of the screen holding "Panel" with
    // "ColorButton" (its king picture "ColorImg"), the list "Scroller" (kVisibleCells whole cells
    // in view at rest) and "OkButton".
    static host::Template Make();

    void Show(int color, int level);
    void Hide();
    // Takes the configuration's puzzles again, sorted by Id, and redraws the list.
    void OnUpdateChessHardItemLst();
    void PressUIInroomSetting0ItemController(UIInroomSetting0ItemController* item);
    void PressColor();
    void PressOk();

    int NumberOfCells(host::ScrollList& list) override;
    float CellSize(host::ScrollList& list, int dataIndex) override;
    host::Node* CellNode(host::ScrollList& list, int dataIndex, int cellIndex) override;

    int ColorId() const { return colorId; }
    int LevelId() const { return levelId; }
    const std::vector<Config::ConfigGame::ChessHardItemPtr>& ChessHardItems() const {
        return chessHardItems;
    }
    UIInroomSetting0ItemController* CurrentSelect() const { return currentSelect.Get(); }
    host::ScrollList* Scroller() const { return scroller.Get(); }

    void SetWidgets(host::ScrollList* list, host::Image* color, host::Template cell);

  protected:
    void Awake() override;
    // Lets a list at rest settle on a cell's edge, so that no part of a cell shows.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void RefreshColor();
    // The data index of the chosen puzzle, or -1 without puzzles.
    int SelectedIndex() const;
    void DropCellItems();

    host::Weak<host::ScrollList> scroller;
    host::Template cellItem;
    std::vector<Config::ConfigGame::ChessHardItemPtr> chessHardItems;
    host::Weak<host::Image> colorImg;
    int tempColorId = 0;
    int tempLevelId = 0;
    int colorId = 0;
    int levelId = 0;
    host::Weak<UIInroomSetting0ItemController> currentSelect;
    host::Weak<GameManager> subscribedTo;
    host::HandlerId subscription = 0;
    host::RoutineHandle jump;
};

}  // namespace screens
