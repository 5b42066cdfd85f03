/*
 * Picks the path of the bot table file and loads it into EngineCode on first need.
 */
#include "app/engine/BotTableLocator.h"

#include <filesystem>
#include <system_error>

#include "engine/EngineCode.h"
#include "helper/AssetFolderSearch.h"

namespace engine_cli {

std::string BotTableLocator::path() {
    namespace fs = std::filesystem;
    // With an error code the file check reports failure as false instead of throwing, so the
    // fallback is reached.
    std::error_code error;
    const fs::path table = Helper::AssetFolderSearch::ForThisProgram("bots.json") / "bots.json";
    if (fs::is_regular_file(table, error)) return table.string();
    return (fs::path(XQ_ASSET_DIR) / "bots.json").string();
}

void BotTableLocator::ensureLoaded() {
    if (!EngineCode::HasBotTable()) EngineCode::LoadBotTableFile(path());
}

}  // namespace engine_cli
