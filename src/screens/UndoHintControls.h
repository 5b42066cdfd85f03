#pragma once

#include <array>

#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/widgets/Text.h"

namespace room {

class ChineseChessRoomPopup;

class RoomHint;

}  // namespace room

namespace screens {

// The game screen's take-back and hint controls: the footer's two buttons, usable only when
// they would act; the hint level badge; and the undos and hints used in the game, shown below
// the result plates. A hint is searched at the stored hint level: strong (the default), the
// bot's level, or a level the player chose.
class UndoHintControls {
  public:
    // The strongest built-in level whose search answers within about a second (levels 1 to 6
    // take at most about a second on a desktop; levels 7 and 8 search for three and four).
    static constexpr int kStrongHintLevel = 5;

    struct Parts {
        host::Node* undoBtn = nullptr;
        host::Node* hintBtn = nullptr;
        host::Text* hintLevelTxt = nullptr;
        // Below each result plate: victory, defeat, draw.
        std::array<host::Text*, 3> countsTxts{};
    };

    void SetParts(const Parts& parts) { parts_ = parts; }
    // The board and its hint component; either may be null.
    void Attach(room::ChineseChessRoomPopup* room, room::RoomHint* hint);

    // Takes back the player's last move (and the bot's answer) with a tap sound, also the move
    // that ended a game; false when it does not act: no board, nothing to take back, or a move
    // slides.
    bool Undo();
    // Asks for a hint at HintLevel() with a tap sound; false when none is asked.
    bool Hint(bool ended);
    // Stores the next hint choice (strong, the bot's level, then 1 to 8, then strong again),
    // shows it on the badge, says in a banner what it means and plays the tap; gives the value
    // stored.
    int NextHintLevel();
    int HintLevel() const;
    // Withdraws a hint shown or searched.
    void CancelHint();

    // A new game: no undo or hint used; a kept game: those it had used.
    void SetCounts(int undos, int hints);
    int UndoCount() const { return undoCount_; }
    int HintCount() const { return hintCount_; }

    void ShowHintLevel();
    void ShowCounts();
    // Undo is usable whenever it would act, also after the end of a game; the hint only while
    // the game goes on and the player is to move.
    void RefreshButtons(bool ended);

  private:
    Parts parts_;
    host::Weak<room::ChineseChessRoomPopup> room_;
    host::Weak<room::RoomHint> hint_;
    int undoCount_ = 0;
    int hintCount_ = 0;
};

}  // namespace screens
