// Taking moves back and restoring a game: both start the game again from what NewGame was
// given and play the kept moves on it at once, so the captured rows, the last-move markers,
// the check state and the repetition history are those of the game itself.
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
    // No bot turn while the moves are played; it starts once they are.
    StartGame(start, GameStart::Make(start.pieces), GameStart::Make(start.dead));
    bool complete = true;
    for (const std::string& move : moves) {
        if (gameOver_ || !ReplayMove(move)) {
            xDebug::LogError("the move " + move + " of the replayed game cannot be played after " +
                             std::to_string(Record().Size()) + " moves: the replay stops there");
            complete = false;
            break;
        }
    }
    // The repetition rules judge the last position, still without a report.
    const bool endedByRules = !gameOver_ && EndByRepetitionRules(game_.Judge());
    replaying_ = false;
    // The views catch up once, at the end.
    gameOver_ = ReDraw() || endedByRules;
    ReDrawChessEat();
    if (interatable && uiInroomView_ != nullptr)
        uiInroomView_->SetMoveCount(static_cast<int>(Record().Size()));
    if (game_.IsBotToMove() && !gameOver_) BotCheckFight();
    return complete;
}

bool ChineseChessRoomPopup::ReplayMove(const std::string& move) {
    const auto squares = SquareName::ParseMove(move);
    if (!squares) return false;
    const auto [source, target] = *squares;
    if (!game_.IsLegalMove(move)) return false;
    // As the move was made, by the player or by the bot.
    const FightResult played =
        game_.PlayMove(source, target, game_.IsBotToMove() ? MoveBy::Bot : MoveBy::Player);
    if (!played.Played()) return false;
    SlideMove(*played.mover, target, played.captured, std::nullopt);
    return true;
}

bool ChineseChessRoomPopup::CanUndo() const {
    const GameStart& start = game_.StartOfGame();
    if (!interatable || !start.botTeam || moving_ || gameOver_) return false;
    const std::vector<std::string>& moves = Record().Moves();
    // The player's moves are those not of the bot's side.
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (MoverOf(start.teamFirst, i) != *start.botTeam) return true;
    return false;
}

bool ChineseChessRoomPopup::Undo() {
    if (!CanUndo()) return false;
    std::vector<std::string> moves = Record().Moves();
    const GameStart start = game_.StartOfGame();
    // Back to the player's last move: the bot's answer (if it came) and then that move.
    StopBotTurn();
    while (!moves.empty()) {
        const bool playerMove = MoverOf(start.teamFirst, moves.size() - 1) != *start.botTeam;
        moves.pop_back();
        if (playerMove) break;
    }
    Replay(start, moves);
    Deselect();
    return true;
}
