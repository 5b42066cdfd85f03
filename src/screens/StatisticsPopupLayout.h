#pragma once

#include <memory>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/scene/Node.h"
#include "screens/UIStatisticsPopup.h"

namespace screens {

// The statistics popup's look: a dimmed screen and a light panel that pops in, the title and the
// close button on top, below them the three game tabs, the level with an arrow on either side,
// and a dark frame with one row per figure, its name on the left and its value on the right.
//
// Node names (below "UIStatisticsPopup/Panel"): "Title", "CloseButton", "Tabs/Tab0".."Tab2",
// "LevelRow" with "PreviousLevel", "Text" and "NextLevel", "Rows/Row0".."Row6" each with
// "Label" and "Value".
struct StatisticsPopupLayout {
    static constexpr host::Vector2 kPanelSize{660.0f, 820.0f};
    static constexpr host::Vector2 kTabSize{190.0f, 76.0f};
    static constexpr host::Vector2 kArrowSize{84.0f, 72.0f};
    static constexpr float kRowHeight = 62.0f;
    static constexpr float kRowFontSize = 30.0f;

    static constexpr std::string_view kTabs = "Tabs";
    static constexpr std::string_view kLevelRow = "LevelRow";
    static constexpr std::string_view kPreviousLevel = "PreviousLevel";
    static constexpr std::string_view kNextLevel = "NextLevel";
    static constexpr std::string_view kRows = "Rows";

    static std::unique_ptr<host::Node> Build(const UIStatisticsPopup::EventLog& log);
};

}  // namespace screens
