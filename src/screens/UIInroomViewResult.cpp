// The end of a game on the game screen: the statistics it adds to, the result shown until the
// player chooses what comes next, and those choices.
#include <optional>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/RoomHint.h"
#include "screens/InroomLayout.h"
#include "screens/InroomReviewPrompt.h"
#include "screens/InroomStatistics.h"
#include "screens/SavedGameStore.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomView.h"
#include "screens/UIMoveListPanel.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using Quorin::MiniPopup::UIManager;
using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

namespace {

void SetActive(host::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

}  // namespace

void UIInroomView::SetChieuHet(bool isChieuHet, bool iWin, bool canTracking) {
    isChieuHet_ = isChieuHet;
    // A finished game is not continued.
    if (isChieuHet_) SavedGameStore::Clear();
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
    controls_.ShowCounts();
    if (!canTracking) return;
    // A game ended again after an undo keeps the outcome it was counted with.
    const bool count = !counted_;
    counted_ = true;
    if (count) {
        InroomStatistics::CountFinished();
        SendEndEvent(iWin, false);
    }
    if (!isChieuHet_) return;

    if (!iWin) {
        SoundManager::PlaySound(SoundConstanceId::LoseGame5a0e89f1c58a0);
        if (count) {
            InroomStatistics::CountDefeat();
            InroomStatistics::CountResult(typePress_, StatisticsLevel(),
                                          LevelStatistics::Outcome::Loss);
        }
        result_ = Result::Loss;
        ShowResult();
        return;
    }

    SoundManager::PlaySound(SoundConstanceId::WinGame5a3ddb4b00268);
    if (count) {
        InroomStatistics::CountVictory();
        InroomStatistics::CountResult(typePress_, StatisticsLevel(), LevelStatistics::Outcome::Win);
        if (!IS_REVIEW() && InroomReviewPrompt::ShouldAsk(
                                typePress_ == kHard ? std::optional(LEVEL_HARD()) : std::nullopt)) {
            SetSHOW_REVIEW_TODAY(true);
            ShowReview();
        }
    }
    if (typePress_ == kHard) {
        PreferenceStores::Player().SetHardSolved(LEVEL_HARD(), true);
        ShowHelpPicture(true);
    }
    if (count) InroomStatistics::ClearDefeats();
    result_ = Result::Win;
    ShowResult();
}

void UIInroomView::SetDraw(bool canTracking) {
    isChieuHet_ = true;
    // A finished game is not continued.
    SavedGameStore::Clear();
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
    controls_.ShowCounts();
    if (!canTracking) return;
    if (!counted_) {
        counted_ = true;
        InroomStatistics::CountFinished();
        SendEndEvent(false, true);
        // Played, neither won nor lost; the wins are no longer in a row.
        InroomStatistics::CountDraw();
        InroomStatistics::CountResult(typePress_, StatisticsLevel(),
                                      LevelStatistics::Outcome::Draw);
    }
    result_ = Result::Draw;
    ShowResult();
}

// The counters are sent as they stand: "PlayCount" already counts this game, "Win" and "Lose"
// do not yet.
void UIInroomView::SendEndEvent(bool iWin, bool isDraw) const {
    analytics_.SendEnd(iWin, isDraw, typePress_ == kHard ? LEVEL_HARD() : LEVEL());
}

int UIInroomView::StatisticsLevel() const {
    if (typePress_ == kHard) return 0;
    const room::ChineseChessRoomPopup* room = room_.Get();
    return room != nullptr ? room->BotLv() : LEVEL();
}

bool UIInroomView::HasNextLevel() const {
    return (typePress_ == kClassic || typePress_ == kHide) &&
           StatisticsLevel() + 1 < UIInroomSetting0Controller::kLevelCount;
}

bool UIInroomView::HasNextPuzzle() const {
    // The puzzles may have been rebuilt (fewer, or none) since the game began.
    return typePress_ == kHard && LEVEL_HARD() + 1 < HardCount();
}

void UIInroomView::ShowResult() {
    if (result_ == Result::None) return;
    const bool win = result_ == Result::Win;
    SetActive(parts_.gameOverTransf, true);
    SetActive(parts_.victoryTransf, win);
    SetActive(parts_.loseTransf, result_ == Result::Loss);
    SetActive(parts_.drawTransf, result_ == Result::Draw);
    SetActive(parts_.resultActions, true);
    SetActive(parts_.nextLevelBtn, win && HasNextLevel());
    SetActive(parts_.nextPuzzleBtn, win && HasNextPuzzle());
    const room::ChineseChessRoomPopup* room = room_.Get();
    SetActive(parts_.resultUndoBtn, room != nullptr && room->CanUndo());
    InroomLayout::PlaceResultActions(parts_);
}

void UIInroomView::PressPlayAgain() {
    Reload();
    Log("PressPlayAgain");
}

void UIInroomView::PressNextLevel() {
    if (!isChieuHet_ || result_ != Result::Win) return;
    if (HasNextPuzzle()) {
        SetLEVEL_HARD(LEVEL_HARD() + 1);
        Reload();
        Log("PressNextPuzzle_" + std::to_string(LEVEL_HARD()));
        return;
    }
    if (!HasNextLevel()) return;
    SetLEVEL(StatisticsLevel() + 1);
    // The next level is a fresh game, not the position this one started from.
    startFen_.clear();
    Reload();
    Log("PressNextLevel_" + std::to_string(LEVEL()));
}

void UIInroomView::PressReview() {
    UIMoveListPanel* panel = moveList_.Get();
    if (panel == nullptr || !isChieuHet_) return;
    SetActive(parts_.gameOverTransf, false);
    reviewing_ = true;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    panel->Show();
    Log("PressReview");
}

void UIInroomView::PressStatistics() {
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    UIManager::ShowPopup(UIPopupConstanceId::UIStatisticsPopup, {typePress_, StatisticsLevel()});
    Log("PressStatistics");
}

}  // namespace screens
