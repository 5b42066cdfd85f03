#pragma once

#include <string>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"
#include "room/BotSearch.h"

namespace room {

class ChineseChessRoomPopup;

// The player's hint: the built-in engine's move for the side to move at a chosen level,
// searched on a worker thread (the board's overlay covers it meanwhile), then shown as two
// rings on its source and target squares for a few seconds. It never plays the move; the rings
// go as soon as a move is made. Lives on the room's node.
class RoomHint : public host::Component {
  public:
    static constexpr float kShowSeconds = 3.0f;

    // The board it hints on; builds its two rings in the board's marker layer.
    void SetRoom(ChineseChessRoomPopup* room);

    // Starts a search for the player's move at `level` (clamped to the engine's levels). False
    // when it is not the player's turn, a move slides, the game is over or a hint is pending.
    bool Ask(int level);
    // Abandons a search and hides the rings.
    void Cancel();

    bool IsSearching() const { return searching_; }
    bool IsShown() const;
    // The last move shown, or empty.
    const std::string& Move() const { return move_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    host::Node* MakeRing(host::Node& parent, const char* name, host::Vector2 size);
    void Show(const std::string& move);
    void HideRings();

    ChineseChessRoomPopup* room_ = nullptr;
    host::Weak<host::Node> source_;
    host::Weak<host::Node> target_;
    BotSearch search_;
    bool searching_ = false;
    std::string move_;
    // The number of moves of the game when the hint was asked or shown.
    std::size_t movesAtAsk_ = 0;
    double shownUntil_ = 0.0;
};

}  // namespace room
