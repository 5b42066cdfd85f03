/*
 * Fills a document's list of texts from a JSON list, all or nothing.
 */
#include "config/ConfigString.h"

#include "config/ConfigError.h"

namespace Config {

ConfigString::ConfigString(std::string configName, std::string_view defaultConfigData)
    : ConfigDocument(std::move(configName)) {
    // Called here because a virtual call made in the base constructor would not reach this class's
    // overrides.
    LoadInitial(defaultConfigData);
}

void ConfigString::ReplaceItems(const nlohmann::json& items) {
    std::vector<std::string> built;
    built.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is_string())
            throw ConfigError("config \"" + ConfigName() + "\": item " + std::to_string(i) +
                              " must be a text");
        built.push_back(items[i].get<std::string>());
    }
    // Swapped in last, so a bad item leaves the old list.
    items_ = std::move(built);
}

}  // namespace Config
