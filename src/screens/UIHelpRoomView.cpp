/*
 * Steps through the stored solution of a hard puzzle on a board that takes no moves. OnUpdateFenId
 * finds the puzzle, splits its solution into moves and counts how many can be played; the step
 * buttons then change currentId and call Reload. Reload rebuilds the position from the puzzle's
 * FEN each time instead of undoing moves, and has the room animate the last one. The playable
 * count must be up to date before any replay, since later steps use the moves below it without
 * checking them again. Reaching the end of a fully playable solution starts a delayed offer of the
 * next puzzle.
 */
#include "screens/UIHelpRoomView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "art/ArtNames.h"
#include "base/xDebug.h"
#include "board/ChessBoard.h"
#include "board/ChessLayout.h"
#include "board/ChessPosition.h"
#include "board/ChineseChessMode.h"
#include "board/SquareName.h"
#include "config/ChessHardItem.h"
#include "config/GameManager.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/RoomLayout.h"
#include "screens/HardPuzzlePlacement.h"
#include "screens/HelpRoomLayout.h"
#include "screens/UIInroomView.h"
#include "services/AnalyticsManager.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::UIViewConstanceId;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

namespace {

// The side that plays solution move `number` (1-based): Red the odd ones.
board::Team MoverOf(int number) {
    return number % 2 == 1 ? board::Team::Red : board::Team::Black;
}

// The piece standing on `square` among `pieces`, or null.
board::Chess* PieceOn(const std::vector<std::unique_ptr<board::Chess>>& pieces,
                      board::CustomVector2 square) {
    for (const auto& chess : pieces)
        if (chess->currentPosition == square) return chess.get();
    return nullptr;
}

// Plays `move` on `pieces` when the side `mover` may play it by the board rules; the taken
// piece goes to `taken`. False, with nothing changed, otherwise.
bool PlayLegal(std::vector<std::unique_ptr<board::Chess>>& pieces,
               std::vector<std::unique_ptr<board::Chess>>& taken, std::string_view move,
               board::Team mover) {
    const auto squares = board::SquareName::ParseMove(move);
    if (!squares) return false;
    const board::CustomVector2 from = squares->first;
    const board::CustomVector2 to = squares->second;
    board::Chess* chess = PieceOn(pieces, from);
    if (chess == nullptr || chess->team != mover) return false;
    // The position is built anew from where the pieces stand now, so the grid, the team lists and
    // the king pointers agree when the rule check reads them.
    board::ChessPosition position;
    position.grid = board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(pieces));
    for (const auto& piece : pieces) {
        position.ListOf(piece->team).push_back(piece.get());
        if (piece->chineseChessType == board::ChineseChessType::King)
            (piece->team == board::Team::Red ? position.redKing : position.blackKing) = piece.get();
    }
    // This is the last check; nothing has been changed before it, so each false result leaves both
    // lists as they were.
    if (!chess->ValidatePointFight(&position, to)) return false;
    // The victim must be looked up before the mover is moved, or the search could find the mover
    // itself on the target square.
    const auto victim = std::find_if(pieces.begin(), pieces.end(), [to](const auto& piece) {
        return piece->currentPosition == to;
    });
    if (victim != pieces.end()) {
        // Ownership moves to `taken` first, then the emptied slot is erased. Erasing shifts the
        // unique_ptrs but not the pieces, so `chess` stays valid.
        taken.push_back(std::move(*victim));
        pieces.erase(victim);
    }
    chess->SetCurrentPosition(to);
    return true;
}

void SetActive(host::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

}  // namespace

// Solved: gold; unsolved: blue, a colour of a button that works (grey looks disabled).
const std::array<std::string_view, 2> UIHelpRoomView::helpSprs = {art::ArtNames::kButtonGold,
                                                                  art::ArtNames::kButtonBlue};

UIHelpRoomView::UIHelpRoomView(EventLog logCustom) : logCustom_(std::move(logCustom)) {}

UIHelpRoomView::~UIHelpRoomView() = default;

host::Template UIHelpRoomView::Make(EventLog logCustom) {
    return {std::string(UIViewConstanceId::UIHelpRoomView),
            [logCustom = std::move(logCustom)] { return HelpRoomLayout::Build(logCustom); }};
}

