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

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniSound::SoundConstanceId;
using Quorin::MiniSound::SoundManager;

void UndoHintControls::Attach(room::ChineseChessRoomPopup* room, room::RoomHint* hint) {
    room_ = room;
    hint_ = hint;
}

bool UndoHintControls::Undo() {
    room::ChineseChessRoomPopup* room = room_.Get();
    if (room == nullptr || !room->CanUndo()) return false;
    CancelHint();
    if (!room->Undo()) return false;
    ++undoCount_;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return true;
}

bool UndoHintControls::Hint(bool ended) {
    room::RoomHint* hint = hint_.Get();
    if (hint == nullptr || ended || !hint->Ask(HintLevel())) return false;
    ++hintCount_;
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return true;
}

int UndoHintControls::NextHintLevel() {
    PlayerSettings& settings = PreferenceStores::Player();
    const int level = settings.HintLevel();
    // The bot's level, then each engine level, then the bot's again.
    const int next = level < 0                              ? 0
                     : level + 1 >= EngineCode::LEVEL_COUNT ? PlayerSettings::kHintLevelOfBot
                                                            : level + 1;
    settings.SetHintLevel(next);
    ShowHintLevel();
    SoundManager::PlaySound(SoundConstanceId::Tap02);
    return next;
}

int UndoHintControls::HintLevel() const {
    const PlayerSettings& settings = PreferenceStores::Player();
    const int stored = settings.HintLevel();
    if (stored >= 0 && stored < EngineCode::LEVEL_COUNT) return stored;
    const room::ChineseChessRoomPopup* room = room_.Get();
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
        stored >= 0 && stored < EngineCode::LEVEL_COUNT
            ? std::to_string(stored + 1)
            : LocalizationManager::GetText(LocalizationConstanceId::hint_level_auto));
}

void UndoHintControls::ShowCounts() {
    std::string text = LocalizationManager::GetText(LocalizationConstanceId::result_undo_hint_txt);
    for (const auto& [key, value] :
         {std::pair<std::string_view, int>{"$undo", undoCount_}, {"$hint", hintCount_}}) {
        const std::string number = std::to_string(value);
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
    const bool botToMove =
        room != nullptr && room->BotTeam() && *room->BotTeam() == room->CurrentTeam();
    const bool canUndo = room != nullptr && !room->IsMoving() && room->CanUndo() &&
                         (hint == nullptr || !hint->IsSearching());
    const bool canHint = playing && !botToMove && hint != nullptr && !hint->IsSearching();
    for (auto [node, usable] : {std::pair{parts_.undoBtn, canUndo}, {parts_.hintBtn, canHint}}) {
        if (node == nullptr) continue;
        if (auto* button = node->GetComponent<host::Button>()) button->SetInteractable(usable);
    }
}
