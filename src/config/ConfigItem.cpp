/*
 * Checks a JSON record and its id before storing either, so a rejected record leaves the item as
 * it was.
 */
#include "config/ConfigItem.h"

#include <limits>

#include "config/ConfigError.h"

namespace Config {

void ConfigItem::SetData(const nlohmann::json& gsData) {
    if (!gsData.is_object()) throw ConfigError("a configuration item must be a JSON object");
    // A record without "Id" is accepted and resets an earlier id to 0.
    int32_t id = 0;
    if (const auto it = gsData.find("Id"); it != gsData.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            it->get<int64_t>() > std::numeric_limits<int32_t>::max())
            throw ConfigError("a configuration item's \"Id\" must be an int32");
        id = it->get<int32_t>();
    }
    gsData_ = gsData;
    id_ = id;
}

}  // namespace Config
