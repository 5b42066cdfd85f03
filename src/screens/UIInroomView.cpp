/*
 * Runs the screen of a game: it builds the board room with its hint, setting panels and move list,
 * starts or resumes a Classic, Hide or Hard game, and turns button presses into calls on them.
 * OnCustomShow reads the arguments and goes through ResumeSaved or Reload; Reload resets what the
 * last game left and starts the kind held in typePress_. Restart, the leave button, changed
 * settings and records pass through ConfirmIfUnderWay first. These paths share isChieuHet_ (the
 * game has ended), moveCount_ and startFen_, and SaveGame keeps the stored game in step with the
 * room's record.
 */
#include "screens/UIInroomView.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "art/ArtNames.h"
#include "base/xDebug.h"
#include "config/ChessHardItem.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/device/StoreReview.h"
#include "host/scene/Scene.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/RoomHint.h"
#include "room/RoomLayout.h"
#include "room/SavedGame.h"
#include "screens/HardPuzzlePlacement.h"
#include "screens/InroomLayout.h"
#include "screens/InroomReviewPrompt.h"
#include "screens/InroomStatistics.h"
#include "screens/PuzzleGoal.h"
#include "screens/SavedGameStore.h"
#include "screens/UIMoveListPanel.h"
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

PlayerSettings& Settings() {
    return PreferenceStores::Player();
}

// The whole number with "," between groups of three digits.
std::string GroupDigits(long long value) {
    // The digits are taken without the sign, so that a minus is not counted as a digit when the
    // groups are formed; it is put back at the end.
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three. 1234567 has seven, so commas fall at i = 1 (6 left) and i = 4 (3 left), giving
        // 1,234,567. Without i > 0, 123456 would begin with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Accepts null, so a layout that leaves a part out needs no check at the call.
void SetActive(host::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

}  // namespace

// Solved: gold; unsolved: blue, a colour of a button that works (grey looks disabled).
const std::array<std::string_view, 2> UIInroomView::helpSprs = {art::ArtNames::kButtonGold,
                                                                art::ArtNames::kButtonBlue};

// analytics_ is built from the member services_, because the parameter has been moved from by
// then. This relies on services_ being declared before analytics_ in the class, since members are
// initialised in order of declaration.
UIInroomView::UIInroomView(Services services)
    : services_(std::move(services)), analytics_(services_.logCustom, services_.customEvent) {}

UIInroomView::~UIInroomView() = default;

void UIInroomView::SetParts(Parts parts) {
    parts_ = parts;
    controls_.SetParts({parts.undoBtn,
                        parts.hintBtn,
                        parts.hintLevelTxt,
                        {parts.victoryCountsTxt, parts.loseCountsTxt, parts.drawCountsTxt}});
}

// The builder owns its copy of the services, so the template can outlive the caller's arguments.
host::Template UIInroomView::Make(Services services) {
    return {std::string(UIViewConstanceId::UIInroomView),
            [services = std::move(services)] { return InroomLayout::Build(services); }};
}

// Builds the room first, since the hint, the controls and the move list are each handed a
// reference to it. Without a room parent nothing is built and room_, hint_ and moveList_ stay
// empty, which is why the other methods test them before use.
void UIInroomView::OnCustomAwake() {
    if (parts_.roomParent == nullptr) return;
    room::ChineseChessRoomPopup& room = room::RoomLayout::Build(*parts_.roomParent);
    room.SetInroomHost(this);
    room.SetPalette(this);
    room_ = &room;
    auto& hint = room.GetNode().AddComponent<room::RoomHint>();
    hint.SetRoom(&room);
    hint_ = &hint;
    controls_.Attach(&room, &hint);
    // Over the board and the bars, closed until the level button opens one.
    panels_.Make(GetNode());
    if (host::Node* node = host::Instantiate(UIMoveListPanel::Make(), GetNode())) {
        if (auto* panel = node->GetComponent<UIMoveListPanel>()) {
            panel->SetRoom(&room);
            panel->SetServices({services_.clipboard,
                                services_.clipboardText,
                                services_.dataDirectory,
                                {},
                                [this](std::string_view action) { Log(action); }});
            panel->OnStartGame.Add(
                [this](const game::GameRecord& record) { StartFromRecord(record); });
            moveList_ = panel;
        }
    }
}

void UIInroomView::SubscribePanels() {
    panels_.Subscribe(
        [this](int colorId, int firstId, int levelId) {
            OnUpdateInroomSetting0(colorId, firstId, levelId);
        },
        [this](int colorId, int levelId) { OnUpdateInroomSetting1(colorId, levelId); });
}

// --- Showing and leaving -------------------------------------------------------------------

void UIInroomView::OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    // The arguments are read by position: 0 is the kind of game, 1 whether to resume the saved
    // one. Shown without a kind, the view keeps the game it already holds and returns before
    // anything is reset.
    UIViewBase::OnCustomShow(instantiateData);
    // Banners rest below the board, never over its pieces.
    if (room::ChineseChessRoomPopup* room = room_.Get())
        UIManager::SetBannerAnchor(room->Scene().lowerBandTransf.Get());
    // Hiding dropped the panels' handlers; shown again with its game kept, it needs them too.
    SubscribePanels();
    const int* game = Quorin::MiniPopup::Core::ArgumentAt<int>(instantiateData, 0);
    if (game == nullptr) return;
    typePress_ = *game;
    // A start position belongs to the record it came from; left in place, it would replace the
    // normal layout of the next Classic game.
    startFen_.clear();
    const bool* resume = Quorin::MiniPopup::Core::ArgumentAt<bool>(instantiateData, 1);
    // Reload runs when resuming was not asked for or ResumeSaved found nothing to resume. A saved
    // game that fails to replay does not come back here, because Resume then calls Reload itself
    // and ResumeSaved still returns true.
    if (resume == nullptr || !*resume || !ResumeSaved()) Reload();
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    SoundManager::PlaySound(SoundConstanceId::JoinRoom59caf5ea85aff);
}