void UIHelpRoomView::OnCustomAwake() {
    // Without a parent neither the board nor the level panel is made, so Room() and Setting1()
    // give null and their users have to check.
    if (parts_.roomParent == nullptr) return;
    room::ChineseChessRoomPopup& room =
        room::RoomLayout::Build(*parts_.roomParent, /*playButton=*/true);
    // The board only replays the solution; taps on it point at the play button.
    room.interatable = false;
    // The room keeps asking this view for TempColor, so the view must stay alive as long as the
    // room uses it.
    room.SetPalette(this);
    chineseChessRoomPopup = &room;
    if (host::Node* play = room.Scene().playTransf.Get()) {
        play->SetLocalPosition(parts_.playPosition);
        play->SetSize(parts_.playSize);
        if (auto* button = play->GetComponent<host::Button>())
            button->Clicked().Add([this] { PressPlay(); });
    }
    // Over the board and the bars, closed until the level button opens it.
    if (host::Node* node = host::Instantiate(UIInroomSetting1Controller::Make(), GetNode()))
        uiInroomSetting1Controller = node->GetComponent<UIInroomSetting1Controller>();
}

// --- Showing and leaving -------------------------------------------------------------------

void UIHelpRoomView::OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIViewBase::OnCustomShow(instantiateData);
    // Banners rest above the board (below it the step buttons leave no room), never over its
    // pieces.
    if (room::ChineseChessRoomPopup* room = Room())
        UIManager::SetBannerAnchor(room->Scene().upperBandTransf.Get());
    if (auto* panel = Setting1(); panel != nullptr && panel->GetNode().ActiveSelf()) panel->Hide();
    // Without an int argument the view keeps the puzzle it had.
    if (const int* fenId = Quorin::MiniPopup::Core::ArgumentAt<int>(instantiateData, 0))
        OnUpdateFenId(*fenId);
    Subscribe();
}

void UIHelpRoomView::OnCustomHide() {
    UIViewBase::OnCustomHide();
    Unsubscribe();
    // A wait still running would otherwise go on after the player has left the room.
    StopOffer();
}

void UIHelpRoomView::Subscribe() {
    // Removing first keeps a single handler when the view is shown twice without a hide between.
    Unsubscribe();
    if (auto* panel = Setting1()) {
        setting1Handler_ = panel->OnUpdateInroomSetting.Add(
            [this](int colorId, int levelId) { OnUpdateInroomSetting1(colorId, levelId); });
    }
}

void UIHelpRoomView::Unsubscribe() {
    if (auto* panel = Setting1()) panel->OnUpdateInroomSetting.Remove(setting1Handler_);
    setting1Handler_ = {};
}

void UIHelpRoomView::LeaveRoom() {
    UIManager::HideAllPopup();
    UIManager::HideAllView();
    UIManager::ShowView(UIViewConstanceId::UIMainScreenView);
    Log("LeaveRoom");
}

// --- The puzzle and its steps --------------------------------------------------------------

