#include "app/game/ScriptedPlayer.h"

#include <string>

#include "board/SquareName.h"
#include "engine/Engine.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/RepetitionBan.h"

namespace game {

ScriptedPlayer::ScriptedPlayer() : engine_(std::make_unique<ChineseChessAIAPI::Engine>()) {}

ScriptedPlayer::~ScriptedPlayer() = default;

std::optional<ScriptedPlayer::Move> ScriptedPlayer::ChooseMove(const ChineseChessRoomPopup& room) {
    engine_->setBoard(room.BoardFen(), static_cast<int>(room.Mode()));
    if (engine_->generateLegalMoves().empty()) return std::nullopt;
    const std::string banned =
        RepetitionBan::BannedMove(room.LastMoveLst(), room.IsChieuTuonging());
    const std::string move =
        ChineseChessAIAPI::Engine::moveToString(engine_->searchPosition(1, banned));
    return SquareName::ParseMove(move);
}

}  // namespace game
