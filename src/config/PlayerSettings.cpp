/*
 * Gives typed access to the player's stored settings and counters. Each int accessor pairs a key
 * with a Range, and ReadInt and WriteInt pass the value through Range::Correct, so callers and the
 * store get only corrected values. Bools go through StoredBool instead and have no range. The
 * store is fetched through store_ at each access and no stored value is cached, so a reference to
 * it must not be kept across calls.
 */
#include "config/PlayerSettings.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/xDebug.h"
#include "config/StoredBool.h"
#include "engine/EngineCode.h"

namespace {

// The engine's levels and the online one.
static_assert(PlayerSettings::kLevelCount == EngineCode::LEVEL_COUNT + 1);

// A platform language id; an unknown one is no choice yet.
constexpr PlayerSettings::Range kLanguageRange{0, PlayerSettings::kNoLanguage,
                                               PlayerSettings::kNoLanguage, false};
// The fields are min, max, fallback and clamp. With clamp set, a stored 9 reads as 5 and -3 as 0,
// while the fallback 4 serves only a missing key.
constexpr PlayerSettings::Range kVolumeRange{0, PlayerSettings::kMaxVolume,
                                             PlayerSettings::kDefaultVolume, true};
// A choice of two: a side, who moves first, a piece set.
constexpr PlayerSettings::Range kChoiceRange{0, 1, 0, false};
// Without clamp, a stored 12 reads as the default level 4, not as the last level 8.
constexpr PlayerSettings::Range kLevelRange{0, PlayerSettings::kLevelCount - 1,
                                            PlayerSettings::kDefaultLevel, false};
// A puzzle id; whether the configuration has it is the game screen's business.
constexpr PlayerSettings::Range kPuzzleRange{0, std::numeric_limits<int>::max(), 0, false};
// The range starts at -2 so that the two special choices, -2 and -1, pass as valid beside the real
// levels 0 to 8.
constexpr PlayerSettings::Range kHintLevelRange{PlayerSettings::kHintLevelStrong,
                                                PlayerSettings::kLevelCount - 1,
                                                PlayerSettings::kHintLevelStrong, false};
// A caller that raises a count already at the limit gives 1000000001, which is stored as
// 1000000000 again.
constexpr PlayerSettings::Range kCountRange{0, PlayerSettings::kMaxCount, 0, true};

}  // namespace

PlayerSettings::PlayerSettings(StoreSource store, Report report)
    : store_(store), report_(std::move(report)) {
    // Calling an empty std::function throws, so an empty report is replaced here and
    // ReportCorrection can call report_ without a check.
    if (!report_) report_ = [](const std::string& line) { Quorin::xDebug::LogWarning(line); };
}

// The fallback must itself be a valid value: it is returned here unchecked, and ReadInt also hands
// it to the store as the answer for a missing key.
int PlayerSettings::Range::Correct(int value) const {
    if (value >= min && value <= max) return value;
    return clamp ? std::clamp(value, min, max) : fallback;
}

// Reads and writes share reported_, so a key reported while reading stays silent when a setter
// later gets a bad value for it. The set is mutable because the const getters end up here.
void PlayerSettings::ReportCorrection(std::string_view key, int value, int corrected,
                                      const char* what) const {
    if (reported_.find(key) != reported_.end()) return;
    // The key is marked before report_ runs, so a report function that reads the same setting does
    // not report it again without end.
    reported_.emplace(key);
    report_("The player's setting " + std::string(key) + " " + what + " " + std::to_string(value) +
            ", which is out of range; it is taken as " + std::to_string(corrected));
}

// The correction affects only the returned value. The store keeps the wrong one until the setter
// for that key is called.
int PlayerSettings::ReadInt(std::string_view key, const Range& range) const {
    const int value = store_().GetInt(key, range.fallback);
    const int corrected = range.Correct(value);
    if (corrected != value) ReportCorrection(key, value, corrected, "holds");
    return corrected;
}

// The corrected value is what gets stored: a volume of 7 is written as 5, and a level of 9 as the
// default 4.
void PlayerSettings::WriteInt(std::string_view key, int value, const Range& range) {
    const int corrected = range.Correct(value);
    if (corrected != value) ReportCorrection(key, value, corrected, "was given");
    store_().SetInt(key, corrected);
}

// The default answers only for a missing key. A stored 2 reads as false even for settings that
// default to true, such as NotificationIsOn.
bool PlayerSettings::ReadBool(std::string_view key, bool defaultValue) const {
    return StoredBool::GetBool(store_(), key, defaultValue);
}

void PlayerSettings::WriteBool(std::string_view key, bool value) {
    StoredBool::SetBool(store_(), key, value);
}

