#include "screens/UIInroomView.h"

#include "config/PreferenceStores.h"
#include "config/StoredBool.h"

namespace {

int Read(std::string_view key, int defaultValue = 0) {
    return PreferenceStores::Plain().GetInt(key, defaultValue);
}

void Write(std::string_view key, int value) {
    PreferenceStores::Plain().SetInt(key, value);
}

}  // namespace

int UIInroomView::LEVEL() {
    return Read(kLevelKey, kDefaultLevel);
}
void UIInroomView::SetLEVEL(int level) {
    Write(kLevelKey, level);
}
int UIInroomView::LEVEL_HARD() {
    return Read(kLevelHardKey);
}
void UIInroomView::SetLEVEL_HARD(int id) {
    Write(kLevelHardKey, id);
}
int UIInroomView::COLOR() {
    return Read(kColorKey);
}
void UIInroomView::SetCOLOR(int side) {
    Write(kColorKey, side);
}
int UIInroomView::FIRST_CLASSIC() {
    return Read(kFirstClassicKey);
}
void UIInroomView::SetFIRST_CLASSIC(int first) {
    Write(kFirstClassicKey, first);
}
int UIInroomView::FIRST_HIDE() {
    return Read(kFirstHideKey);
}
void UIInroomView::SetFIRST_HIDE(int first) {
    Write(kFirstHideKey, first);
}
int UIInroomView::TOTAL_PLAY_COUNT() {
    return Read(kTotalPlayCountKey);
}
void UIInroomView::SetTOTAL_PLAY_COUNT(int count) {
    Write(kTotalPlayCountKey, count);
}
int UIInroomView::TOTAL_PLAY_WIN() {
    return Read(kTotalPlayWinKey);
}
void UIInroomView::SetTOTAL_PLAY_WIN(int count) {
    Write(kTotalPlayWinKey, count);
}
int UIInroomView::TOTAL_PLAY_LOSE() {
    return Read(kTotalPlayLoseKey);
}
void UIInroomView::SetTOTAL_PLAY_LOSE(int count) {
    Write(kTotalPlayLoseKey, count);
}
bool UIInroomView::IS_REVIEW() {
    return StoredBool::GetBool(kIsReviewKey, false);
}
void UIInroomView::SetIS_REVIEW(bool done) {
    StoredBool::SetBool(kIsReviewKey, done);
}

std::string UIInroomView::HardModeKey(int hardId) {
    return std::string(kHardModeKeyPrefix) + std::to_string(hardId);
}
