#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One analytics event: a name and an ordered list of named parameters, each a text or an
// integer.
struct AnalyticsEvent {
    using Value = std::variant<std::string, int64_t>;
    using Parameter = std::pair<std::string, Value>;

    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};