void UIInroomView::OnCustomHide() {
    panels_.Unsubscribe();
    // A hidden board searches no more.
    if (room::ChineseChessRoomPopup* room = room_.Get()) room->StopBotTurn();
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
}

// Closes one layer at a time: an open move list first, then nothing while the review dialog is up,
// and only then the room, with the same question as the leave button.
void UIInroomView::OnCustomForceClose() {
    if (UIMoveListPanel* panel = moveList_.Get(); panel != nullptr && panel->IsShown()) {
        panel->Hide();
        return;
    }
    // The review dialog answers the back key itself.
    if (host::StoreReview::IsOpen(GetScene())) return;
    PressLeaveRoom();
}

void UIInroomView::Leave() {
    // A game left is not offered again.
    SavedGameStore::Clear();
    UIManager::HideAllPopup();
    // The views are hidden before the main screen is shown; in the other order this call would
    // hide the main screen as well.
    UIManager::HideAllView();
    UIManager::ShowView(UIViewConstanceId::UIMainScreenView);
    Log("LeaveRoom");
}

// --- Starting a game ---------------------------------------------------------------------------

void UIInroomView::Reload() {
    // The panels are closed before the game starts, because OfferFirstLevel may open one again
    // further down. startFen_ is left alone, so restarting a game that came from a position begins
    // from that position again.
    panels_.HideAll();
    isChieuHet_ = false;
    counted_ = false;
    moveCount_ = 0;
    controls_.SetCounts(0, 0);
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
    // The new game replaces the kept one; it is kept again after its first move.
    SavedGameStore::Clear();
    HideBanners();
    SetTEMP_COLOR(COLOR());
    // Each start method reads typePress_ or the stored settings, so callers must set these before
    // Reload. A kind not listed here starts no game.
    switch (typePress_) {
        case kClassic:
            StartClassic();
            OfferFirstLevel();
            break;
        case kHide:
            StartHide();
            OfferFirstLevel();
            break;
        case kHard:
            StartHard();
            break;
        default:
            break;
    }
}

