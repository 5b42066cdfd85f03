// The game screen's static accessors of the player's settings (PlayerSettings): the stored
// values under their "UIInroomView_" keys and the values of the run.
#include <string>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "screens/UIInroomView.h"

namespace screens {

namespace {

// Fetched anew on each call and never cached here, so the accessors below hold no state of their
// own.
PlayerSettings& Settings() {
    return PreferenceStores::Player();
}

}  // namespace

int UIInroomView::LEVEL() {
    return Settings().Level();
}
// The value is passed on without a range check here. PressNextLevel tests HasNextLevel first: from
// level 3 it stores 4 only if 4 is below kLevelCount.
void UIInroomView::SetLEVEL(int level) {
    Settings().SetLevel(level);
}
int UIInroomView::LEVEL_HARD() {
    return Settings().LevelHard();
}
// PressNextLevel moves on by one id, and only while the next id is below HardCount(): with 10
// puzzles, 8 becomes 9, but 9 stays. A count of -1 offers no next puzzle.
void UIInroomView::SetLEVEL_HARD(int id) {
    Settings().SetLevelHard(id);
}
int UIInroomView::COLOR() {
    return Settings().Color();
}
void UIInroomView::SetCOLOR(int side) {
    Settings().SetColor(side);
}
int UIInroomView::FIRST_CLASSIC() {
    return Settings().FirstClassic();
}
void UIInroomView::SetFIRST_CLASSIC(int first) {
    Settings().SetFirstClassic(first);
}
int UIInroomView::FIRST_HIDE() {
    return Settings().FirstHide();
}
void UIInroomView::SetFIRST_HIDE(int first) {
    Settings().SetFirstHide(first);
}
int UIInroomView::TOTAL_PLAY_COUNT() {
    return Settings().TotalPlayCount();
}
void UIInroomView::SetTOTAL_PLAY_COUNT(int count) {
    Settings().SetTotalPlayCount(count);
}
int UIInroomView::TOTAL_PLAY_WIN() {
    return Settings().TotalPlayWin();
}
void UIInroomView::SetTOTAL_PLAY_WIN(int count) {
    Settings().SetTotalPlayWin(count);
}
// SetChieuHet clears this count only after the review prompt has made its decision on a win.
int UIInroomView::TOTAL_PLAY_LOSE() {
    return Settings().TotalPlayLose();
}
void UIInroomView::SetTOTAL_PLAY_LOSE(int count) {
    Settings().SetTotalPlayLose(count);
}
bool UIInroomView::IS_REVIEW() {
    return Settings().IsReview();
}
void UIInroomView::SetIS_REVIEW(bool done) {
    Settings().SetIsReview(done);
}
int UIInroomView::HINT_LEVEL() {
    return Settings().HintLevel();
}
void UIInroomView::SetHINT_LEVEL(int level) {
    Settings().SetHintLevel(level);
}

std::string UIInroomView::HardModeKey(int hardId) {
    return PlayerSettings::HardModeKey(hardId);
}

int UIInroomView::WIN_LIEN_TIEP() {
    return Settings().WinStreak();
}
void UIInroomView::SetWIN_LIEN_TIEP(int count) {
    Settings().SetWinStreak(count);
}
// Set before ShowReview starts, so it stays true even when the review fails; IS_REVIEW is the one
// that needs a success.
bool UIInroomView::SHOW_REVIEW_TODAY() {
    return Settings().ReviewAsked();
}
void UIInroomView::SetSHOW_REVIEW_TODAY(bool asked) {
    Settings().SetReviewAsked(asked);
}
// Separate from COLOR: this is the value TempColor() hands to the piece views.
int UIInroomView::TEMP_COLOR() {
    return Settings().GameColor();
}
void UIInroomView::SetTEMP_COLOR(int side) {
    Settings().SetGameColor(side);
}
// The sense is the reverse of FIRST_CLASSIC and FIRST_HIDE, where 0 stands for the player; here
// the player is true.
bool UIInroomView::I_AM_FIRST() {
    return Settings().PlayerFirst();
}
void UIInroomView::SetI_AM_FIRST(bool first) {
    Settings().SetPlayerFirst(first);
}

}  // namespace screens
