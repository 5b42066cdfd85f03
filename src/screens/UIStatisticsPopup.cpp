/*
 * Keeps one chosen game and level and turns them into text rows. Showing the popup, pressing a tab
 * or pressing an arrow changes game_ or level_ and then calls Redraw, which takes label and value
 * pairs from Rows and writes them into the widgets that SetWidgets stored. Rows looks the record
 * up anew on each call, so no numbers are kept here. Each widget is checked before use, so a
 * layout may leave some out.
 */
#include "screens/UIStatisticsPopup.h"

#include <algorithm>

#include "art/ArtNames.h"
#include "config/ChessHardItem.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "screens/InroomStatistics.h"
#include "screens/StatisticsPopupLayout.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomView.h"
#include "services/AnalyticsManager.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniPopup::UIManager;

namespace {

using Row = std::pair<std::string, std::string>;

Row CountRow(std::string_view key, int value) {
    return {LocalizationManager::GetText(key), std::to_string(value)};
}

// The puzzles solved and the puzzles there are.
std::pair<int, int> SolvedPuzzles() {
    // Without a game manager there is no puzzle list, and the row reads "0 / 0".
    if (!GameManager::IsExists()) return {0, 0};
    const PlayerSettings& settings = PreferenceStores::Player();
    int solved = 0;
    int count = 0;
    for (const auto& item : GameManager::Instance()->ConfigGame().ChessHardItemLst()) {
        // An empty entry counts neither as solved nor towards the total, so the total can be
        // smaller than the list.
        if (item == nullptr) continue;
        ++count;
        if (settings.IsHardSolved(item->Id())) ++solved;
    }
    return {solved, count};
}

}  // namespace

host::Template UIStatisticsPopup::Make(EventLog log) {
    // The lambda keeps its own copy of the reporter, so the template can be built more than once
    // and each popup gets it.
    return {std::string(Quorin::MiniPopup::UIPopupConstanceId::UIStatisticsPopup),
            [log = std::move(log)] { return StatisticsPopupLayout::Build(log); }};
}

void UIStatisticsPopup::SetWidgets(const Widgets& widgets) {
    for (int i = 0; i < kGameCount; ++i)
        tabs_[i] = widgets.tabs[i];
    levelRow_ = widgets.levelRow;
    levelTxt_ = widgets.levelTxt;
    previousLevelBtn_ = widgets.previousLevelBtn;
    nextLevelBtn_ = widgets.nextLevelBtn;
    for (int i = 0; i < kRowCount; ++i) {
        rows_[i] = widgets.rows[i];
        labels_[i] = widgets.labels[i];
        values_[i] = widgets.values[i];
    }
}

void UIStatisticsPopup::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    const int* game = Quorin::MiniPopup::Core::ArgumentAt<int>(instantiateData, 0);
    const int* level = Quorin::MiniPopup::Core::ArgumentAt<int>(instantiateData, 1);
    // A game outside 0..2 falls back to 0, so 3 opens the same tab as no argument at all.
    game_ = game != nullptr && *game >= 0 && *game < kGameCount ? *game : 0;
    const int chosen = level != nullptr ? *level : PreferenceStores::Player().Level();
    // Only a missing level takes the stored one. A level given out of range is moved to the nearer
    // end, so -1 opens level 0, and the stored one is limited in the same way.
    level_ = std::clamp(chosen, 0, UIInroomSetting0Controller::kLevelCount - 1);
    Redraw();
}

void UIStatisticsPopup::OnCustomForceClose() {
    UIPopupBase::OnCustomForceClose();
    UIManager::HidePopup(this);
}

void UIStatisticsPopup::PressGame(int game) {
    // A press on the tab already open returns here, before the sound, the redraw and the report.
    if (game < 0 || game >= kGameCount || game == game_) return;
    game_ = game;
    Quorin::MiniSound::SoundManager::PlaySound(Quorin::MiniSound::SoundConstanceId::Tap02);
    Redraw();
    Log("PressGame_" + std::to_string(game));
}

void UIStatisticsPopup::PressPreviousLevel() {
    // The puzzles have no levels, so the arrows leave level_ alone there and the other tabs come
    // back at the level last viewed.
    if (game_ == kHard || level_ <= 0) return;
    --level_;
    Redraw();
}

