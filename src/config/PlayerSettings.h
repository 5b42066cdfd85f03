#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "host/core/HandlerList.h"
#include "host/storage/PreferenceStore.h"

// The player's settings and statistics: the stored choices (language, sound, piece colours,
// level and side, the move list's notation), the play counters, the review flag and the solved
// puzzle markers, each read and written under its stored key; and the values that last only
// for the run (games won in a row, whether the review prompt started, the current game's
// colour and who moves first in it). The stored values are read from the plain store installed
// at the time of the call, so the object follows PreferenceStores::Install.
//
// Every stored int has its valid range (see the accessors). A stored value outside it (written
// by hand, or by a damaged copy) is read as the nearest end of the range or, where no end
// means anything, as the default; it is logged once per run and key. A setter given a value
// outside the range stores the corrected value, logged the same way, so nothing wrong is
// written back.
class PlayerSettings {
  public:
    // The store the stored values are read from and written to, asked at every call.
    using StoreSource = host::PreferenceStore& (*)();

    static constexpr std::string_view kLanguageIdKey = "UIMainScreenView_LanguageId";
    static constexpr std::string_view kNotificationIsOnKey = "UISettingPopup_Notification_IsOn";
    static constexpr std::string_view kVibrateIsOnKey = "UISettingPopup_Vibrate_IsOn";
    static constexpr std::string_view kSoundValueKey = "UISettingPopup_Sound_Value";
    static constexpr std::string_view kMusicValueKey = "UISettingPopup_Music_Value";
    static constexpr std::string_view kWeakColorKey = "UISettingPopup_Weak_Color";
    static constexpr std::string_view kLevelKey = "UIInroomView_LEVEL";
    static constexpr std::string_view kLevelHardKey = "UIInroomView_LEVEL_HARD";
    static constexpr std::string_view kColorKey = "UIInroomView_COLOR";
    static constexpr std::string_view kFirstClassicKey = "UIInroomView_FIRST_CLASSIC";
    static constexpr std::string_view kFirstHideKey = "UIInroomView_FIRST_HIDE";
    static constexpr std::string_view kTotalPlayCountKey = "UIInroomView_TOTAL_PLAY_COUNT";
    static constexpr std::string_view kTotalPlayWinKey = "UIInroomView_TOTAL_PLAY_WIN";
    static constexpr std::string_view kTotalPlayLoseKey = "UIInroomView_TOTAL_PLAY_LOSE";
    static constexpr std::string_view kIsReviewKey = "UIInroomView_IS_REVIEW";
    static constexpr std::string_view kHardModeKeyPrefix = "UIInroomView_HardMode";
    static constexpr std::string_view kHintLevelKey = "UIInroomView_HINT_LEVEL";
    static constexpr std::string_view kNotationKey = "UIMoveListPanel_NOTATION";
    // Followed by the game (0 Classic, 1 Hide): its level choice was offered to a new player.
    static constexpr std::string_view kLevelOfferedKeyPrefix = "UIInroomView_LEVEL_OFFERED_";

    // The language id of no choice yet (the platform's Unknown member).
    static constexpr int kNoLanguage = 42;
    static constexpr int kDefaultVolume = 4;
    static constexpr int kDefaultLevel = 4;
    // The hint level that follows the bot's level.
    static constexpr int kHintLevelOfBot = -1;
    static constexpr int kMaxVolume = 5;
    // The bot's levels: the engine's built-in ones and the online one after them.
    static constexpr int kLevelCount = 9;
    // Far beyond any player's games, and far enough below the int's end that a count of it
    // can still be raised by one.
    static constexpr int kMaxCount = 1000000000;
    // Strong hints, the default: the strongest built-in level that answers quickly.
    static constexpr int kHintLevelStrong = -2;

    // The valid values of a stored int: a value outside reads as the nearest end when
    // `clamp`, else as `fallback`.
    struct Range {
        int min;
        int max;
        int fallback;
        bool clamp;
        int Correct(int value) const;
    };

    // Where the corrections of stored values are reported (the game's log by default).
    using Report = std::function<void(const std::string&)>;

    explicit PlayerSettings(StoreSource store, Report report = {});

