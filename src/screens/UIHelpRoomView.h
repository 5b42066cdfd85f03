#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Chess.h"
#include "board/CustomVector2.h"
#include "config/ConfigGame.h"
#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/RoutineHandle.h"
#include "host/scene/Template.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "room/PiecePalette.h"
#include "screens/UIInroomSetting1Controller.h"
#include "ui/core/UIViewBase.h"
#include "ui/core/ViewArgument.h"

namespace room {

class ChineseChessRoomPopup;

}  // namespace room

namespace screens {

// The help room of the hard puzzles: the solution of one puzzle stepped move by move on the
// room's non-interactive board, with next, previous and restart, the hard panel to pick
// another puzzle, and the play button that opens the puzzle in the game screen. Reaching the
// last step plays the win sound and, 2.5 s later while the room is still shown, offers the
// next puzzle. A solution move that cannot be played (unreadable, naming an empty square or a
// piece of the side not to move, or breaking the rules) ends the playable line before it: the
// board never shows it and next stays disabled there. Every press is reported with the view's
// id as the event name. The back key is ignored.
class UIHelpRoomView : public Quorin::MiniPopup::Core::UIViewBase, public room::PiecePalette {
  public:
    static constexpr float kOfferSeconds = 2.5f;

    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    // The scene parts the view drives, made by its layout.
    struct Parts {
        // Where the board is built when the view joins its scene.
        host::Node* roomParent = nullptr;
        host::Text* levelTxt = nullptr;
        host::Text* helpTxt = nullptr;
        host::Image* helpImg = nullptr;
        host::Button* nextBtn = nullptr;
        host::Button* previousBtn = nullptr;
        // Where the board's play button is moved to, in the board's space.
        host::Vector2 playPosition{};
        host::Vector2 playSize{};
    };

    // The help button's pictures; the first is shown.
    static const std::array<std::string_view, 2> helpSprs;

    explicit UIHelpRoomView(EventLog logCustom = {});
    ~UIHelpRoomView() override;

    // Named "UIHelpRoomView": the view with its layout (HelpRoomLayout).
    static host::Template Make(EventLog logCustom = {});

    void SetParts(Parts parts) { parts_ = parts; }

    // One int: the id of the puzzle to show.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomHide() override;
    // The back key does nothing here.
    void OnCustomForceClose() override {}

    // Shows puzzle `fenId` from its start position.
    void OnUpdateFenId(int fenId);
    // Shows the position after `id` solution moves, the last of them animated.
    void Reload(int id);

    void PressNext();
    void PressPrevious();
    void PressReload();
    void PressLevel();
    void PressSetting();
    void PressHelp();
    void PressPlay();
    void PressLeaveRoom();
    void LeaveRoom();
    // The hard panel's confirmed change.
    void OnUpdateInroomSetting1(int colorId, int levelId);

    // PiecePalette: the side drawn in red is the stored colour choice; the colour set is the
    // player's settings'.
    int TempColor() const override;

    // --- State, for tests ---------------------------------------------------------------------
    room::ChineseChessRoomPopup* Room() const { return chineseChessRoomPopup.Get(); }
    UIInroomSetting1Controller* Setting1() const { return uiInroomSetting1Controller.Get(); }
    const Config::ConfigGame::ChessHardItemPtr& ChessHardItem() const { return chessHardItem; }
    const std::vector<std::string>& Moves() const { return moves; }
    int CurrentId() const { return currentId; }
    // The number of leading solution moves that can be played.
    int PlayableCount() const { return playableCount_; }
    const Parts& GetParts() const { return parts_; }

  protected:
    void OnCustomAwake() override;
    // The level text follows the chosen language while the view is shown.
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The pieces of the start position after `count` solution moves (count at most the
    // playable ones), with the pieces taken on the way.
    struct Position {
        std::vector<std::unique_ptr<board::Chess>> onBoard;
        std::vector<std::unique_ptr<board::Chess>> taken;
    };
    Position Replay(int count) const;
    // Counts the leading moves that are readable and legal for the side to move.
    int CountPlayable() const;
    void RefreshStepButtons();
    void ShowLevelTitle();
    void ArrangeOffer();
    void OfferNextPuzzle();
    // Opens the game screen on the stored puzzle, to be played.
    void PlayStoredPuzzle();
    void StopOffer();
    void Subscribe();
    void Unsubscribe();
    void Log(std::string_view content) const;

    host::Weak<room::ChineseChessRoomPopup> chineseChessRoomPopup;
    Config::ConfigGame::ChessHardItemPtr chessHardItem;
    std::vector<std::string> moves;
    int currentId = 0;
    host::Weak<UIInroomSetting1Controller> uiInroomSetting1Controller;

    EventLog logCustom_;
    Parts parts_;
    int playableCount_ = 0;
    int levelNumber_ = 0;
    bool hasLevel_ = false;
    host::HandlerId setting1Handler_{};
    host::HandlerId textHandler_{};
    host::RoutineHandle offer_;
};

}  // namespace screens
