#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace screens {

// The player's statistics of one game and level: the games played, won, lost and drawn, the
// share won, the current and the longest run of wins, and for the puzzles how many are solved.
// Tabs switch the game, arrows the level (Classic and Hidden Pieces). Shown from the menu and
// from a game's result. Close and the back key hide it.
class UIStatisticsPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    static constexpr std::string_view kEventName = "UIStatisticsPopup";
    static constexpr int kGameCount = 3;
    static constexpr int kHard = 2;
    static constexpr int kRowCount = 7;

    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    explicit UIStatisticsPopup(EventLog log) : log_(std::move(log)) {}

    // Named "UIStatisticsPopup": the popup with its layout (StatisticsPopupLayout).
    static host::Template Make(EventLog log);

    struct Widgets {
        // The game tabs: Classic, Hidden Pieces, Puzzles.
        std::array<host::Image*, kGameCount> tabs{};
        host::Node* levelRow = nullptr;
        host::Text* levelTxt = nullptr;
        host::Node* previousLevelBtn = nullptr;
        host::Node* nextLevelBtn = nullptr;
        // Each row: its node, the label and the value.
        std::array<host::Node*, kRowCount> rows{};
        std::array<host::Text*, kRowCount> labels{};
        std::array<host::Text*, kRowCount> values{};
    };
    void SetWidgets(const Widgets& widgets);

    // Two ints: the game (0 Classic, 1 Hide, 2 the puzzles) and the bot level. Missing or out
    // of range: Classic, and the stored level.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override;

    void PressGame(int game);
    void PressPreviousLevel();
    void PressNextLevel();
    void PressClose();

    int Game() const { return game_; }
    int Level() const { return level_; }
    // The rows shown, label and value, top to bottom.
    std::vector<std::pair<std::string, std::string>> Rows() const;

  private:
    void Redraw();
    void Log(std::string_view content) const;

    EventLog log_;
    std::array<host::Weak<host::Image>, kGameCount> tabs_;
    host::Weak<host::Node> levelRow_;
    host::Weak<host::Text> levelTxt_;
    host::Weak<host::Node> previousLevelBtn_;
    host::Weak<host::Node> nextLevelBtn_;
    std::array<host::Weak<host::Node>, kRowCount> rows_;
    std::array<host::Weak<host::Text>, kRowCount> labels_;
    std::array<host::Weak<host::Text>, kRowCount> values_;
    int game_ = 0;
    int level_ = 0;
};

}  // namespace screens
