#include "app/game/ScriptedPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/SquareName.h"
#include "engine/Engine.h"
#include "room/ChineseChessRoomPopup.h"

namespace app::game {

ScriptedPlayer::ScriptedPlayer() : engine_(std::make_unique<ChineseChessAIAPI::Engine>()) {}

ScriptedPlayer::~ScriptedPlayer() = default;

std::optional<ScriptedPlayer::Move> ScriptedPlayer::ChooseMove(
    const room::ChineseChessRoomPopup& room) {
    engine_->setBoard(room.BoardFen(), static_cast<int>(room.Mode()));
    if (engine_->generateLegalMoves().empty()) return std::nullopt;
    // The repetition rules may forbid a few moves; the search bans one, and an answer that is
    // still forbidden gives way to the first legal move that is not.
    const std::vector<std::string> forbidden = room.ForbiddenMoves();
    const auto allowed = [&forbidden](const std::string& move) {
        return std::find(forbidden.begin(), forbidden.end(), move) == forbidden.end();
    };
    std::string move = ChineseChessAIAPI::Engine::moveToString(
        engine_->searchPosition(1, forbidden.empty() ? std::string() : forbidden.front()));
    if (!allowed(move)) {
        for (const MoveStackItem& item : engine_->generateLegalMoves()) {
            const std::string candidate = ChineseChessAIAPI::Engine::moveToString(item.move);
            if (allowed(candidate)) {
                move = candidate;
                break;
            }
        }
    }
    return board::SquareName::ParseMove(move);
}

}  // namespace app::game
