/*
 * Picks the bot table's file, preferring the one beside the running executable over the one in the
 * source tree, and loads it into EngineCode only when no table is there yet.
 */
#include "app/engine/BotTableLocator.h"

#include <filesystem>
#include <system_error>

#include "engine/EngineCode.h"

namespace engine_cli {

std::string BotTableLocator::path() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overloads report failure without throwing, so an unreadable link just leads
    // to the fallback.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = program.parent_path() / "assets" / "bots.json";
        if (fs::is_regular_file(beside, error)) return beside.string();
    }
    // Returned without checking that it exists; a missing file shows up only when it is loaded.
    return (fs::path(XQ_ASSET_DIR) / "bots.json").string();
}

void BotTableLocator::ensureLoaded() {
    if (!EngineCode::HasBotTable()) EngineCode::LoadBotTableFile(path());
}

}  // namespace engine_cli