void UIStatisticsPopup::PressNextLevel() {
    if (game_ == kHard || level_ + 1 >= UIInroomSetting0Controller::kLevelCount) return;
    ++level_;
    Redraw();
}

void UIStatisticsPopup::PressClose() {
    UIManager::HidePopup(this);
    Log("PressClose");
}

// Gives five rows for the puzzles and seven for the other games. Redraw has kRowCount places, so a
// row added beyond the seventh would not be drawn unless that constant and the layout grow with
// it.
std::vector<Row> UIStatisticsPopup::Rows() const {
    // The puzzles keep one record, whatever the level.
    const LevelRecord record = InroomStatistics::RecordOf(game_, game_ == kHard ? 0 : level_);
    std::vector<Row> rows;
    if (game_ == kHard) {
        const auto [solved, count] = SolvedPuzzles();
        // With 12 of 40 puzzles solved the value reads "12 / 40".
        rows.emplace_back(LocalizationManager::GetText(LocalizationConstanceId::stats_solved_txt),
                          std::to_string(solved) + " / " + std::to_string(count));
        rows.push_back(CountRow(LocalizationConstanceId::stats_games_txt, record.games));
        rows.push_back(CountRow(LocalizationConstanceId::stats_wins_txt, record.wins));
    } else {
        rows.push_back(CountRow(LocalizationConstanceId::stats_games_txt, record.games));
        rows.push_back(CountRow(LocalizationConstanceId::stats_wins_txt, record.wins));
        rows.push_back(CountRow(LocalizationConstanceId::stats_losses_txt, record.Losses()));
        rows.push_back(CountRow(LocalizationConstanceId::stats_draws_txt, record.draws));
        // Before the first game there is no share to tell, so a dash stands in place of a
        // percentage.
        rows.emplace_back(LocalizationManager::GetText(LocalizationConstanceId::stats_win_rate_txt),
                          record.games > 0 ? std::to_string(record.WinPercent()) + "%" : "-");
    }
    rows.push_back(CountRow(LocalizationConstanceId::stats_run_txt, record.run));
    rows.push_back(CountRow(LocalizationConstanceId::stats_best_run_txt, record.bestRun));
    return rows;
}

void UIStatisticsPopup::Redraw() {
    for (int i = 0; i < kGameCount; ++i) {
        if (host::Image* tab = tabs_[i].Get())
            tab->SetSprite(
                std::string(i == game_ ? art::ArtNames::kButtonGold : art::ArtNames::kButtonGray));
    }
    const bool levels = game_ != kHard;
    if (host::Node* row = levelRow_.Get()) row->SetActive(levels);
    // Levels count from 0 inside and from 1 on screen, so level_ 2 is titled 3. The title is
    // written even while its row is hidden.
    if (host::Text* text = levelTxt_.Get())
        text->SetText(
            UIInroomView::LevelTitle(UIInroomSetting0Controller::IsOnlineLevel(level_)
                                         ? LocalizationConstanceId::level_online_detail_txt
                                         : LocalizationConstanceId::level_title_txt,
                                     level_ + 1));
    // Each arrow disappears at its end of the range, matching the checks in PressPreviousLevel and
    // PressNextLevel.
    if (host::Node* button = previousLevelBtn_.Get()) button->SetActive(level_ > 0);
    if (host::Node* button = nextLevelBtn_.Get())
        button->SetActive(level_ + 1 < UIInroomSetting0Controller::kLevelCount);
    const std::vector<Row> rows = Rows();
    for (int i = 0; i < kRowCount; ++i) {
        // The puzzles fill places 0 to 4, so 5 and 6 are switched off, and they return when
        // another game is chosen.
        const bool shown = i < static_cast<int>(rows.size());
        if (host::Node* row = rows_[i].Get()) row->SetActive(shown);
        // Past the last row there is no rows[i] to read, so a hidden place keeps its old text.
        if (!shown) continue;
        if (host::Text* label = labels_[i].Get()) label->SetText(rows[i].first);
        if (host::Text* value = values_[i].Get()) value->SetText(rows[i].second);
    }
}

void UIStatisticsPopup::Log(std::string_view content) const {
    // A given reporter replaces the analytics gateway. The check is needed because calling an
    // empty std::function throws.
    if (log_) {
        log_(kEventName, content, "");
    } else {
        AnalyticsManager::LogCustom(kEventName, content, "");
    }
}

}  // namespace screens
