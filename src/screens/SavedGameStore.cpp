/*
 * Keeps one game as text under a single key of the plain store. Load, Save and Clear go straight
 * to the store, so nothing is cached between calls.
 */
#include "screens/SavedGameStore.h"

#include <string>

#include "base/xDebug.h"
#include "config/PreferenceStores.h"

namespace screens {

std::optional<room::SavedGame> SavedGameStore::Load() {
    if (!Has()) return std::nullopt;
    const std::string text = PreferenceStores::Plain().GetString(kGameKey);
    std::string error;
    std::optional<room::SavedGame> game = room::SavedGame::FromText(text, error);
    if (!game) {
        Quorin::xDebug::LogWarning(error + ": it is dropped and a new game starts");
        // If the text stayed, the next Load would fail on it and log it again.
        Clear();
    }
    return game;
}

bool SavedGameStore::Has() {
    return PreferenceStores::Plain().HasKey(kGameKey);
}

void SavedGameStore::Save(const room::SavedGame& game) {
    // Each write is durable when it returns; no checkpoint of the whole store per move.
    PreferenceStores::Plain().SetString(kGameKey, game.ToText());
}

void SavedGameStore::Clear() {
    if (Has()) PreferenceStores::Plain().DeleteKey(kGameKey);
}

}  // namespace screens