void UIHelpRoomView::OnUpdateFenId(int fenId) {
    // Returns before anything is touched, so the puzzle shown so far stays complete.
    if (!GameManager::IsExists()) return;
    // A waiting offer belongs to the puzzle being replaced.
    StopOffer();
    chessHardItem = nullptr;
    for (const auto& item : GameManager::Instance()->ConfigGame().ChessHardItemLst()) {
        // Null entries are skipped, and the first match wins if an id occurs twice.
        if (item != nullptr && item->Id() == fenId) {
            chessHardItem = item;
            break;
        }
    }
    if (chessHardItem != nullptr) {
        // Split at every single space, so an empty line gives one empty move.
        moves.clear();
        // For example "a b" gives two moves, while "a  b" with two spaces gives "a", an empty move
        // and "b". The list has at least one entry afterwards, even for an empty text.
        const std::string& help = chessHardItem->Help();
        std::size_t start = 0;
        for (std::size_t space = help.find(' '); space != std::string::npos;
             space = help.find(' ', start)) {
            moves.push_back(help.substr(start, space - start));
            start = space + 1;
        }
        moves.push_back(help.substr(start));
        // Needs chessHardItem and moves already set. Replay, Reload and the step buttons all rely
        // on this number.
        playableCount_ = CountPlayable();
        // The count is also the index of the first move that fails: with 3 playable moves,
        // moves[3] is logged as move 4. The comparison keeps that index in range.
        if (playableCount_ < static_cast<int>(moves.size())) {
            Quorin::xDebug::Log("UIHelpRoomView: puzzle " + std::to_string(fenId) +
                                ": solution move " + std::to_string(playableCount_ + 1) + " \"" +
                                moves[playableCount_] +
                                "\" cannot be played; the line stops before it");
        }
    } else {
        // `moves` keeps the old puzzle's text here, but stepping and Reload stop at the null
        // chessHardItem before reading it.
        playableCount_ = 0;
        Quorin::xDebug::Log("UIHelpRoomView: no hard puzzle " + std::to_string(fenId));
    }

    if (parts_.helpTxt != nullptr)
        parts_.helpTxt->SetText(
            LocalizationManager::GetText(LocalizationConstanceId::help_done_btn));
    if (parts_.helpImg != nullptr) parts_.helpImg->SetSprite(std::string(helpSprs[0]));
    for (host::Button* button : {parts_.nextBtn, parts_.previousBtn})
        if (button != nullptr) SetActive(&button->GetNode(), true);

    // Ids start at 0 and the title at 1, so puzzle 0 is shown as level 1.
    levelNumber_ = fenId + 1;
    hasLevel_ = true;
    ShowLevelTitle();
    // Must be reset before the buttons are refreshed, as they read currentId.
    currentId = 0;
    Reload(0);
    // Without a puzzle the board keeps what it showed and the steps do nothing.
    RefreshStepButtons();
}

// Plays the line on a scratch set of pieces, not on the room's board. With `count` moves done the
// next is number count + 1, so the first belongs to Red.
int UIHelpRoomView::CountPlayable() const {
    if (chessHardItem == nullptr) return 0;
    std::vector<std::unique_ptr<board::Chess>> pieces =
        HardPuzzlePlacement::Place(chessHardItem->FEN());
    std::vector<std::unique_ptr<board::Chess>> taken;
    int count = 0;
    for (const std::string& move : moves) {
        if (!PlayLegal(pieces, taken, move, MoverOf(count + 1))) break;
        ++count;
    }
    return count;
}

// Starts from the FEN on every call, and the caller owns the pieces returned. A count of zero or
// less, such as the -1 that Reload(0) passes, gives the start position.
UIHelpRoomView::Position UIHelpRoomView::Replay(int count) const {
    Position position;
    if (chessHardItem == nullptr) return position;
    position.onBoard = HardPuzzlePlacement::Place(chessHardItem->FEN());
    for (int i = 0; i < count && i < playableCount_; ++i)
        PlayLegal(position.onBoard, position.taken, moves[i], MoverOf(i + 1));
    return position;
}

