/*
 * Creates the level and puzzle panels, connects their change events to the caller's handlers and
 * opens them on the player's saved choices. Make has to come before Subscribe, which adds handlers
 * only to panels that exist.
 */
#include "screens/InroomSettingPanels.h"

#include <utility>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/scene/Template.h"

namespace screens {

void InroomSettingPanels::Make(host::Node& parent) {
    if (host::Node* node = host::Instantiate(UIInroomSetting0Controller::Make(), parent))
        levels_ = node->GetComponent<UIInroomSetting0Controller>();
    if (host::Node* node = host::Instantiate(UIInroomSetting1Controller::Make(), parent))
        puzzles_ = node->GetComponent<UIInroomSetting1Controller>();
}

void InroomSettingPanels::Subscribe(LevelChange onLevels, PuzzleChange onPuzzle) {
    // Removing the earlier handlers first keeps a second Subscribe from reporting one change
    // twice.
    Unsubscribe();
    if (auto* panel = Levels())
        levelsHandler_ = panel->OnUpdateInroomSetting.Add(std::move(onLevels));
    if (auto* panel = Puzzles())
        puzzlesHandler_ = panel->OnUpdateInroomSetting.Add(std::move(onPuzzle));
}

void InroomSettingPanels::Unsubscribe() {
    if (auto* panel = Levels()) panel->OnUpdateInroomSetting.Remove(levelsHandler_);
    if (auto* panel = Puzzles()) panel->OnUpdateInroomSetting.Remove(puzzlesHandler_);
    // Cleared even when a panel is gone, so no old handle is kept for a later call.
    levelsHandler_ = {};
    puzzlesHandler_ = {};
}

void InroomSettingPanels::HideAll() {
    if (auto* panel = Levels()) panel->Hide();
    if (auto* panel = Puzzles()) panel->Hide();
}

void InroomSettingPanels::OpenLevels(bool hide, bool onlineServed) {
    auto* panel = Levels();
    if (panel == nullptr) return;
    const PlayerSettings& settings = PreferenceStores::Player();
    // Set before Show, so the panel knows it when it opens.
    panel->SetOnlineLevelsServed(onlineServed);
    // `hide` chooses between two separately saved values; colour and level are common to both
    // cases.
    panel->Show(settings.Color(), hide ? settings.FirstHide() : settings.FirstClassic(),
                settings.Level());
}

void InroomSettingPanels::OpenPuzzles() {
    const PlayerSettings& settings = PreferenceStores::Player();
    if (auto* panel = Puzzles()) panel->Show(settings.Color(), settings.LevelHard());
}

}  // namespace screens
