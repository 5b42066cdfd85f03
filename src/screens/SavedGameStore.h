#pragma once

#include <optional>
#include <string_view>

#include "room/SavedGame.h"

namespace screens {

// Keeps the game in progress in the plain store under "SavedGameStore_GAME", so it survives
// the program being closed: every save is one write-through transaction of the store's file
// in the data directory, so a reader sees the old game or the new one, never half of one.
class SavedGameStore {
  public:
    static constexpr std::string_view kGameKey = "SavedGameStore_GAME";

    // The kept game; nothing when none is kept. A kept value that cannot be read is logged,
    // removed and answers nothing.
    static std::optional<room::SavedGame> Load();
    static bool Has();
    static void Save(const room::SavedGame& game);
    static void Clear();
};

}  // namespace screens
