// Taking moves back and restoring a game: both start the game again from what NewGame was
// given and play the kept moves through Fight at once, so the captured rows, the last-move
// markers, the check state and the repetition history are those of the game itself.
#include <string>
#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "board/SquareName.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/InroomHost.h"

using Quorin::xDebug;

namespace {

Team Other(Team team) {
    return team == Team::Red ? Team::Black : Team::Red;
}

// The side that played the move at `index` of a game whose first move was `first`'s.
Team MoverOf(Team first, std::size_t index) {
    return index % 2 == 0 ? first : Other(first);
}

}  // namespace

bool ChineseChessRoomPopup::Replay(const GameStart& start, const std::vector<std::string>& moves) {
    replaying_ = true;
    // No bot while the moves are played; it joins once they are.
    NewGame(start.mode, GameStart::Make(start.pieces), GameStart::Make(start.dead), start.teamFirst,
            start.lastPosLst, start.isReverse, std::nullopt, start.botLv);
    start_ = start;
    botTeam_ = start.botTeam;
    bool complete = true;
    for (const std::string& move : moves) {
        if (gameOver_ || !ReplayMove(move)) {
            xDebug::LogError("the move " + move + " of the replayed game cannot be played after " +
                             std::to_string(record_.Size()) + " moves: the replay stops there");
            complete = false;
            break;
        }
    }
    // The repetition rules judge the last position, still without a report.
    const bool endedByRules = !gameOver_ && EndByRepetitionRules();
    replaying_ = false;
    // The views catch up once, at the end.
    gameOver_ = ReDraw() || endedByRules;
    ReDrawChessEat();
    if (interatable && uiInroomView_ != nullptr)
        uiInroomView_->SetMoveCount(static_cast<int>(record_.Size()));
    if (botTeam_ && *botTeam_ == currentTeam_ && !gameOver_) BotCheckFight();
    return complete;
}

bool ChineseChessRoomPopup::ReplayMove(const std::string& move) {
    const auto squares = SquareName::ParseMove(move);
    if (!squares) return false;
    const auto [source, target] = *squares;
    Chess* mover = position_.grid[source.Y][source.X];
    if (mover == nullptr || mover->team != currentTeam_ ||
        !mover->ValidatePointFight(&position_, target))
        return false;
    const bool byBot = botTeam_ && *botTeam_ == currentTeam_;
    const std::size_t before = record_.Size();
    // As the move was made, by the player or by the bot.
    FightMove(*mover, target, byBot);
    return record_.Size() == before + 1;
}

bool ChineseChessRoomPopup::CanUndo() const {
    if (!interatable || !botTeam_ || moving_ || gameOver_) return false;
    const std::vector<std::string>& moves = record_.Moves();
    // The player's moves are those not of the bot's side.
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (MoverOf(start_.teamFirst, i) != *botTeam_) return true;
    return false;
}

bool ChineseChessRoomPopup::Undo() {
    if (!CanUndo()) return false;
    std::vector<std::string> moves = record_.Moves();
    // Back to the player's last move: the bot's answer (if it came) and then that move.
    StopBotTurn();
    while (!moves.empty()) {
        const bool playerMove = MoverOf(start_.teamFirst, moves.size() - 1) != *botTeam_;
        moves.pop_back();
        if (playerMove) break;
    }
    const GameStart start = start_;
    Replay(start, moves);
    Deselect();
    return true;
}