void UIInroomView::StartClassic() {
    // A stored first id of 0 means that the player begins. The player's side is Red in the room
    // and the bot's is Black, so I_AM_FIRST also picks the team that moves first.
    SetI_AM_FIRST(FIRST_CLASSIC() == 0);
    room::ChineseChessRoomPopup* room = room_.Get();
    if (room != nullptr && !startFen_.empty()) {
        // A game from a record or a pasted position: its side to move goes first.
        SetI_AM_FIRST(!startFen_.ends_with(" b"));
        room->NewGame(board::ChineseChessMode::Classic,
                      HardPuzzlePlacement::Place(startFen_.substr(0, startFen_.find(' '))), {},
                      I_AM_FIRST() ? board::Team::Red : board::Team::Black, {}, false,
                      board::Team::Black, LEVEL());
    } else if (room != nullptr) {
        room->NewGame(board::ChineseChessMode::Classic, board::ChessLayout::Classic(), {},
                      I_AM_FIRST() ? board::Team::Red : board::Team::Black, {}, false,
                      board::Team::Black, LEVEL());
    }
    // Levels are stored from 0 and shown from 1, so LEVEL() of 4 reads as 5 in the title.
    ShowLevelTitle(LocalizationConstanceId::level_title_txt, LEVEL() + 1);
    ShowHelpButton(false);
}

void UIInroomView::StartHide() {
    SetI_AM_FIRST(FIRST_HIDE() == 0);
    if (room::ChineseChessRoomPopup* room = room_.Get()) {
        // A random source given in the services is passed on to the layout; without one the layout
        // uses its own default.
        auto pieces = services_.random ? board::ChessLayout::Hide(services_.random)
                                       : board::ChessLayout::Hide();
        room->NewGame(board::ChineseChessMode::Hide, std::move(pieces), {},
                      I_AM_FIRST() ? board::Team::Red : board::Team::Black, {}, false,
                      board::Team::Black, LEVEL());
    }
    ShowLevelTitle(LocalizationConstanceId::level_title_txt, LEVEL() + 1);
    ShowHelpButton(false);
}

void UIInroomView::StartHard() {
    // In a hard puzzle the player's side always begins, and the bot plays at kHardBotLevel instead
    // of the stored LEVEL().
    SetI_AM_FIRST(true);
    const int hardId = LEVEL_HARD();
    if (room::ChineseChessRoomPopup* room = room_.Get()) {
        room->NewGame(board::ChineseChessMode::Classic, HardPieces(hardId), {}, board::Team::Red,
                      {}, false, board::Team::Black, kHardBotLevel);
    }
    ShowLevelTitle(LocalizationConstanceId::level_hard_detail_txt, hardId + 1);
    ShowHelpButton(true);
    ShowHelpPicture(Settings().IsHardSolved(hardId));
}

// Called after the game has started, so the panel opens over a board that is already set. Nothing
// is offered when the service is absent or declines.
void UIInroomView::OfferFirstLevel() {
    PlayerSettings& settings = Settings();
    // A game from a record or a pasted position keeps the level it was started at.
    if (!services_.offerFirstLevel || !services_.offerFirstLevel() || !startFen_.empty() ||
        settings.LevelOffered(typePress_))
        return;
    // Marked before the panel opens, so closing it without a choice counts too and the same kind
    // of game is not offered again.
    settings.SetLevelOffered(typePress_);
    panels_.OpenLevels(typePress_ == kHide, typePress_ == kClassic);
    Log("OfferLevel");
}

// Finds the puzzle by its Id, not by its place in the list. With no configuration, no such Id or a
// position that yields no piece, the result is empty and the cause is logged; the room still
// starts, with no pieces.
std::vector<std::unique_ptr<board::Chess>> UIInroomView::HardPieces(int hardId) {
    if (!GameManager::IsExists()) {
        Quorin::xDebug::Log("UIInroomView: no configuration, the hard board starts empty");
        return {};
    }
    for (const auto& item : GameManager::Instance()->ConfigGame().ChessHardItemLst()) {
        if (item == nullptr || item->Id() != hardId) continue;
        std::vector<std::unique_ptr<board::Chess>> pieces = HardPuzzlePlacement::Place(item->FEN());
        if (pieces.empty()) {
            Quorin::xDebug::Log("UIInroomView: hard puzzle " + std::to_string(hardId) +
                                " places no piece, the board starts empty");
        }
        return pieces;
    }
    Quorin::xDebug::Log("UIInroomView: no hard puzzle " + std::to_string(hardId) +
                        ", the board starts empty");
    return {};
}

