// The bot's turn of the room: the overlay, the position text, the banned move, the remote
// engine service for the online levels, the built-in engine on a worker thread otherwise (and
// whenever the service gives no usable move), and the answer played through Fight.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>

#include "base/xDebug.h"
#include "board/SquareName.h"
#include "config/GameManager.h"
#include "engine/EngineCode.h"
#include "host/net/Http.h"
#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "localization/LocalizationConstanceId.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/InroomHost.h"
#include "room/RemoteEngineClient.h"

namespace room {

using localization::LocalizationConstanceId;
using Quorin::xDebug;

namespace {

bool Contains(const std::vector<std::string>& moves, const std::string& move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

}  // namespace

void ChineseChessRoomPopup::BotCheckFight() {
    if (!interatable) return;
    StopRoutine(botCheckFightHandle_);
    botSearch_.Abandon();
    if (remote_) remote_->Cancel();
    botCheckFightHandle_ = StartRoutine(IEBotCheckFight());
}

void ChineseChessRoomPopup::StopBotTurn() {
    StopRoutine(botCheckFightHandle_);
    botCheckFightHandle_ = {};
    botSearch_.Abandon();
    if (remote_) remote_->Cancel();
    if (auto* overlay = scene_.uiLoadingController.Get()) overlay->Hide();
}

bool ChineseChessRoomPopup::IsBotTurnRunning() const {
    return IsRoutineRunning(botCheckFightHandle_);
}

// The overlay guards the board and shows its thinking plate in the band of the bot's side.
void ChineseChessRoomPopup::ShowThinking() {
    auto* overlay = scene_.uiLoadingController.Get();
    if (overlay == nullptr) return;
    host::Node* plate = overlay->Board();
    const host::Node* band = BandOf(game_.BotTeam().value_or(game_.CurrentTeam()));
    if (plate != nullptr && plate->Parent() != nullptr && band != nullptr) {
        const float y = plate->Parent()->WorldToLocal(band->WorldPosition()).y;
        plate->SetLocalPosition({plate->LocalPosition().x, y});
    }
    overlay->Show();
}

void ChineseChessRoomPopup::NoticeBuiltInLevel() {
    if (builtInNoticeShown_) return;
    builtInNoticeShown_ = true;
    ShowBanner(LocalizationConstanceId::offline_level_title);
}

host::Routine ChineseChessRoomPopup::IEBotCheckFight() {
    ShowThinking();
    co_await host::WaitSeconds(kBotStartSeconds);

    const std::string fen = BoardFen();
    // Moves that would repeat a perpetual check or chase a third time: the built-in engine
    // leaves them all out; the engine service takes one ban, the first.
    const std::vector<std::string> forbidden = ForbiddenMoves();
    const std::string banMove = forbidden.empty() ? std::string() : forbidden.front();
    std::string bestMove;

    const bool online = botTurnOptions_.networkReachable ? botTurnOptions_.networkReachable()
                                                         : host::Http::IsReachable();
    const int botLv = game_.BotLv();
    const bool onlineLevel =
        botLv >= EngineCode::LEVEL_COUNT && game_.Mode() == board::ChineseChessMode::Classic;
    if (onlineLevel && online && GameManager::IsExists()) {
        const std::string url = AskRemoteEngine(fen, banMove);
        if (!url.empty()) {
            co_await host::WaitUntil([this] { return remote_->Poll(); });
            bestMove = remote_->Move();
            if (!bestMove.empty() &&
                (Contains(forbidden, bestMove) || !game_.IsLegalMove(bestMove))) {
                xDebug::LogError("the engine service at " + url + " answered \"" + bestMove +
                                 "\", which is not a move the bot may play here: the built-in "
                                 "engine answers instead");
                bestMove.clear();
            }
        }
    }

    if (bestMove.empty()) {
        // The player chose the online level: say that the built-in engine plays instead.
        if (onlineLevel) NoticeBuiltInLevel();
        // One search that leaves out every forbidden move.
        botSearch_.Start(GetScene().Tasks(), fen, static_cast<int>(game_.Mode()), botLv, forbidden);
        co_await host::WaitUntil([this] { return botSearch_.Poll(); });
        const std::string answer = botSearch_.Move();
        if (!botSearch_.Error().empty()) {
            xDebug::LogError("the bot's search of \"" + fen + "\" failed: " + botSearch_.Error());
        } else if (answer != board::SquareName::NoMove &&
                   (Contains(forbidden, answer) || !game_.IsLegalMove(answer))) {
            xDebug::LogError("the bot's search of \"" + fen + "\" answered \"" + answer +
                             "\", which is not a move the bot may play there");
        } else if (answer != board::SquareName::NoMove) {
            bestMove = answer;
        }
    }
    if (bestMove.empty()) {
        bestMove = game_.FirstAllowedMove();
        if (!bestMove.empty())
            xDebug::LogWarning("the bot had no move from its engine in \"" + fen + "\": it plays " +
                               bestMove + ", its first legal move");
    }

    if (bestMove.empty()) {
        // No legal move: the bot's side has lost.
        gameOver_ = true;
        if (uiInroomView_ != nullptr)
            uiInroomView_->SetChieuHet(true, game_.CurrentTeam() == board::Team::Black, true);
    } else if (GetNode().ActiveInHierarchy()) {
        PlayBotMove(bestMove);
    }
    if (auto* overlay = scene_.uiLoadingController.Get()) overlay->Hide();
}

std::string ChineseChessRoomPopup::AskRemoteEngine(const std::string& fen,
                                                   const std::string& banMove) {
    std::string base;
    try {
        base = GameManager::Instance()->ConfigGame().GameConnectionParameter().HTTPS_URL();
    } catch (const std::exception& error) {
        xDebug::LogError(std::string("the engine service has no address: ") + error.what());
        return {};
    }
    if (!remote_) remote_ = std::make_unique<RemoteEngineClient>(botTurnOptions_.http);
    remote_->Send(base, fen, banMove);
    return base + "/engine";
}

void ChineseChessRoomPopup::PlayBotMove(const std::string& move) {
    const auto [source, target] = *board::SquareName::ParseMove(move);
    const game::MoveReport report = game_.Apply(source, target, game::MoveBy::Bot);
    if (report.Played()) ShowMove(report);
}

}  // namespace room
