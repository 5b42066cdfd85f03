#pragma once

#include <string>

namespace localization {

// One text of a language file: its key and its final value (line breaks and escapes resolved).
struct LocalizationEntry {
    std::string key;
    std::string value;

    bool operator==(const LocalizationEntry&) const = default;
};

}  // namespace localization