// -1 means that there is no configuration, which differs from 0, a configuration with an empty
// puzzle list.
int UIInroomView::HardCount() {
    if (!GameManager::IsExists()) return -1;
    return static_cast<int>(GameManager::Instance()->ConfigGame().ChessHardItemLst().size());
}

std::string UIInroomView::LevelTitle(std::string_view key, int number) {
    std::string text = LocalizationManager::GetText(key);
    const std::string value = GroupDigits(number);
    constexpr std::string_view kPlaceholder = "$level";
    // Replaces each "$level" in the text. The next search starts behind the inserted number, so
    // the loop moves forward and ends; a translation without the placeholder comes back unchanged.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

void UIInroomView::OnEnable() {
    // Dropping the previous handler first keeps at most one subscription even if this runs twice
    // without OnDisable between. The handler captures this, so it must not outlive the view.
    LocalizationManager::UnsubscribeOnUpdateText(textHandler_);
    textHandler_ = LocalizationManager::SubscribeOnUpdateText([this] {
        // titleKey_ is empty until a game has set a title, and there is nothing to translate
        // before that.
        if (!titleKey_.empty()) ShowLevelTitle(titleKey_, titleNumber_);
        controls_.ShowHintLevel();
        controls_.ShowCounts();
    });
    controls_.ShowHintLevel();
}

void UIInroomView::OnDisable() {
    LocalizationManager::UnsubscribeOnUpdateText(textHandler_);
    textHandler_ = {};
}

void UIInroomView::ShowLevelTitle(std::string_view key, int number) {
    titleKey_ = std::string(key);
    titleNumber_ = number;
    const std::string title = LevelTitle(key, number);
    for (host::Text* text : {parts_.levelTxt, parts_.victoryTxt, parts_.loseTxt, parts_.drawTxt})
        if (text != nullptr) text->SetText(title);
    if (parts_.goalTxt != nullptr) {
        // The goal line is for hard puzzles only and reads LEVEL_HARD(), so typePress_ and the
        // puzzle's id must be set before the title is shown.
        const bool puzzle = typePress_ == kHard;
        parts_.goalTxt->GetNode().SetActive(puzzle);
        if (puzzle) parts_.goalTxt->SetText(PuzzleGoal::Text(LEVEL_HARD()));
    }
}

void UIInroomView::ShowHelpButton(bool shown) {
    SetActive(parts_.helpBtn, shown);
    // The footer is placed again after each change, since the help button has just joined or left
    // it.
    InroomLayout::PlaceFooter(parts_);
}

void UIInroomView::ShowHelpPicture(bool solved) {
    if (parts_.helpImg != nullptr) parts_.helpImg->SetSprite(std::string(helpSprs[solved ? 0 : 1]));
}

void UIInroomView::HideBanners() {
    result_ = Result::None;
    // Cleared together with the result; otherwise Update could take a closed move list for the end
    // of a review.
    reviewing_ = false;
    SetActive(parts_.resultActions, false);
    SetActive(parts_.victoryTransf, false);
    SetActive(parts_.loseTransf, false);
    SetActive(parts_.drawTransf, false);
    SetActive(parts_.gameOverTransf, false);
}

void UIInroomView::ShowReview() {
    Log("ShowReview");
    InroomReviewPrompt::Show(GetScene(),
                             {services_.openUrl, services_.storeLink, services_.reviewTexts});
}

// --- Buttons and settings ----------------------------------------------------------------------

void UIInroomView::PressReload() {
    auto reload = [this] {
        Reload();
        Log("PressReload");
    };
    ConfirmIfUnderWay(LocalizationConstanceId::confirm_reload_room_title, reload);
}

void UIInroomView::PressLeaveRoom() {
    ConfirmIfUnderWay(LocalizationConstanceId::confirm_leave_room_title, [this] { Leave(); });
}

// Runs the action at once when the game has ended or has no move yet, since nothing would be lost.
// Otherwise the action is handed to the yes/no box and may run after this method has returned, so
// it must hold copies of its values and no references to locals.
void UIInroomView::ConfirmIfUnderWay(std::string_view question,
                                     const std::function<void()>& action) {
    if (isChieuHet_ || moveCount_ == 0) {
        action();
        return;
    }
    UIManager::YesNoMessageBox(
        LocalizationManager::GetText(LocalizationConstanceId::notification_title),
        LocalizationManager::GetText(question), action);
}

void UIInroomView::PressHelp() {
    if (typePress_ != kHard) return;
    // The room is left for the solution: its game is not offered again.
    SavedGameStore::Clear();
    UIManager::HideAllView();
    UIManager::HideAllPopup();
    UIManager::ShowView(UIViewConstanceId::UIHelpRoomView, {LEVEL_HARD()});
    Log("PressHelp_True");
}

void UIInroomView::PressUndo() {
    // When the controls take nothing back, neither the result, the saved game nor the log is
    // touched.
    if (!controls_.Undo()) return;
    if (isChieuHet_) {
        // The move that ended the game is taken back: play goes on.
        isChieuHet_ = false;
        HideBanners();
    }
    SaveGame();
    Log("PressUndo");
}

void UIInroomView::PressHint() {
    if (!controls_.Hint(isChieuHet_)) return;
    // Saved at once because the number of hints used is part of the saved game.
    SaveGame();
    Log("PressHint_" + std::to_string(HintLevel()));
}

void UIInroomView::PressHintLevel() {
    // NextHintLevel makes the change; the log gets the level it returns.
    Log("PressHintLevel_" + std::to_string(controls_.NextHintLevel()));
}

int UIInroomView::HintLevel() const {
    return controls_.HintLevel();
}

void UIInroomView::Update() {
    controls_.RefreshButtons(isChieuHet_);
    // The move list closed after a review: the result is back.
    if (const UIMoveListPanel* panel = moveList_.Get();
        reviewing_ && (panel == nullptr || !panel->IsShown())) {
        reviewing_ = false;
        if (isChieuHet_) ShowResult();
    }
}

void UIInroomView::OnMoveApplied() {
    SaveGame();
}

// Either stores the running game or clears the store, so a finished game or one without moves
// leaves nothing to resume. Taking back the first move empties the record and therefore clears it
// too.
void UIInroomView::SaveGame() const {
    const room::ChineseChessRoomPopup* room = room_.Get();
    if (room == nullptr || isChieuHet_ || room->IsGameOver() || room->Record().Empty()) {
        SavedGameStore::Clear();
        return;
    }
    room::SavedGame saved;
    saved.game = typePress_;
    // The puzzle id has meaning only for hard puzzles; other games store 0.
    saved.puzzle = typePress_ == kHard ? LEVEL_HARD() : 0;
    saved.start = room->StartOfGame();
    saved.moves = room->Record().Moves();
    saved.undos = controls_.UndoCount();
    saved.hints = controls_.HintCount();
    SavedGameStore::Save(saved);
}

// Returns whether a game is now on the board. The room is checked here because Resume dereferences
// room_ without a test of its own.
bool UIInroomView::ResumeSaved() {
    const std::optional<room::SavedGame> saved = SavedGameStore::Load();
    if (!saved || room_.Get() == nullptr) return false;
    Resume(*saved);
    return true;
}

// Sets the kind of game, the first side and the puzzle from the saved data before the replay. If
// the moves do not replay, Reload starts a new game of that same kind, for a hard puzzle the same
// puzzle.
void UIInroomView::Resume(const room::SavedGame& saved) {
    panels_.HideAll();
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
    HideBanners();
    isChieuHet_ = false;
    counted_ = false;
    typePress_ = saved.game;
    SetTEMP_COLOR(COLOR());
    SetI_AM_FIRST(saved.start.teamFirst == board::Team::Red);
    if (typePress_ == kHard) SetLEVEL_HARD(saved.puzzle);
    room::ChineseChessRoomPopup& room = *room_.Get();
    if (!room.Replay(saved.start, saved.moves)) {
        Quorin::xDebug::LogWarning(
            "UIInroomView: the saved game cannot be replayed: a new game starts instead");
        Reload();
        return;
    }
    // The counts come back only after a successful replay; the failing path leaves them at the
    // zeros set by Reload.
    controls_.SetCounts(saved.undos, saved.hints);
    // With moves on the board, ConfirmIfUnderWay asks again before this game is given up.
    moveCount_ = static_cast<int>(room.Record().Size());
    if (typePress_ == kHard) {
        ShowLevelTitle(LocalizationConstanceId::level_hard_detail_txt, saved.puzzle + 1);
        ShowHelpButton(true);
        ShowHelpPicture(Settings().IsHardSolved(saved.puzzle));
    } else {
        // The level comes from the saved start and not from LEVEL(), which may have been changed
        // since: a botLv of 2 is shown as 3.
        ShowLevelTitle(LocalizationConstanceId::level_title_txt, saved.start.botLv + 1);
        ShowHelpButton(false);
    }
    Log("ResumeGame");
}

void UIInroomView::PressLevel() {
    // A hook, when set, takes the place of both built-in panels.
    if (inroomSettingHook_) {
        inroomSettingHook_();
    } else if (typePress_ == kHard) {
        panels_.OpenPuzzles();
    } else {
        // The room asks the engine service only in Classic games.
        panels_.OpenLevels(typePress_ == kHide, typePress_ == kClassic);
    }
    Log("PressLevel");
}

void UIInroomView::PressMoves() {
    UIMoveListPanel* panel = moveList_.Get();
    if (panel == nullptr) return;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    panel->Show();
    Log("PressMoves");
}

// Any record is played as a Classic game. The lambda copies the record, since the caller's
// reference may be gone by the time the player confirms.
void UIInroomView::StartFromRecord(const game::GameRecord& record) {
    const auto play = [this, record] {
        typePress_ = kClassic;
        // The kind and the position are set before Reload, which reads both through StartClassic.
        // They are changed inside the lambda, so declining leaves the current game as it was.
        startFen_ = record.StartFen();
        Reload();
        room::ChineseChessRoomPopup* room = room_.Get();
        // The moves go onto the game just started, from a copy of how it started.
        if (room != nullptr && !record.Empty()) {
            const game::GameStart start = room->StartOfGame();
            room->Replay(start, record.Moves());
        }
        Log("StartFromRecord");
    };
    ConfirmIfUnderWay(LocalizationConstanceId::confirm_reload_room_title, play);
}

void UIInroomView::PressSetting() {
    UIManager::ShowPopup(UIPopupConstanceId::UISettingPopup);
    Log("PressSetting");
}

// A confirmed change starts a new game; a game under way is given up only when the player says
// so, as for Restart. Declining keeps the game and the stored settings as they were.
void UIInroomView::OnUpdateInroomSetting0(int colorId, int firstId, int levelId) {
    // This panel serves Classic and Hide games; a change arriving during a hard puzzle is ignored.
    if (typePress_ != kClassic && typePress_ != kHide) return;
    ConfirmIfUnderWay(LocalizationConstanceId::confirm_reload_room_title, [=, this] {
        // The values are stored before Reload, because the new game reads its colour, level and
        // first side from the settings. Who goes first is kept separately for Hide and for
        // Classic.
        SetCOLOR(colorId);
        SetLEVEL(levelId);
        if (typePress_ == kHide)
            SetFIRST_HIDE(firstId);
        else
            SetFIRST_CLASSIC(firstId);
        Reload();
        Log("OnUpdateInroomSetting0" + std::to_string(colorId) + "_" + std::to_string(firstId) +
            "_" + std::to_string(levelId));
    });
}

void UIInroomView::OnUpdateInroomSetting1(int colorId, int levelId) {
    // The counterpart for hard puzzles. It takes no first side, since StartHard always lets the
    // player begin.
    if (typePress_ != kHard) return;
    ConfirmIfUnderWay(LocalizationConstanceId::confirm_reload_room_title, [=, this] {
        SetCOLOR(colorId);
        // Must precede Reload: StartHard takes the puzzle, its title and its solved mark from
        // LEVEL_HARD().
        SetLEVEL_HARD(levelId);
        Reload();
        Log("OnUpdateInroomSetting1_" + std::to_string(colorId) + "_" + std::to_string(levelId));
    });
}

void UIInroomView::Log(std::string_view content) const {
    analytics_.Log(content);
}

}  // namespace screens
