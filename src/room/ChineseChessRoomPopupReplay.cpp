// Taking moves back and restoring a game: both start the game again from what NewGame was
// given and let the game play the kept moves at once, so the captured rows, the last-move
// markers, the check state and the repetition history are those of the game itself; the
// views catch up once, at the end.
#include <string>
#include <vector>

#include "base/xDebug.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/InroomHost.h"

namespace room {

using Quorin::xDebug;

bool ChineseChessRoomPopup::Replay(const game::GameStart& start,
                                   const std::vector<std::string>& moves) {
    replaying_ = true;
    // No bot turn while the moves are played; it starts once they are.
    StartGame(start, game::GameStart::Make(start.pieces), game::GameStart::Make(start.dead));
    const std::size_t played = game_.PlayMoves(moves);
    const bool complete = played == moves.size();
    if (!complete) {
        xDebug::LogError("the move " + moves[played] +
                         " of the replayed game cannot be played after " +
                         std::to_string(Record().Size()) + " moves: the replay stops there");
    }
    // The repetition rules judge the last position, still without a report.
    const bool endedByRules = EndByRepetitionRules(game_.Judge());
    replaying_ = false;
    gameOver_ = ReDraw() || endedByRules;
    ReDrawChessEat();
    if (interatable && uiInroomView_ != nullptr)
        uiInroomView_->SetMoveCount(static_cast<int>(Record().Size()));
    if (game_.IsBotToMove() && !gameOver_) BotCheckFight();
    return complete;
}

bool ChineseChessRoomPopup::CanUndo() const {
    // An ended game too: taking back the move that ended it lets play go on.
    return interatable && game_.BotTeam() && !moving_ && game_.CanTakeBack();
}

bool ChineseChessRoomPopup::Undo() {
    if (!CanUndo()) return false;
    const std::vector<std::string> moves = game_.MovesAfterTakingBack();
    const game::GameStart start = game_.StartOfGame();
    // While the bot still thinks, only the player's move is taken back.
    StopBotTurn();
    Replay(start, moves);
    Deselect();
    return true;
}

}  // namespace room
