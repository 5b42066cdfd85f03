/*
 * Links the footer controls to the board and its hint component. Undo and Hint pass the request on
 * and count it only when it was accepted. The chosen hint level is kept in the player's settings:
 * NextHintLevel steps it on, HintLevel turns it into an engine level and ShowHintLevel writes the
 * badge. Counting does not redraw anything, so ShowCounts and RefreshButtons must be called to
 * bring the screen up to date.
 */
#include "screens/UndoHintControls.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "engine/EngineCode.h"
#include "host/widgets/Button.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/RoomHint.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

void UndoHintControls::Attach(room::ChineseChessRoomPopup* room, room::RoomHint* hint) {
    room_ = room;
    hint_ = hint;
}

bool UndoHintControls::Undo() {
    room::ChineseChessRoomPopup* room = room_.Get();
    if (room == nullptr || !room->CanUndo()) return false;
    // A hint belongs to the position about to be left, so it is withdrawn first. It stays
    // withdrawn even if the board then refuses the undo.
    CancelHint();
    if (!room->Undo()) return false;
    ++undoCount_;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return true;
}

bool UndoHintControls::Hint(bool ended) {
    room::RoomHint* hint = hint_.Get();
    // Ask comes last in the condition, so no search is started once the game has ended.
    if (hint == nullptr || ended || !hint->Ask(HintLevel())) return false;
    ++hintCount_;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return true;
}

namespace {

bool IsFixedLevel(int stored) {
    return stored >= 0 && stored < EngineCode::LEVEL_COUNT;
}

}  // namespace

int UndoHintControls::NextHintLevel() {
    PlayerSettings& settings = PreferenceStores::Player();
    const int stored = settings.HintLevel();
    // Strong, the bot's level, each engine level, then strong again.
    const int next = stored == PlayerSettings::kHintLevelOfBot                      ? 0
                     : IsFixedLevel(stored) && stored + 1 < EngineCode::LEVEL_COUNT ? stored + 1
                     : IsFixedLevel(stored) ? PlayerSettings::kHintLevelStrong
                                            : PlayerSettings::kHintLevelOfBot;
    // Stored before the badge and the banner are made, since ShowHintLevel and HintLevel both read
    // the choice back from the settings.
    settings.SetHintLevel(next);
    ShowHintLevel();
    const std::string_view meaning =
        next == PlayerSettings::kHintLevelOfBot ? LocalizationConstanceId::hint_level_auto_title
        : IsFixedLevel(next)                    ? LocalizationConstanceId::hint_level_fixed_title
                                                : LocalizationConstanceId::hint_level_strong_title;
    std::string text = LocalizationManager::GetText(meaning);
    constexpr std::string_view kLevel = "$level";
    // A text without the placeholder is shown as it is. Levels count from 0, so strong, level 5,
    // is written as 6.
    if (const std::size_t at = text.find(kLevel); at != std::string::npos)
        text.replace(at, kLevel.size(), std::to_string(HintLevel() + 1));
    UIManager::MessageBanner(text);
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return next;
}

int UndoHintControls::HintLevel() const {
    const PlayerSettings& settings = PreferenceStores::Player();
    const int stored = settings.HintLevel();
    if (IsFixedLevel(stored)) return stored;
    if (stored != PlayerSettings::kHintLevelOfBot) return kStrongHintLevel;
    const room::ChineseChessRoomPopup* room = room_.Get();
    // Without a board the player's stored level stands in for the bot's. Either is limited to the
    // engine's range, so with eight levels a 9 becomes 7.
    const int bot = room != nullptr ? room->BotLv() : settings.Level();
    return std::clamp(bot, 0, EngineCode::LEVEL_COUNT - 1);
}

void UndoHintControls::CancelHint() {
    if (room::RoomHint* hint = hint_.Get()) hint->Cancel();
}

void UndoHintControls::SetCounts(int undos, int hints) {
    undoCount_ = undos;
    hintCount_ = hints;
}

void UndoHintControls::ShowHintLevel() {
    if (parts_.hintLevelTxt == nullptr) return;
    const int stored = PreferenceStores::Player().HintLevel();
    parts_.hintLevelTxt->SetText(
        IsFixedLevel(stored)
            ? std::to_string(stored + 1)
            : LocalizationManager::GetText(stored == PlayerSettings::kHintLevelOfBot
                                               ? LocalizationConstanceId::hint_level_auto
                                               : LocalizationConstanceId::hint_level_strong));
}

void UndoHintControls::ShowCounts() {
    std::string text = LocalizationManager::GetText(LocalizationConstanceId::result_undo_hint_txt);
    for (const auto& [key, value] :
         {std::pair<std::string_view, int>{"$undo", undoCount_}, {"$hint", hintCount_}}) {
        const std::string number = std::to_string(value);
        // Replaces every occurrence of the key, going on behind the number just written.
        for (std::size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + number.size()))
            text.replace(at, key.size(), number);
    }
    for (host::Text* caption : parts_.countsTxts)
        if (caption != nullptr) caption->SetText(text);
}

void UndoHintControls::RefreshButtons(bool ended) {
    const room::ChineseChessRoomPopup* room = room_.Get();
    const room::RoomHint* hint = hint_.Get();
    const bool playing = room != nullptr && !ended && !room->IsGameOver() && !room->IsMoving();
    // Without a bot team this is false, so hints are then offered to both sides.
    const bool botToMove =
        room != nullptr && room->BotTeam() && *room->BotTeam() == room->CurrentTeam();
    // The end of the game is left out on purpose of the rule that the last move can still be taken
    // back. The button rests during a hint search, although Undo itself would cancel that search.
    const bool canUndo = room != nullptr && !room->IsMoving() && room->CanUndo() &&
                         (hint == nullptr || !hint->IsSearching());
    const bool canHint = playing && !botToMove && hint != nullptr && !hint->IsSearching();
    for (auto [node, usable] : {std::pair{parts_.undoBtn, canUndo}, {parts_.hintBtn, canHint}}) {
        if (node == nullptr) continue;
        if (auto* button = node->GetComponent<host::Button>()) button->SetInteractable(usable);
    }
}

}  // namespace screens
