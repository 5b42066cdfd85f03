// Reads arbitrary text as the game configuration and its bot table (the text up to the first
// NUL byte is the configuration, the rest the bot table). A configuration that is accepted is
// built and its loading finished, which installs the bot table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/xDebug.h"
#include "config/ConfigError.h"
#include "config/ConfigGame.h"
#include "config/ConfigGameLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view configText = input.substr(0, split);
    const std::string_view botsText =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const Quorin::xDebug::Capture quiet([](std::string_view) {});
    try {
        Config::ConfigGameLoader::BotsFileName(configText, "fuzz configuration");
    } catch (const Config::ConfigError&) {
    }
    try {
        Config::ConfigGame config(
            Config::ConfigGameLoader::Parse(configText, botsText, "fuzz configuration"));
        if (!config.OnLoadingDone()) __builtin_trap();  // the loader checked the table
        if (!config.GsBots().is_object()) __builtin_trap();
    } catch (const Config::ConfigError&) {
    }
    return 0;
}