    // The chosen language (a platform language id, 0..kNoLanguage), kNoLanguage before the
    // first choice; any other stored id reads as kNoLanguage, so the player chooses again.
    int LanguageId() const;
    void SetLanguageId(int languageId);

    bool NotificationIsOn() const;
    void SetNotificationIsOn(bool on);
    bool VibrateIsOn() const;
    void SetVibrateIsOn(bool on);
    // Volume levels 0..kMaxVolume (clamped).
    int SoundValue() const;
    void SetSoundValue(int level);
    int MusicValue() const;
    void SetMusicValue(int level);

    // Which of the two Black piece sets is drawn, 0 or 1 (else 0). Writing it raises no event: the
    // colour choice raises OnUpdateWeakColor once it has stored its choice.
    int WeakColor() const;
    void SetWeakColor(int colourSet);
    // Raised after a new WeakColor was stored; piece views redraw on it.
    host::HandlerList<>& OnUpdateWeakColor() { return onUpdateWeakColor_; }

    // Bot level index of Classic and Hide games, 0..kLevelCount - 1 (else kDefaultLevel).
    int Level() const;
    void SetLevel(int level);
    // Id of the current hard puzzle, 0 or more (else 0).
    int LevelHard() const;
    void SetLevelHard(int id);
    // The player's side: 0 Red, 1 Black (else 0).
    int Color() const;
    void SetColor(int side);
    // Who moves first: 0 the player, 1 the bot (else 0).
    int FirstClassic() const;
    void SetFirstClassic(int first);
    int FirstHide() const;
    void SetFirstHide(int first);
    // The hint level index (0..kLevelCount - 1), kHintLevelOfBot, or kHintLevelStrong (when
    // nothing or anything else is stored).
    int HintLevel() const;
    void SetHintLevel(int level);
    // The move list writes WXF notation (stored 1) instead of Chinese (anything else).
    bool WxfNotation() const;
    void SetWxfNotation(bool wxf);

    // Games finished, games won, and games lost since the last win: 0..kMaxCount (clamped).
    int TotalPlayCount() const;
    void SetTotalPlayCount(int count);
    int TotalPlayWin() const;
    void SetTotalPlayWin(int count);
    int TotalPlayLose() const;
    void SetTotalPlayLose(int count);
    // Whether the store-review flow has completed once.
    bool IsReview() const;
    void SetIsReview(bool done);
    // A hard puzzle's solved marker, kept under HardModeKey(id).
    bool IsHardSolved(int hardId) const;
    void SetHardSolved(int hardId, bool solved);
    // The key of a hard puzzle's solved marker: the prefix and the id in plain decimal.
    static std::string HardModeKey(int hardId);
    // Whether a game's level choice has been offered before its first game.
    bool LevelOffered(int game) const;
    void SetLevelOffered(int game);

    // This run only, never stored.
    // Games won in a row; a defeat or a draw sets it to 0.
    int WinStreak() const { return winStreak_; }
    void SetWinStreak(int count) { winStreak_ = count; }
    // The review prompt has been started.
    bool ReviewAsked() const { return reviewAsked_; }
    void SetReviewAsked(bool asked) { reviewAsked_ = asked; }
    // The stored colour choice as the current game started with it, read by its piece views.
    int GameColor() const { return gameColor_; }
    void SetGameColor(int side) { gameColor_ = side; }
    // The player moves first in the current game.
    bool PlayerFirst() const { return playerFirst_; }
    void SetPlayerFirst(bool first) { playerFirst_ = first; }

  private:
    int ReadInt(std::string_view key, const Range& range) const;
    void WriteInt(std::string_view key, int value, const Range& range);
    void ReportCorrection(std::string_view key, int value, int corrected, const char* what) const;
    // Kept as the ints 1 and 0: true exactly when the key holds 1, the default when missing.
    bool ReadBool(std::string_view key, bool defaultValue) const;
    void WriteBool(std::string_view key, bool value);

    StoreSource store_;
    Report report_;
    // The keys whose correction was logged in this run.
    mutable std::set<std::string, std::less<>> reported_;
    host::HandlerList<> onUpdateWeakColor_;
    int winStreak_ = 0;
    bool reviewAsked_ = false;
    int gameColor_ = 0;
    bool playerFirst_ = false;
};