// Here the fallback equals the upper end, so a stored 50 and a stored -1 both read as 42, as does
// a missing key.
int PlayerSettings::LanguageId() const {
    return ReadInt(kLanguageIdKey, kLanguageRange);
}
void PlayerSettings::SetLanguageId(int languageId) {
    WriteInt(kLanguageIdKey, languageId, kLanguageRange);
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
    return ReadInt(kSoundValueKey, kVolumeRange);
}
void PlayerSettings::SetSoundValue(int level) {
    WriteInt(kSoundValueKey, level, kVolumeRange);
}
int PlayerSettings::MusicValue() const {
    return ReadInt(kMusicValueKey, kVolumeRange);
}
void PlayerSettings::SetMusicValue(int level) {
    WriteInt(kMusicValueKey, level, kVolumeRange);
}
int PlayerSettings::WeakColor() const {
    return ReadInt(kWeakColorKey, kChoiceRange);
}
void PlayerSettings::SetWeakColor(int colourSet) {
    WriteInt(kWeakColorKey, colourSet, kChoiceRange);
}

int PlayerSettings::Level() const {
    return ReadInt(kLevelKey, kLevelRange);
}
void PlayerSettings::SetLevel(int level) {
    WriteInt(kLevelKey, level, kLevelRange);
}
// Only negative ids are corrected, to 0, because the range reaches up to the largest int.
int PlayerSettings::LevelHard() const {
    return ReadInt(kLevelHardKey, kPuzzleRange);
}
void PlayerSettings::SetLevelHard(int id) {
    WriteInt(kLevelHardKey, id, kPuzzleRange);
}
int PlayerSettings::Color() const {
    return ReadInt(kColorKey, kChoiceRange);
}
void PlayerSettings::SetColor(int side) {
    WriteInt(kColorKey, side, kChoiceRange);
}
int PlayerSettings::FirstClassic() const {
    return ReadInt(kFirstClassicKey, kChoiceRange);
}
void PlayerSettings::SetFirstClassic(int first) {
    WriteInt(kFirstClassicKey, first, kChoiceRange);
}
int PlayerSettings::FirstHide() const {
    return ReadInt(kFirstHideKey, kChoiceRange);
}
void PlayerSettings::SetFirstHide(int first) {
    WriteInt(kFirstHideKey, first, kChoiceRange);
}
// The result may be negative, so a caller must handle -1 and -2 before using it as a level index.
int PlayerSettings::HintLevel() const {
    return ReadInt(kHintLevelKey, kHintLevelRange);
}
void PlayerSettings::SetHintLevel(int level) {
    WriteInt(kHintLevelKey, level, kHintLevelRange);
}
bool PlayerSettings::WxfNotation() const {
    return ReadBool(kNotationKey, false);
}
void PlayerSettings::SetWxfNotation(bool wxf) {
    WriteBool(kNotationKey, wxf);
}

int PlayerSettings::TotalPlayCount() const {
    return ReadInt(kTotalPlayCountKey, kCountRange);
}
// Takes the whole new total, not an increment, so a caller adds to the value it has read.
void PlayerSettings::SetTotalPlayCount(int count) {
    WriteInt(kTotalPlayCountKey, count, kCountRange);
}
int PlayerSettings::TotalPlayWin() const {
    return ReadInt(kTotalPlayWinKey, kCountRange);
}
void PlayerSettings::SetTotalPlayWin(int count) {
    WriteInt(kTotalPlayWinKey, count, kCountRange);
}
int PlayerSettings::TotalPlayLose() const {
    return ReadInt(kTotalPlayLoseKey, kCountRange);
}
void PlayerSettings::SetTotalPlayLose(int count) {
    WriteInt(kTotalPlayLoseKey, count, kCountRange);
}
bool PlayerSettings::IsReview() const {
    return ReadBool(kIsReviewKey, false);
}
void PlayerSettings::SetIsReview(bool done) {
    WriteBool(kIsReviewKey, done);
}
// Each puzzle has its own key, such as UIInroomView_HardMode12 for id 12, so an id that was never
// written reads as unsolved.
bool PlayerSettings::IsHardSolved(int hardId) const {
    return ReadBool(HardModeKey(hardId), false);
}
void PlayerSettings::SetHardSolved(int hardId, bool solved) {
    WriteBool(HardModeKey(hardId), solved);
}

bool PlayerSettings::LevelOffered(int game) const {
    return ReadBool(std::string(kLevelOfferedKeyPrefix) + std::to_string(game), false);
}

// Can only set the marker, since the stored value is fixed to true. The key must be built exactly
// as in LevelOffered.
void PlayerSettings::SetLevelOffered(int game) {
    WriteBool(std::string(kLevelOfferedKeyPrefix) + std::to_string(game), true);
}

std::string PlayerSettings::HardModeKey(int hardId) {
    return std::string(kHardModeKeyPrefix) + std::to_string(hardId);
}
