/*
 * Plays whole games against the bot through the screens, pushing taps and keys into the scene's
 * input and running frames through the callback given at construction. PlayGame repeats one cycle:
 * SettleBoard lets the bot and the slides finish, then PlayerMove taps the scripted player's
 * choice, until the game is over or reaches kMaxPlies. It then leaves by the path that fits,
 * finished or unfinished, and expects the main menu. A step that fails ends the game early with
 * its reason in the result's problem text.
 */
#include "app/game/GamePilot.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/game/BoardTargets.h"
#include "app/game/ScriptedPlayer.h"
#include "board/Team.h"
#include "game/RepetitionRules.h"
#include "host/device/StoreReview.h"
#include "host/scene/Input.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "room/ChineseChessRoomPopup.h"
#include "screens/InroomLayout.h"
#include "screens/UIInroomView.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"
#include "ui/UIYesNoMessageBoxPopup.h"

namespace app::game {
namespace {

using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIViewConstanceId;

// Far above a bot's answer at any local level: a hang, never a measure of speed.
constexpr auto kBotHangGuard = std::chrono::seconds(120);
// Scene time for a screen to open or close, a popup to scale in, a slide to land.
constexpr float kScreenSeconds = 1.0f;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

GamePilot::GamePilot(host::Scene& scene, std::function<void(float)> frame)
    : scene_(scene), frame_(std::move(frame)) {}

const char* GamePilot::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Win:
            return "win";
        case Outcome::Lose:
            return "lose";
        case Outcome::Draw:
            return "draw";
        // Stuck leaves the switch for the shared return below, which also gives a value outside
        // the enumeration a name.
        case Outcome::Stuck:
            break;
    }
    return "stuck";
}

void GamePilot::Frames(int count) {
    for (int i = 0; i < count; ++i)
        frame_(kFrame);
}

// The half rounds to the nearest whole frame, so a quotient of 11.9999 from float division runs 12
// frames, not 11.
void GamePilot::Seconds(float seconds) {
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

// Tests before each frame, so a condition that already holds costs no frame, and once more after
// the last one, so a change made by that frame still counts. The limit is scene time, not wall
// time.
bool GamePilot::WaitFor(const std::function<bool()>& done, float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
        if (done()) return true;
        frame_(kFrame);
    }
    return done();
}

bool GamePilot::IsShown(std::string_view screen) const {
    const host::Node* node = scene_.Find("Screens/" + std::string(screen));
    return node != nullptr && node->ActiveInHierarchy();
}

// Refuses a null node or one hidden by itself or a parent, so callers can pass a lookup's result
// straight in. The frame after the push lets the scene take the tap; true means the tap was sent,
// not that anything reacted to it.
bool GamePilot::Tap(const host::Node* node) {
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    scene_.GetInput().PushTap(node->WorldRect().Center());
    Frames(1);
    return true;
}

bool GamePilot::TapIn(std::string_view screen, std::string_view name) {
    const host::Node* top = scene_.Find("Screens/" + std::string(screen));
    return top != nullptr && Tap(top->FindInDescendants(name));
}

void GamePilot::BackKey() {
    scene_.GetInput().PushKeyDown(host::kBackKeyCode);
    Frames(1);
}

namespace {

// Looks at the top of the popup stack only: a yes/no box beneath another popup gives null, as does
// an empty stack or a top popup of another type.
UIYesNoMessageBoxPopup* TopYesNoBox() {
    if (UIManager::Instance() == nullptr) return nullptr;
    const std::vector<Quorin::MiniPopup::Core::UIPopupBase*> stack =
        UIManager::Instance()->PopupStack();
    return stack.empty() ? nullptr : dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
}

}  // namespace

bool GamePilot::YesNoBoxOpen() const {
    const UIYesNoMessageBoxPopup* box = TopYesNoBox();
    return box != nullptr && box->GetNode().ActiveInHierarchy();
}

bool GamePilot::AnswerYesNo(bool yes) {
    UIYesNoMessageBoxPopup* box = TopYesNoBox();
    return box != nullptr && Tap(box->GetNode().FindInDescendants(yes ? "YesButton" : "NoButton"));
}

screens::UIInroomView* GamePilot::InroomView() {
    return UIManager::GetView<screens::UIInroomView>(UIViewConstanceId::UIInroomView);
}

