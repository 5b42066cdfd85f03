/*
 * Drives a Xiangqi board screen: taps and recorded moves change the game held in game_, and the
 * room then shows the result. A tap on a piece selects it and marks its destinations; a tap on a
 * marker applies the move. Both a tapped move and Fight change the records first and slide the
 * view afterwards, and only when the slide ends does FinishFight redraw, look for an end of the
 * game and hand the turn to the bot. Views and markers sit in lists that grow on demand and are
 * emptied between games, not destroyed. SetScene comes before the first game, since drawing needs
 * its anchors and templates.
 */
#include "room/ChineseChessRoomPopup.h"

#include <algorithm>
#include <climits>
#include <random>
#include <utility>

#include "base/xDebug.h"
#include "board/SquareName.h"
#include "engine/EngineCode.h"
#include "game/RepetitionRules.h"
#include "game/RoomFen.h"
#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/tween/Ease.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "room/DebugController.h"
#include "room/InroomHost.h"
#include "room/RemoteEngineClient.h"
#include "room/RepetitionBan.h"
#include "room/UIChooseChessController.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"

namespace room {

using localization::LocalizationConstanceId;
using Quorin::xDebug;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

// The transparent comparison allows a lookup by string_view without building a string.
const std::map<std::string, int, std::less<>> ChineseChessRoomPopup::FENToPos = {
    {"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}, {"g", 6}, {"h", 7}, {"i", 8}};

namespace {

constexpr float kHalfTurn = 0.125f;  // column spacing: an eighth of the way to column 8

// An integer member of a record, or nothing when it is missing or not an int.
std::optional<int> ReadOptionalInt(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    // Read as 64 bits before narrowing, so a value such as 3000000000 gives nothing instead of a
    // wrapped int.
    const auto value = it->get<int64_t>();
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int ReadInt(const nlohmann::json& record, const char* key, int fallback) {
    return ReadOptionalInt(record, key).value_or(fallback);
}

// Only a JSON boolean counts: a 1 or a "true" in quotes gives the fallback.
bool ReadBool(const nlohmann::json& record, const char* key, bool fallback) {
    if (!record.is_object()) return fallback;
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool Has(const nlohmann::json& record, const char* key) {
    return record.is_object() && record.contains(key);
}

void SetActive(const host::Weak<host::Node>& node, bool active) {
    if (host::Node* target = node.Get()) target->SetActive(active);
}

bool Contains(const std::vector<board::Chess*>& list, const board::Chess* chess) {
    return std::find(list.begin(), list.end(), chess) != list.end();
}

}  // namespace

ChineseChessRoomPopup::ChineseChessRoomPopup() = default;
ChineseChessRoomPopup::~ChineseChessRoomPopup() = default;

// The square tables are worked out from the new anchors at once, so later drawing only has to look
// a square up.
void ChineseChessRoomPopup::SetScene(RoomScene scene) {
    scene_ = std::move(scene);
    ComputeBoardPositions();
}

void ChineseChessRoomPopup::SetBotTurnOptions(BotTurnOptions options) {
    botTurnOptions_ = std::move(options);
    // Lets go of the client held so far, so that one made under the former options is not used
    // again.
    remote_.reset();
}

// Squares are placed in the space of the anchors' parent, which the piece views, markers and
// highlight share, so the board can move (a screen sliding in) and everything moves with it.
void ChineseChessRoomPopup::ComputeBoardPositions() {
    const host::Node* base = scene_.baseTransf.Get();
    const host::Node* x8 = scene_.xTransf.Get();
    const host::Node* y9 = scene_.yTransf.Get();
    if (base == nullptr || x8 == nullptr || y9 == nullptr) {
        xDebug::LogError("the room's board has no grid anchors: pieces are drawn at the origin");
        return;
    }
    const host::Vector2 b = base->LocalPosition();
    const float right = x8->LocalPosition().x;
    const float bottom = y9->LocalPosition().y;
    for (int r = 0; r < board::ChessBoard::RowBoard; ++r) {
        for (int c = 0; c < board::ChessBoard::ColumnBoard; ++c) {
            // Column 8 lands on the x anchor and row 9 on the y anchor. With the base at (-400,
            // 450), right 400 and bottom -450, row 2, column 3 is at x = -400 + 800 * 0.125 * 3 =
            // -100 and y = 450 - 100 * 2 = 250.
            const host::Vector2 point{b.x + (right - b.x) * kHalfTurn * static_cast<float>(c),
                                      b.y - (b.y - bottom) / 9.0f * static_cast<float>(r)};
            boardPos_[r][c] = point;
            // The same point seen from the other side: the point of the first row and first column
            // serves the last row and last column of the turned board.
            boardPosReverse_[board::ChessBoard::RowBoard - 1 - r]
                            [board::ChessBoard::ColumnBoard - 1 - c] = point;
        }
    }
}

// --- Starting a game ------------------------------------------------------------------------

void ChineseChessRoomPopup::NewGame(const game::GameStart& start) {
    // The records are made from the start's piece data, which stays unchanged, so one start can
    // begin several games.
    StartGame(start, game::GameStart::Make(start.pieces), game::GameStart::Make(start.dead));
}

void ChineseChessRoomPopup::NewGame(board::ChineseChessMode mode,
                                    std::vector<std::unique_ptr<board::Chess>> chessLst,
                                    std::vector<std::unique_ptr<board::Chess>> chessDeadLst,
                                    board::Team teamFirst,
                                    std::vector<board::CustomVector2> lastPosLst, bool isReverse,
                                    std::optional<board::Team> botTeam, int botLv) {
    // The copies are taken before the pieces are moved into StartGame below; afterwards the two
    // lists no longer hold them.
    const game::GameStart start{mode,
                                game::GameStart::Copy(chessLst),
                                game::GameStart::Copy(chessDeadLst),
                                teamFirst,
                                std::move(lastPosLst),
                                isReverse,
                                botTeam,
                                botLv};
    StartGame(start, std::move(chessLst), std::move(chessDeadLst));
}

void ChineseChessRoomPopup::StartGame(const game::GameStart& start,
                                      std::vector<std::unique_ptr<board::Chess>> onBoard,
                                      std::vector<std::unique_ptr<board::Chess>> dead) {
    Deselect();
    StopBotTurn();
    SetActive(scene_.firstLastPosTransf, false);
    SetActive(scene_.secondLastPosTransf, false);
    SetActive(scene_.chieuTuongTransf, false);
    SetActive(scene_.chieuHetTransf, false);
    SetActive(scene_.checkMarkTransf, false);
    // A hide still waiting from the game before would otherwise switch off a check banner of this
    // one.
    StopRoutine(checkBannerHandle_);
    checkBannerHandle_ = {};
    isChieuTuonging_ = false;
    builtInNoticeShown_ = false;
    gameOver_ = false;
    moving_ = false;
    // Each slide remembers the serial it began under. One that completes after this line finds a
    // different number and leaves the new game alone.
    ++gameSerial_;
    // A weakened bot level draws its mistakes from a seed of its own for each game (not from
    // the shared random source, whose seeded draws the tests follow).
    EngineCode::SetGameSeed(std::random_device{}());

    isReverse_ = start.isReverse;
    // The views let go of the old records before they are freed.
    ClearViews();
    if (start.teamFirst == board::Team::Red && interatable && !replaying_)
        ShowBanner(LocalizationConstanceId::your_turn_title);
    for (const board::CustomVector2& square :
         game_.Start(start, std::move(onBoard), std::move(dead))) {
        xDebug::LogError("a piece of the new game stands off the board at " + square.ToString() +
                         ": it is left out");
    }
    // A start position whose side to move has no legal move is over at once, so no bot turn
    // follows. During a replay ReDraw answers false whatever the position.
    gameOver_ = ReDraw();
    ReDrawChessEat();
    // A replay starts the bot's turn once its moves are played.
    if (!replaying_ && game_.IsBotToMove() && !gameOver_) BotCheckFight();
}

// Empties the lists' views without destroying them; the next game fills the same ones again. It
// has to run while the old piece records still exist.
void ChineseChessRoomPopup::ClearViews() {
    for (auto* list :
         {&chessControllerLst_, &redDeadChessControllerLst_, &blackDeadChessControllerLst_}) {
        for (ChessController* view : *list) {
            // A slide of the game before must not carry a view of the next one.
            host::KillTweens(view->GetNode());
            view->SetItem(nullptr);
        }
    }
    for (DebugController* marker : debugControllerLst_)
        marker->Hide();
}

// --- Taps -----------------------------------------------------------------------------------

ChessController* ChineseChessRoomPopup::CurrentSelect() const {
    return currentChessControllerSelect_.Get();
}

void ChineseChessRoomPopup::Deselect() {
    currentChessControllerSelect_ = nullptr;
    if (UIChooseChessController* highlight = scene_.uiChooseChessController.Get())
        highlight->GetNode().SetActive(false);
    for (DebugController* marker : debugControllerLst_)
        marker->Hide();
}

// A tap either selects a piece or clears the selection. The selected piece tapped again, an empty
// view and a piece that may not move now all clear it. A room that is not interactive selects
// nothing and points to the play button instead.
void ChineseChessRoomPopup::OnChessControllerSelect(ChessController* chessController) {
    if (!interatable) {
        ShowBanner(LocalizationConstanceId::play_help_title);
        ShakePlayButton();
        return;
    }
    if (chessController == nullptr || chessController->Item() == nullptr ||
        chessController == CurrentSelect()) {
        Deselect();
        return;
    }
    board::Chess* chess = chessController->Item();
    // The bot's side is never the player's to move, also while its overlay fades in, and
    // nothing is selected while a move slides into place or once the game has ended (a draw
    // leaves both sides with moves).
    const board::Team toMove = game_.CurrentTeam();
    // Views in the captured rows are given this room too, so a tap on one can arrive here with the
    // right team. The lookup among the pieces in play is what turns it away.
    if (gameOver_ || moving_ || game_.IsBotToMove() || chess->team != toMove ||
        !Contains(game_.Position().ListOf(toMove), chess)) {
        Deselect();
        return;
    }
    currentChessControllerSelect_ = chessController;
    if (UIChooseChessController* highlight = scene_.uiChooseChessController.Get()) {
        highlight->GetNode().SetLocalPosition(chessController->GetNode().LocalPosition());
        highlight->GetNode().SetActive(true);
    }
    ShowMarkers(LegalDestinations(*chess));
}

// Markers are reused from the front of the list: with five built and three destinations, the first
// three are placed and the other two hidden.
void ChineseChessRoomPopup::ShowMarkers(const std::vector<board::CustomVector2>& destinations) {
    std::size_t shown = 0;
    for (const board::CustomVector2& destination : destinations) {
        DebugController* marker = MarkerAt(shown);
        // Destinations without a marker stay unmarked, but the loop below still hides what an
        // earlier selection left over.
        if (marker == nullptr) break;
        marker->SetItem(destination);
        // A square keeps its column in X and its row in Y, while the position tables are indexed
        // row first.
        marker->Show(GetBoardPos()[destination.Y][destination.X]);
        ++shown;
    }
    for (std::size_t i = shown; i < debugControllerLst_.size(); ++i)
        debugControllerLst_[i]->Hide();
}

// Builds markers until the index exists, so the number in a marker's name is its place in the
// list. Answers null, leaving the list as far as it got, when the template or its parent is
// missing.
DebugController* ChineseChessRoomPopup::MarkerAt(std::size_t index) {
    while (debugControllerLst_.size() <= index) {
        host::Node* parent = scene_.debugControllerParent.Get();
        if (!scene_.debugControllerObj.IsValid() || parent == nullptr) return nullptr;
        host::Node* node = host::Instantiate(scene_.debugControllerObj, *parent);
        DebugController* marker = node != nullptr ? node->GetComponent<DebugController>() : nullptr;
        if (marker == nullptr) {
            xDebug::LogError("the room's marker template builds no marker");
            return nullptr;
        }
        marker->SetRoom(this);
        // Numbered, so each can be found by its path.
        node->SetName("Marker" + std::to_string(debugControllerLst_.size()));
        debugControllerLst_.push_back(marker);
    }
    return debugControllerLst_[index];
}

void ChineseChessRoomPopup::OnDebugControllerSelect(DebugController* debugController) {
    if (!interatable) return;
    if (debugController == nullptr) {
        Deselect();
        return;
    }
    ChessController* selected = CurrentSelect();
    if (selected == nullptr || selected->Item() == nullptr || moving_) return;
    // Once accepted, the move is already in the records, while the view still stands on the old
    // square until its slide ends.
    const game::MoveReport report = game_.Apply(selected->Item()->currentPosition,
                                                debugController->Item(), game::MoveBy::Player);
    // An illegal move is ignored without a word. A move forbidden by the repetition rules is
    // explained by a banner. In both cases the selection stays, so another marker can be tapped.
    if (report.refusal == game::MoveRefusal::Illegal) return;
    if (report.refusal != game::MoveRefusal::None) {
        ShowBanForbidden(report.refusal);
        return;
    }
    ShowMove(report);
    Deselect();
}

// --- Moves ----------------------------------------------------------------------------------

void ChineseChessRoomPopup::Fight(const nlohmann::json& gsChess, const nlohmann::json* gsChessEat,
                                  board::Team nextTeam,
                                  std::vector<board::CustomVector2> lastPosLst) {
    CountMove();
    const int id = ReadInt(gsChess, "i", 0);
    // Looking up a missing key in a const JSON object with [] is undefined, hence the test. The
    // conditional yields a copy, which the reference keeps alive to the end of the method.
    const nlohmann::json& point = gsChess.contains("p") ? gsChess["p"] : nlohmann::json();
    game::FightRecord move;
    move.id = id;
    // Missing coordinates become -1, which is off the board, and not 0, which would name a real
    // square.
    move.target = {ReadInt(point, "X", -1), ReadInt(point, "Y", -1)};
    // The "ic" member is read only beside "s"; in a record without "s" it is passed over and the
    // move keeps its defaults for both.
    if (Has(gsChess, "s")) {
        move.show = ReadBool(gsChess, "s", true);
        move.idChess = ReadOptionalInt(gsChess, "ic");
    }
    // A null pointer means that the record names no capture, which differs from a capture record
    // with missing members: that one reads as Id 0, shown, with no kind.
    std::optional<game::CaptureRecord> capture;
    if (gsChessEat != nullptr) {
        capture =
            game::CaptureRecord{ReadInt(*gsChessEat, "i", 0), ReadBool(*gsChessEat, "s", true),
                                ReadOptionalInt(*gsChessEat, "ic")};
    }
    const game::FightResult result = game_.Play(move, capture, nextTeam, std::move(lastPosLst));
    if (result.error == game::FightResult::Error::NoSuchPiece) {
        xDebug::LogError("a move names the piece " + std::to_string(id) +
                         ", which the side to move does not have: nothing moves");
        return;
    }
    if (result.error == game::FightResult::Error::BadTarget) {
        xDebug::LogError("a move of the piece " + std::to_string(id) + " goes to " +
                         move.target.ToString() + ", which it cannot move to: nothing moves");
        return;
    }
    // There is no verdict at hand here, so FinishFight asks the game to judge after the slide.
    SlideMove(*result.mover, move.target, result.captured, std::nullopt);
}

void ChineseChessRoomPopup::CountMove() {
    if (interatable && uiInroomView_ != nullptr)
        uiInroomView_->SetMoveCount(uiInroomView_->MoveCount() + 1);
    PlayRoomSound(SoundConstanceId::EndTurn5a7d656998356);
}

// Shows a move the game has already accepted. Its verdict travels along with the slide, so the
// position is not judged a second time.
void ChineseChessRoomPopup::ShowMove(const game::MoveReport& report) {
    CountMove();
    SlideMove(*report.played.mover, report.target, report.played.captured, report.verdict);
}

void ChineseChessRoomPopup::SlideMove(const board::Chess& mover, board::CustomVector2 target,
                                      bool captured, std::optional<game::GameVerdict> verdict) {
    ChessController* view = GetChessController(mover.Id);
    // With no visible view to slide, the move is settled at once, without the capture sound. The
    // verdict still counts, so the game can end or the bot can answer.
    if (view == nullptr) {
        FinishFight(false, verdict);
        return;
    }
    view->GetNode().SetAsLastSibling();
    // Taps select and move nothing from here until the slide completes, because the views do not
    // match the records in between.
    moving_ = true;
    const int serial = gameSerial_;
    host::LocalMoveTo(view->GetNode(), GetBoardPos()[target.Y][target.X], kMoveSeconds)
        .SetEase(host::Ease::Flash)
        .OnComplete([this, serial, captured, verdict] {
            if (serial != gameSerial_) return;
            moving_ = false;
            FinishFight(captured, verdict);
        });
}

// Settles a move after its slide. Pieces, check and captured rows are drawn first, so the final
// position is on the board when an end is announced. The bot's turn comes last, and only in a game
// that goes on.
void ChineseChessRoomPopup::FinishFight(bool captured, std::optional<game::GameVerdict> known) {
    const game::GameVerdict verdict = known ? *known : game_.Judge();
    DrawPieces();
    ShowCheck(verdict.check, verdict.outcome != game::GameOutcome::Mated);
    ReDrawChessEat();
    if (captured) PlayRoomSound(SoundConstanceId::Kill59c628f1dce84);
    // A mated verdict has to carry its loser, which is read below. Returning here keeps the
    // repetition rules and the bot's turn from following.
    if (verdict.outcome == game::GameOutcome::Mated) {
        gameOver_ = true;
        // The bot plays Black: Black to move and lost means the player won.
        if (interatable && uiInroomView_ != nullptr)
            uiInroomView_->SetChieuHet(true, *verdict.loser == board::Team::Black, true);
        return;
    }
    if (EndByRepetitionRules(verdict)) return;
    if (interatable && uiInroomView_ != nullptr) uiInroomView_->OnMoveApplied();
    if (game_.IsBotToMove()) BotCheckFight();
}

// Searches the board's views only, so a captured piece is not found by its Id. Empty and hidden
// views are skipped.
ChessController* ChineseChessRoomPopup::GetChessController(int id) const {
    for (ChessController* view : chessControllerLst_) {
        if (view->Item() != nullptr && view->Item()->Id == id && view->GetNode().ActiveSelf())
            return view;
    }
    return nullptr;
}

// --- Drawing --------------------------------------------------------------------------------

ChessController* ChineseChessRoomPopup::CloneView(const host::Template& from, host::Node* parent,
                                                  ChineseChessRoomPopup* room) {
    if (!from.IsValid() || parent == nullptr) return nullptr;
    host::Node* node = host::Instantiate(from, *parent);
    ChessController* view = node != nullptr ? node->GetComponent<ChessController>() : nullptr;
    if (view == nullptr) {
        xDebug::LogError("the room's piece template \"" + from.Name() + "\" builds no piece view");
        return nullptr;
    }
    // The room is set before the view gets an item, because the view takes its palette, and with
    // it its colours, from the room when the item arrives.
    view->SetRoom(room);
    return view;
}

// Views are built on first need and kept, so a view's name gives its place in the list, from
// Piece0 on.
ChessController* ChineseChessRoomPopup::PieceViewAt(std::size_t index) {
    while (chessControllerLst_.size() <= index) {
        ChessController* view =
            CloneView(scene_.chessControllerObj, scene_.chessControllerParent.Get(), this);
        if (view == nullptr) return nullptr;
        view->GetNode().SetName("Piece" + std::to_string(chessControllerLst_.size()));
        chessControllerLst_.push_back(view);
    }
    return chessControllerLst_[index];
}

// Draws the position without a verdict, asking the game itself about check and legal moves. True
// means that the side to move has lost.
bool ChineseChessRoomPopup::ReDraw() {
    // A replay keeps only the check state up to date; the views and the end of the game are
    // drawn once at its end, and a move after the end is refused as illegal anyway.
    if (replaying_) {
        isChieuTuonging_ = game_.InCheck();
        return false;
    }
    DrawPieces();
    const bool canMove = game_.SideToMoveCanMove();
    ShowCheck(game_.InCheck(), canMove);
    // In Xiangqi a side left without a legal move has lost, in check or not.
    return !canMove;
}

void ChineseChessRoomPopup::DrawPieces() {
    const board::ChessPosition& position = game_.Position();
    // Views are dealt out by place in the lists, Red first. With 16 red and 15 black pieces, Red
    // takes views 0 to 15, Black 16 to 30, and view 31, if built, is emptied. A view can therefore
    // show a different piece after a redraw and must be looked up by Id.
    std::vector<board::Chess*> shown = position.red;
    shown.insert(shown.end(), position.black.begin(), position.black.end());
    std::size_t drawn = 0;
    for (board::Chess* chess : shown) {
        ChessController* view = PieceViewAt(drawn);
        if (view == nullptr) break;
        view->SetItem(chess);
        view->SetPosition(GetBoardPos()[chess->currentPosition.Y][chess->currentPosition.X]);
        ++drawn;
    }
    for (std::size_t i = drawn; i < chessControllerLst_.size(); ++i)
        chessControllerLst_[i]->SetItem(nullptr);

    const std::vector<board::CustomVector2>& lastPos = game_.LastPosLst();
    // Both squares index the position tables below, so each is checked first. With fewer than two,
    // or with one off the board, both marks are hidden.
    const bool marked = lastPos.size() >= 2 && board::ChessBoard::IsInside(lastPos[0]) &&
                        board::ChessBoard::IsInside(lastPos[1]);
    for (int i = 0; i < 2; ++i) {
        host::Node* marker =
            i == 0 ? scene_.firstLastPosTransf.Get() : scene_.secondLastPosTransf.Get();
        if (marker == nullptr) continue;
        marker->SetActive(marked);
        if (marked) marker->SetLocalPosition(GetBoardPos()[lastPos[i].Y][lastPos[i].X]);
    }
}

// Check: the king in check is ringed for as long as the check lasts, and the banner shows
// briefly in the band beside that king's side of the board, off the pieces.
void ChineseChessRoomPopup::ShowCheck(bool attacked, bool canMove) {
    isChieuTuonging_ = attacked;
    // The hide of an earlier check would otherwise cut the new banner short.
    StopRoutine(checkBannerHandle_);
    checkBannerHandle_ = {};
    // An attacked side with a move left gets the brief banner and the sound; one without a move
    // gets the other sign and no sound. A side that is not attacked gets neither, even when it
    // cannot move.
    const bool check = attacked && canMove;
    SetActive(scene_.chieuTuongTransf, check);
    SetActive(scene_.chieuHetTransf, attacked && !canMove);
    MarkKingInCheck(attacked);
    if (!check) return;
    if (host::Node* banner = scene_.chieuTuongTransf.Get()) {
        // When the scene has no such band, the banner stays where it was.
        if (const host::Node* band = BandOf(game_.CurrentTeam()))
            banner->SetLocalPosition(band->LocalPosition());
        checkBannerHandle_ = StartRoutine(HideCheckBannerLater());
    }
    PlayRoomSound(SoundConstanceId::ChieuTuong59eda0ff076b0);
}

// Only the banner goes after the wait; the ring around the king stays until the next ShowCheck.
host::Routine ChineseChessRoomPopup::HideCheckBannerLater() {
    co_await host::WaitSeconds(kCheckBannerSeconds);
    SetActive(scene_.chieuTuongTransf, false);
}

void ChineseChessRoomPopup::MarkKingInCheck(bool attacked) {
    host::Node* mark = scene_.checkMarkTransf.Get();
    if (mark == nullptr) return;
    // The turn has passed by the time this runs, so the current team is the side that must answer
    // the check.
    const board::Chess* king = attacked ? game_.Position().KingOf(game_.CurrentTeam()) : nullptr;
    mark->SetActive(king != nullptr);
    if (king != nullptr)
        mark->SetLocalPosition(GetBoardPos()[king->currentPosition.Y][king->currentPosition.X]);
}

// The band at a side's end of the board: Red's below unless the board is turned.
const host::Node* ChineseChessRoomPopup::BandOf(board::Team team) const {
    // Red on an unturned board gives true != false, the lower band; on a turned one true != true,
    // the upper. Black gets the opposite band each time.
    const bool lower = (team == board::Team::Red) != isReverse_;
    return lower ? scene_.lowerBandTransf.Get() : scene_.upperBandTransf.Get();
}

void ChineseChessRoomPopup::ReDrawChessEat() {
    if (replaying_) return;
    // Each row sits at its side's end of the board, so a turned board swaps them.
    if (isReverse_) {
        // The view list is swapped together with the parent: views stay under the parent they were
        // cloned into, so each list belongs to one row.
        ShowDeadRow(RedDeadChessLst(), blackDeadChessControllerLst_, scene_.blackDeadParent.Get());
        ShowDeadRow(BlackDeadChessLst(), redDeadChessControllerLst_, scene_.redDeadParent.Get());
    } else {
        ShowDeadRow(RedDeadChessLst(), redDeadChessControllerLst_, scene_.redDeadParent.Get());
        ShowDeadRow(BlackDeadChessLst(), blackDeadChessControllerLst_,
                    scene_.blackDeadParent.Get());
    }
}

void ChineseChessRoomPopup::ShowDeadRow(const std::vector<board::Chess*>& pieces,
                                        std::vector<ChessController*>& views, host::Node* parent) {
    // The row grows to the largest number of pieces it has had to show; views beyond the present
    // number are emptied below and kept.
    while (views.size() < pieces.size()) {
        ChessController* view = CloneView(scene_.deadChessControllerObj, parent, this);
        if (view == nullptr) break;
        view->GetNode().SetName(view->GetNode().Name() + std::to_string(views.size()));
        views.push_back(view);
    }
    // The row holds a whole side (sixteen pieces) side by side, from the left.
    constexpr int kSlots = 16;
    const float width = parent != nullptr ? parent->Size().x : 0.0f;
    const float step = width / kSlots;
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetItem(i < pieces.size() ? pieces[i] : nullptr);
        // Places are measured from the middle of the row. With a width of 1600 the step is 100, so
        // the first view sits at -800 + 50 = -750 and the sixteenth at 750.
        views[i]->SetPosition({-width / 2.0f + step * (static_cast<float>(i) + 0.5f), 0.0f});
    }
}

// Shows an end of the game by the repetition rules: a draw by repetition or by the long game
// without a capture, a forbidden repetition played anyway (its side loses), or the side to move
// left with only moves the rules forbid (it loses, as a side with no move does).
bool ChineseChessRoomPopup::EndByRepetitionRules(const game::GameVerdict& verdict) {
    // A mate is announced by FinishFight itself. False tells the caller that the game goes on as
    // far as these rules are concerned.
    if (!verdict.Over() || verdict.outcome == game::GameOutcome::Mated) return false;
    gameOver_ = true;
    // The move that ends the game may also give check, in which case ShowCheck has just put its
    // banner up.
    SetActive(scene_.chieuTuongTransf, false);
    // This decides only whether the end is announced; the game is over and the answer is true
    // either way.
    const bool report = interatable && uiInroomView_ != nullptr && !replaying_;
    if (verdict.loser) {
        if (report) {
            ShowBanner(LocalizationConstanceId::perpetual_lost_title);
            uiInroomView_->SetChieuHet(true, *verdict.loser == board::Team::Black, true);
        }
        return true;
    }
    if (report) {
        ShowBanner(verdict.outcome == game::GameOutcome::NoCaptureDraw
                       ? LocalizationConstanceId::draw_no_capture_title
                       : LocalizationConstanceId::draw_repetition_title);
        uiInroomView_->SetDraw(true);
    }
    return true;
}

// Any refusal other than perpetual check gets the chase text, so the caller has to sort out None
// and Illegal beforehand.
void ChineseChessRoomPopup::ShowBanForbidden(game::MoveRefusal refusal) const {
    ShowBanner(refusal == game::MoveRefusal::PerpetualCheck
                   ? LocalizationConstanceId::perpetual_check_banned_title
                   : LocalizationConstanceId::perpetual_chase_banned_title);
}

// Silent during a replay, which would otherwise sound every old move while catching up.
void ChineseChessRoomPopup::PlayRoomSound(std::string_view clip) const {
    if (!replaying_) SoundManager::PlaySound(clip);
}

void ChineseChessRoomPopup::ShowBanner(std::string_view textKey) const {
    UIManager::MessageBanner(LocalizationManager::GetText(textKey));
}

void ChineseChessRoomPopup::ShakePlayButton() const {
    host::Node* play = scene_.playTransf.Get();
    if (play == nullptr) return;
    // A shake still running is finished and the scale set back first. Otherwise quick taps would
    // start a new shake from a size in mid-swing, and the button could end up larger or smaller
    // than before.
    host::CompleteTweens(*play);
    play->SetLocalScale({1.0f, 1.0f});
    host::ShakeSettings shake;
    shake.strength = {0.4f, 0.4f};
    shake.vibrato = 10;
    shake.randomness = 90.0f;
    shake.fadeOut = true;
    host::ShakeScale(*play, kPlayShakeSeconds, shake);
}

bool ChineseChessRoomPopup::IsMoveRevert(std::string_view move1, std::string_view move2) {
    return RepetitionBan::IsMoveRevert(move1, move2);
}

// The bot's turn is stopped first, and the views let go of their pieces while game_, a member of
// this room, still exists.
void ChineseChessRoomPopup::OnDestroy() {
    StopBotTurn();
    ClearViews();
}

}  // namespace room
