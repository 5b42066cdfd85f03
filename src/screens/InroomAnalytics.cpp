/*
 * Sends screen actions and finished games to the injected hooks, testing each hook on its own, so
 * a program may replace one path and leave the other with AnalyticsManager.
 */
#include "screens/InroomAnalytics.h"

#include <cstdint>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "services/AnalyticsManager.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

using Quorin::MiniPopup::UIViewConstanceId;

void InroomAnalytics::Log(std::string_view content) const {
    if (logCustom_) {
        logCustom_(UIViewConstanceId::UIInroomView, content, "");
    } else {
        AnalyticsManager::LogCustom(UIViewConstanceId::UIInroomView, content, "");
    }
}

void InroomAnalytics::SendEnd(bool iWin, bool isDraw, int level) const {
    const PlayerSettings& settings = PreferenceStores::Player();
    // The totals are read here, not raised, so a finished game must be counted in the settings
    // before this call to be included.
    EventAttributes attributes{{"PlayCount", static_cast<long long>(settings.TotalPlayCount())},
                               {"IsWin", std::string(iWin ? "True" : "False")},
                               {"Win", static_cast<long long>(settings.TotalPlayWin())},
                               {"Lose", static_cast<long long>(settings.TotalPlayLose())},
                               {"Level", static_cast<long long>(level)}};
    if (isDraw) attributes.emplace_back("IsDraw", std::string("True"));
    if (customEvent_) {
        customEvent_(UIViewConstanceId::UIInroomView, attributes);
        return;
    }
    // The hook takes the attributes as built, while the manager has its own parameter type. Each
    // value is unpacked by what the variant holds: a long long as a number, otherwise the text.
    std::vector<AnalyticsEvent::Parameter> parameters;
    for (const auto& [name, value] : attributes) {
        if (const auto* number = std::get_if<long long>(&value)) {
            parameters.emplace_back(name, static_cast<int64_t>(*number));
        } else {
            parameters.emplace_back(name, std::get<std::string>(value));
        }
    }
    AnalyticsManager::CustomEvent(UIViewConstanceId::UIInroomView, std::move(parameters));
}

}  // namespace screens
