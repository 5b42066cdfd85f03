#pragma once

#include <filesystem>
#include <string_view>

#include "config/ConfigGameData.h"

namespace Config {

// Reads the game configuration file (assets/config/game.json). The member "botsTextAsset"
// names the bot table's file, relative to the configuration file's folder.
class ConfigGameLoader {
  public:
    // Throw ConfigError naming the file and the member that is missing or wrong.
    static ConfigGameData LoadFile(const std::filesystem::path& file);
    // The same from texts already read; `origin` names the configuration in messages.
    static ConfigGameData Parse(std::string_view configText, std::string_view botsText,
                                std::string_view origin);
    // The bot-table file named by a configuration text (before the table is read).
    static std::string BotsFileName(std::string_view configText, std::string_view origin);
};

}  // namespace Config
