/*
 * Builds an event's JSON in an ordered object, so the members appear in the order assigned here,
 * and writes each parameter as a two-element array, which keeps repeated names apart.
 */
#include "services/AnalyticsEventLine.h"

#include <nlohmann/json.hpp>

std::string AnalyticsEventLine::Encode(const AnalyticsEvent& event, std::string_view eventId,
                                       std::string_view userId, int64_t timeMs) {
    // Made an array explicitly: an event without parameters then gives [], where a default value
    // would give null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const auto& [name, value] : event.parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            parameters.push_back({name, *text});
        } else {
            parameters.push_back({name, std::get<int64_t>(value)});
        }
    }
    nlohmann::ordered_json line;
    line["eventId"] = eventId;
    line["name"] = event.name;
    line["timeMs"] = timeMs;
    line["userId"] = userId;
    line["parameters"] = std::move(parameters);
    // Invalid UTF-8 from a caller is replaced instead of failing the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