void UIHelpRoomView::Reload(int id) {
    room::ChineseChessRoomPopup* room = Room();
    if (chessHardItem == nullptr || room == nullptr) return;
    // With 5 moves of which 3 are playable, an id of 7 becomes 5 and then 3; a negative id becomes
    // 0.
    const int n = std::clamp(std::min(id, static_cast<int>(moves.size())), 0, playableCount_);
    // The board starts from the position before move n (the last move's squares marked), so
    // stepping back shows the same board as stepping forward to it.
    Position before = Replay(n - 1);
    std::vector<board::CustomVector2> lastPos;
    // For n = 3 two moves are already on the board, moves[1] is marked and moves[2] is animated
    // below. The parse result is used unchecked because CountPlayable has read every move in this
    // range.
    if (n >= 2) {
        const auto squares = board::SquareName::ParseMove(moves[n - 2]);
        lastPos = {squares->first, squares->second};
    }
    const board::Team toMove = n <= 1 ? board::Team::Red : MoverOf(n);
    // The room takes over both piece lists, so from here on the pieces are looked up in its grid.
    room->NewGame(board::ChineseChessMode::Classic, std::move(before.onBoard),
                  std::move(before.taken), toMove, std::move(lastPos), false, std::nullopt, 0);
    // The buttons follow currentId, not `id`, so callers set currentId before calling Reload.
    RefreshStepButtons();
    if (n == 0) return;

    // The pair is copied out of the temporary result, so both squares stay valid to the end of the
    // method.
    const auto [from, to] = *board::SquareName::ParseMove(moves[n - 1]);
    // The grid is indexed row first, Y before X. The mover cannot be missing, since CountPlayable
    // has played this same line.
    const board::Chess* mover = room->Grid()[from.Y][from.X];
    const board::Chess* victim = room->Grid()[to.Y][to.X];
    // The move is handed over as JSON: "i" holds the piece's id and "p" its target square. A taken
    // piece is named by "i" alone, and a null pointer means nothing is taken.
    const nlohmann::json gsChess = {{"i", mover->Id}, {"p", {{"X", to.X}, {"Y", to.Y}}}};
    nlohmann::json gsChessEat;
    if (victim != nullptr) gsChessEat = {{"i", victim->Id}};
    // The side passed is the one to move next: Black after an odd move, Red after an even one.
    room->Fight(gsChess, victim != nullptr ? &gsChessEat : nullptr,
                n % 2 == 1 ? board::Team::Black : board::Team::Red, {from, to});

    // Compared with the full length, not playableCount_: a solution cut short at move 3 of 5
    // brings neither the sound nor the offer.
    if (n == static_cast<int>(moves.size())) {
        SoundManager::PlaySound(SoundConstanceId::WinGame5a3ddb4b00268);
        ArrangeOffer();
    }
}

void UIHelpRoomView::RefreshStepButtons() {
    // With 3 playable moves, next works at steps 0 to 2 and previous at steps 1 to 3.
    if (parts_.nextBtn != nullptr) parts_.nextBtn->SetInteractable(currentId < playableCount_);
    if (parts_.previousBtn != nullptr) parts_.previousBtn->SetInteractable(currentId > 0);
}

void UIHelpRoomView::PressNext() {
    if (chessHardItem == nullptr) return;
    // Also holds when the method is called while the button is disabled. The log is written just
    // for a line cut short, not at the real end.
    if (currentId >= playableCount_) {
        if (currentId < static_cast<int>(moves.size())) {
            Quorin::xDebug::Log("UIHelpRoomView: solution move " + std::to_string(currentId + 1) +
                                " cannot be played");
        }
        return;
    }
    ++currentId;
    Reload(currentId);
}

void UIHelpRoomView::PressPrevious() {
    if (chessHardItem == nullptr || currentId <= 0) return;
    --currentId;
    Reload(currentId);
}

void UIHelpRoomView::PressReload() {
    currentId = 0;
    Reload(0);
    Log("PressReload");
}

// --- The next-puzzle offer -----------------------------------------------------------------

void UIHelpRoomView::ArrangeOffer() {
    if (!GameManager::IsExists()) return;
    const int count =
        static_cast<int>(GameManager::Instance()->ConfigGame().ChessHardItemLst().size());
    // The stored level counts from 0: with 10 puzzles level 8 still gets an offer, while 9 is the
    // last and gets none.
    if (UIInroomView::LEVEL_HARD() >= count - 1) return;
    // One offer at a time: reaching the end again restarts the wait.
    StopOffer();
    offer_ = Delay(kOfferSeconds, [this] { OfferNextPuzzle(); });
}

// The player has only watched this solution, not solved the puzzle: the offer says so, and
// the next puzzle opens on the game screen to be played, not here with its solution shown.
void UIHelpRoomView::OfferNextPuzzle() {
    // The wait is over, so its handle is dropped and a later StopOffer has nothing old to stop.
    offer_ = {};
    if (!GetNode().ActiveInHierarchy()) return;
    UIManager::YesNoMessageBox(
        LocalizationManager::GetText(LocalizationConstanceId::message_box_notification_popup_title),
        LocalizationManager::GetText(LocalizationConstanceId::solution_watched_next_title), [this] {
            // The puzzle list may have been rebuilt while the box was open.
            if (!GameManager::IsExists()) return;
            const int count =
                static_cast<int>(GameManager::Instance()->ConfigGame().ChessHardItemLst().size());
            if (UIInroomView::LEVEL_HARD() >= count - 1) return;
            // Stored before the screen changes, because the game screen is passed just the hard
            // mode and not the puzzle.
            UIInroomView::SetLEVEL_HARD(UIInroomView::LEVEL_HARD() + 1);
            PlayStoredPuzzle();
        });
}

