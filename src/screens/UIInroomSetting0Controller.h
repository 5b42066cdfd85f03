#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Template.h"

namespace host {
class DropDown;
class Image;
class Text;
}  // namespace host

namespace screens {

// The in-room settings panel of Classic and Hide games: the player's side, who moves first and
// the bot level. It only collects a choice: OK hides it and, when any value differs from those
// it was opened with, raises OnUpdateInroomSetting; the owner stores the values and restarts its
// game. Hiding it any other way drops the edits, and the next Show starts from the owner's
// values again.
//
// The owner wires it like this:
//   panel.OnUpdateInroomSetting.Add([](int colorId, int firstId, int levelId) { ... });
//   panel.Show(COLOR(), FIRST_CLASSIC() or FIRST_HIDE(), LEVEL());
class UIInroomSetting0Controller : public host::Component {
  public:
    static constexpr std::string_view kName = "UIInroomSetting0Controller";
    static constexpr host::Vector2 kPanelSize{640.0f, 800.0f};
    // The drop-down offers the built-in levels, then the online levels the engine service plays
    // (the room asks the service from the first level past the built-in ones).
    // kBuiltInLevelCount is EngineCode::LEVEL_COUNT (checked where the panel is built).
    static constexpr int kBuiltInLevelCount = 8;
    static constexpr int kOnlineLevelCount = 1;
    static constexpr int kLevelCount = kBuiltInLevelCount + kOnlineLevelCount;
    static constexpr bool IsOnlineLevel(int level) { return level >= kBuiltInLevelCount; }

    // Raised by a confirmed change with (colorId, firstId, levelId): colorId 0 Red, 1 Black;
    // firstId 0 the player moves first, 1 the bot; levelId the bot level index.
    host::HandlerList<int, int, int> OnUpdateInroomSetting;

    // The panel, built hidden: a dimmed cover of the screen holding "Panel" with the buttons
    // "ColorButton" (its king picture "ColorImg"), "FirstButton", "LevelDropDown" (one option per
    // bot level, the online ones marked so), "OnlineNote" (shown while an online level is chosen
    // and the room cannot ask the service for it, in a game it does not serve or with no network:
    // that level then plays as the strongest built-in one) and
    // "OkButton".
    static host::Template Make();

    // The text of `key` with "$level" replaced by `number`, written with digit grouping.
    static std::string LevelText(std::string_view key, int number);
    // The picture of the king of side `colorId` (0 Red; 1 Black in the chosen colour set);
    // empty without the game's configuration.
    static std::string SideSprite(int colorId);

    void Show(int color, int first, int level);
    void Hide();
    // The drop-down's choice became the level.
    void OnUpdateLevel();
    void PressFirst();
    void PressColor();
    void PressOk();

    int ColorId() const { return colorId; }
    int FirstId() const { return firstId; }
    int LevelId() const { return levelId; }

    void SetWidgets(host::DropDown* dropDown, host::Text* first, host::Image* color);
    void SetOnlineNote(host::Text* note);
    // Whether the room asks the engine service in the game the panel is set for (Classic only;
    // true until set). Where it does not, an online level says it plays as the strongest
    // built-in one.
    void SetOnlineLevelsServed(bool served);
    // How the panel learns whether the network is reachable (the device's query by default).
    void SetNetworkCheck(std::function<bool()> reachable);
    // The text the online note shows now; empty while it is hidden.
    std::string OnlineNoteText() const;

  private:
    void Redraw();
    void RefreshFirst();
    void RefreshColor();
    void RefreshOnlineNote();

    host::Weak<host::DropDown> levelDropDown;
    host::Weak<host::Text> firstTxt;
    host::Weak<host::Image> colorImg;
    host::Weak<host::Text> onlineNote;
    std::function<bool()> networkReachable;
    bool onlineLevelsServed = true;
    int tempColorId = 0;
    int tempFirstId = 0;
    int tempLevelId = 0;
    int colorId = 0;
    int firstId = 0;
    int levelId = 0;
};

}  // namespace screens