// The limit is wall time because the search runs on its own thread, and scene time says nothing
// about its progress. Frames keep running meanwhile, so slides go on while the bot thinks. False
// means the limit passed with the board still busy.
bool GamePilot::SettleBoard(room::ChineseChessRoomPopup& room) {
    const auto giveUp = std::chrono::steady_clock::now() + kBotHangGuard;
    while (room.IsBotTurnRunning() || room.IsMoving()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        frame_(kFrame);
        // The search runs on its worker thread: leave it the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool GamePilot::PlayerMove(room::ChineseChessRoomPopup& room, ScriptedPlayer& player,
                           std::string& problem) {
    const auto move = player.ChooseMove(room);
    if (!move) {
        problem = "the player has no move in \"" + room.BoardFen() + "\" and the game goes on";
        return false;
    }
    const int before = InroomView()->MoveCount();
    // The order matters: the marker is looked up only after the piece's tap has had its frame,
    // since MarkerOn finds only markers that are switched on. A missing piece stops the test
    // before the second lookup.
    if (!Tap(BoardTargets::PieceOn(room, move->first)) ||
        !Tap(BoardTargets::MarkerOn(room, move->second))) {
        problem = "no piece or marker to tap for the player's move in \"" + room.BoardFen() + "\"";
        return false;
    }
    Seconds(kSlideSeconds);
    // A tap that was sent may still be ignored, so the move counts as played only when the count
    // has risen by exactly one.
    if (InroomView()->MoveCount() != before + 1) {
        problem = "the board did not take the player's move in \"" + room.BoardFen() + "\"";
        return false;
    }
    return true;
}

GamePilot::Game GamePilot::PlayGame(ScriptedPlayer& player) {
    Game game;
    screens::UIInroomView* view = InroomView();
    room::ChineseChessRoomPopup* room = view != nullptr ? view->Room() : nullptr;
    if (room == nullptr || !IsShown(UIViewConstanceId::UIInroomView)) {
        game.problem = "the game screen is not shown";
        return game;
    }
    // The counters are running totals, so they are read before the first move and compared as
    // differences after the game.
    const int playedBefore = screens::UIInroomView::TOTAL_PLAY_COUNT();
    const int wonBefore = screens::UIInroomView::TOTAL_PLAY_WIN();
    const board::Team bot = room->BotTeam().value_or(board::Team::Black);
    // A new player's first game opens with the level choice: the stored level is kept.
    if (const auto* levels = view->Setting0();
        levels != nullptr && levels->GetNode().ActiveInHierarchy()) {
        if (!Tap(levels->GetNode().FindInDescendants("OkButton"))) {
            game.problem = "the level choice over the first game did not close";
            return game;
        }
        Frames(1);
    }
    // Turns in which neither side moved: the bot's turn starts after the slide of the move
    // before, so a few frames may pass with nobody to move.
    int idleFrames = 0;
    while (true) {
        if (!SettleBoard(*room)) {
            game.problem = "the bot did not answer in \"" + room->BoardFen() + "\"";
            return game;
        }
        game.plies = view->MoveCount();
        // Checked after settling, so the bot's last move is already in the count and a game it
        // ended is seen before the player is asked for a move.
        if (room->IsGameOver() || game.plies >= kMaxPlies) break;
        if (room->CurrentTeam() != bot) {
            if (!PlayerMove(*room, player, game.problem)) return game;
            // Only idle frames since the player's last move add up; the 601st ends the game with a
            // problem.
            idleFrames = 0;
        } else if (++idleFrames > 600) {
            game.problem = "the bot's turn never started in \"" + room->BoardFen() + "\"";
            return game;
        } else {
            Frames(1);
        }
    }

    if (!room->IsGameOver()) {
        if (!LeaveUnfinished()) {
            game.problem = "leaving the unfinished game did not reach the main menu";
            return game;
        }
        // A game cut off at kMaxPlies counts as a draw; the stored counters are not compared on
        // this path.
        game.outcome = Outcome::Draw;
        return game;
    }
    // A draw by the repetition rules; else the side left to move lost, unless the side that
    // moved last made a forbidden repetition.
    using RuleOutcome = ::game::RepetitionRules::Outcome;
    const RuleOutcome rules = room->Repetition().Result();
    const bool drawn = rules == RuleOutcome::RepetitionDraw || rules == RuleOutcome::NoCaptureDraw;
    // With the bot left to move, the first test is true and the player has won; if the rules say
    // MoverLost, the player made the forbidden repetition, true != true gives false, and the game
    // is lost. With the player to move, the same rule turns a loss into a win. A draw is never a
    // win.
    const bool won = (room->CurrentTeam() == bot) != (rules == RuleOutcome::MoverLost) && !drawn;
    // A finished game must add one to the games played, and one to the wins only if won; a draw or
    // loss leaves the wins as they were.
    if (screens::UIInroomView::TOTAL_PLAY_COUNT() != playedBefore + 1 ||
        screens::UIInroomView::TOTAL_PLAY_WIN() != wonBefore + (won ? 1 : 0)) {
        game.problem = "the stored counters did not count the game";
        return game;
    }
    if (!LeaveAfterResult()) {
        game.problem = "leaving the finished game did not reach the main menu";
        return game;
    }
    game.outcome = drawn ? Outcome::Draw : won ? Outcome::Win : Outcome::Lose;
    return game;
}

bool GamePilot::LeaveAfterResult() {
    Seconds(kScreenSeconds);
    // The review dialog does not open after every game, so its absence is no failure; once open,
    // it must be dismissed with its later button before the leave button is tapped.
    if (host::StoreReview::IsOpen(scene_)) {
        const host::Node* dialog = scene_.Root().FindInDescendants(host::StoreReview::kDialogName);
        if (dialog == nullptr || !Tap(dialog->FindInDescendants(host::StoreReview::kLaterName)))
            return false;
        Seconds(kScreenSeconds);
    }
    if (!TapIn(UIViewConstanceId::UIInroomView, screens::InroomLayout::kLeaveButton)) return false;
    return WaitFor([this] { return IsShown(UIViewConstanceId::UIMainScreenView); }, kScreenSeconds);
}

bool GamePilot::LeaveUnfinished() {
    if (!TapIn(UIViewConstanceId::UIInroomView, screens::InroomLayout::kLeaveButton)) return false;
    Seconds(kScreenSeconds);
    // Leaving a running game asks for confirmation, so the box gets time to open before yes is
    // tapped; without a box on top, leaving fails here.
    if (!AnswerYesNo(true)) return false;
    return WaitFor([this] { return IsShown(UIViewConstanceId::UIMainScreenView); }, kScreenSeconds);
}

}  // namespace app::game
