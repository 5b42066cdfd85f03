#include "config/PlayerSettings.h"

#include "config/StoredBool.h"

int PlayerSettings::ReadInt(std::string_view key, int defaultValue) const {
    return store_().GetInt(key, defaultValue);
}

void PlayerSettings::WriteInt(std::string_view key, int value) {
    store_().SetInt(key, value);
}

bool PlayerSettings::ReadBool(std::string_view key, bool defaultValue) const {
    return StoredBool::GetBool(store_(), key, defaultValue);
}

void PlayerSettings::WriteBool(std::string_view key, bool value) {
    StoredBool::SetBool(store_(), key, value);
}

int PlayerSettings::LanguageId() const {
    return ReadInt(kLanguageIdKey, kNoLanguage);
}
void PlayerSettings::SetLanguageId(int languageId) {
    WriteInt(kLanguageIdKey, languageId);
}

bool PlayerSettings::NotificationIsOn() const {
    return ReadBool(kNotificationIsOnKey, true);
}
void PlayerSettings::SetNotificationIsOn(bool on) {
    WriteBool(kNotificationIsOnKey, on);
}
bool PlayerSettings::VibrateIsOn() const {
    return ReadBool(kVibrateIsOnKey, true);
}
void PlayerSettings::SetVibrateIsOn(bool on) {
    WriteBool(kVibrateIsOnKey, on);
}
int PlayerSettings::SoundValue() const {
    return ReadInt(kSoundValueKey, kDefaultVolume);
}
void PlayerSettings::SetSoundValue(int level) {
    WriteInt(kSoundValueKey, level);
}
int PlayerSettings::MusicValue() const {
    return ReadInt(kMusicValueKey, kDefaultVolume);
}
void PlayerSettings::SetMusicValue(int level) {
    WriteInt(kMusicValueKey, level);
}
int PlayerSettings::WeakColor() const {
    return ReadInt(kWeakColorKey, 0);
}
void PlayerSettings::SetWeakColor(int colourSet) {
    WriteInt(kWeakColorKey, colourSet);
}

int PlayerSettings::Level() const {
    return ReadInt(kLevelKey, kDefaultLevel);
}
void PlayerSettings::SetLevel(int level) {
    WriteInt(kLevelKey, level);
}
int PlayerSettings::LevelHard() const {
    return ReadInt(kLevelHardKey, 0);
}
void PlayerSettings::SetLevelHard(int id) {
    WriteInt(kLevelHardKey, id);
}
int PlayerSettings::Color() const {
    return ReadInt(kColorKey, 0);
}
void PlayerSettings::SetColor(int side) {
    WriteInt(kColorKey, side);
}
int PlayerSettings::FirstClassic() const {
    return ReadInt(kFirstClassicKey, 0);
}
void PlayerSettings::SetFirstClassic(int first) {
    WriteInt(kFirstClassicKey, first);
}
int PlayerSettings::FirstHide() const {
    return ReadInt(kFirstHideKey, 0);
}
void PlayerSettings::SetFirstHide(int first) {
    WriteInt(kFirstHideKey, first);
}
int PlayerSettings::HintLevel() const {
    return ReadInt(kHintLevelKey, kHintLevelOfBot);
}
void PlayerSettings::SetHintLevel(int level) {
    WriteInt(kHintLevelKey, level);
}
bool PlayerSettings::WxfNotation() const {
    return ReadBool(kNotationKey, false);
}
void PlayerSettings::SetWxfNotation(bool wxf) {
    WriteBool(kNotationKey, wxf);
}

int PlayerSettings::TotalPlayCount() const {
    return ReadInt(kTotalPlayCountKey, 0);
}
void PlayerSettings::SetTotalPlayCount(int count) {
    WriteInt(kTotalPlayCountKey, count);
}
int PlayerSettings::TotalPlayWin() const {
    return ReadInt(kTotalPlayWinKey, 0);
}
void PlayerSettings::SetTotalPlayWin(int count) {
    WriteInt(kTotalPlayWinKey, count);
}
int PlayerSettings::TotalPlayLose() const {
    return ReadInt(kTotalPlayLoseKey, 0);
}
void PlayerSettings::SetTotalPlayLose(int count) {
    WriteInt(kTotalPlayLoseKey, count);
}
bool PlayerSettings::IsReview() const {
    return ReadBool(kIsReviewKey, false);
}
void PlayerSettings::SetIsReview(bool done) {
    WriteBool(kIsReviewKey, done);
}
bool PlayerSettings::IsHardSolved(int hardId) const {
    return ReadBool(HardModeKey(hardId), false);
}
void PlayerSettings::SetHardSolved(int hardId, bool solved) {
    WriteBool(HardModeKey(hardId), solved);
}

bool PlayerSettings::LevelOffered(int game) const {
    return ReadBool(std::string(kLevelOfferedKeyPrefix) + std::to_string(game), false);
}

void PlayerSettings::SetLevelOffered(int game) {
    WriteBool(std::string(kLevelOfferedKeyPrefix) + std::to_string(game), true);
}

std::string PlayerSettings::HardModeKey(int hardId) {
    return std::string(kHardModeKeyPrefix) + std::to_string(hardId);
}