void UIHelpRoomView::StopOffer() {
    StopRoutine(offer_);
    offer_ = {};
}

// --- Buttons and settings ------------------------------------------------------------------

void UIHelpRoomView::PressLevel() {
    if (auto* panel = Setting1()) panel->Show(UIInroomView::COLOR(), UIInroomView::LEVEL_HARD());
    Log("PressLevel");
}

void UIHelpRoomView::OnUpdateInroomSetting1(int colorId, int levelId) {
    // The colour is stored first, since redrawing the board for the new puzzle reads it through
    // TempColor. The level doubles as the puzzle id.
    UIInroomView::SetCOLOR(colorId);
    UIInroomView::SetLEVEL_HARD(levelId);
    OnUpdateFenId(levelId);
    Log("OnUpdateInroomSetting1_" + std::to_string(colorId) + "_" + std::to_string(levelId));
}

void UIHelpRoomView::PressSetting() {
    UIManager::ShowPopup(UIPopupConstanceId::UISettingPopup);
    Log("PressSetting");
}

void UIHelpRoomView::PressHelp() {
    // The press is reported and changes nothing on the screen.
    Log("PressHelp_True");
}

void UIHelpRoomView::PressPlay() {
    // The game screen plays the stored puzzle: make it the one shown here.
    if (chessHardItem != nullptr) UIInroomView::SetLEVEL_HARD(chessHardItem->Id());
    PlayStoredPuzzle();
    Log("PressPlay");
}

void UIHelpRoomView::PlayStoredPuzzle() {
    // Hiding has to come before ShowView, or the game screen would be hidden along with the rest.
    UIManager::HideAllPopup();
    UIManager::HideAllView();
    UIManager::ShowView(UIViewConstanceId::UIInroomView, {UIInroomView::kHard});
}

void UIHelpRoomView::PressLeaveRoom() {
    LeaveRoom();
}

// --- Texts and colours ---------------------------------------------------------------------

void UIHelpRoomView::OnEnable() {
    // Dropping the old handler first keeps one subscription, even if the view is enabled twice in
    // a row.
    LocalizationManager::UnsubscribeOnUpdateText(textHandler_);
    textHandler_ = LocalizationManager::SubscribeOnUpdateText([this] { ShowLevelTitle(); });
}

void UIHelpRoomView::OnDisable() {
    // The handler captures this view, so it must not stay subscribed once the view is off.
    LocalizationManager::UnsubscribeOnUpdateText(textHandler_);
    textHandler_ = {};
}

void UIHelpRoomView::ShowLevelTitle() {
    // Until the first puzzle is requested levelNumber_ is just its default, and a language change
    // must not put it on the screen.
    if (!hasLevel_) return;
    if (parts_.levelTxt != nullptr) {
        parts_.levelTxt->SetText(
            UIInroomView::LevelTitle(LocalizationConstanceId::level_hard_detail_txt, levelNumber_));
    }
    if (parts_.helpTxt != nullptr)
        parts_.helpTxt->SetText(
            LocalizationManager::GetText(LocalizationConstanceId::help_done_btn));
}

int UIHelpRoomView::TempColor() const {
    return UIInroomView::COLOR();
}

void UIHelpRoomView::Log(std::string_view content) const {
    // A callback given at construction replaces the analytics service, so an event goes to one of
    // the two, not both.
    if (logCustom_) {
        logCustom_(UIViewConstanceId::UIHelpRoomView, content, "");
    } else {
        AnalyticsManager::LogCustom(UIViewConstanceId::UIHelpRoomView, content, "");
    }
}

}  // namespace screens
