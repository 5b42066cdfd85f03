/*
 * Turns a hard puzzle's id into a line of text for the player. Text asks MateIn for the move count
 * and Difficulty for the pack's name, and joins the two when there is a count.
 */
#include "screens/PuzzleGoal.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "config/ChessHardItem.h"
#include "config/ConfigGame.h"
#include "config/GameManager.h"
#include "config/HardPuzzleText.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;

namespace {

void Replace(std::string& text, std::string_view key, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contained the key would not be
    // replaced again.
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

}  // namespace

std::optional<int> PuzzleGoal::MateIn(int hardId) {
    if (!GameManager::IsExists()) return std::nullopt;
    for (const auto& item : GameManager::Instance()->ConfigGame().ChessHardItemLst()) {
        if (item == nullptr || item->Id() != hardId) continue;
        int moves = 0;
        // Empty tokens are not moves and would raise the count.
        for (const std::string& token : Config::HardPuzzleText::Tokens(item->Help()))
            if (!token.empty()) ++moves;
        if (moves == 0) return std::nullopt;
        // Red plays the odd moves, so 3 moves give (3 + 1) / 2 = 2 and a single move gives 1.
        return (moves + 1) / 2;
    }
    return std::nullopt;
}

std::string PuzzleGoal::Difficulty(int hardId) {
    static constexpr std::array<std::string_view, 3> kKeys = {
        LocalizationConstanceId::puzzle_easy_txt, LocalizationConstanceId::puzzle_medium_txt,
        LocalizationConstanceId::puzzle_hard_txt};
    // The clamp keeps the index inside the three keys. With ten puzzles to a pack, id 9 falls in
    // pack 0, id 10 in pack 1, and ids from 20 up in pack 2.
    const int pack = std::clamp(hardId / Config::ConfigGame::kPuzzlesPerPack, 0,
                                static_cast<int>(kKeys.size()) - 1);
    return LocalizationManager::GetText(kKeys[static_cast<std::size_t>(pack)]);
}

std::string PuzzleGoal::Text(int hardId) {
    const std::optional<int> mateIn = MateIn(hardId);
    if (!mateIn) return Difficulty(hardId);
    std::string goal = LocalizationManager::GetText(LocalizationConstanceId::puzzle_goal_txt);
    Replace(goal, "$moves", std::to_string(*mateIn));
    return Difficulty(hardId) + " · " + goal;
}

}  // namespace screens
