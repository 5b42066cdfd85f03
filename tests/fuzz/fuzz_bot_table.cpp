// Reads arbitrary text as the bot table. A rejected text must leave the table installed before
// as it was; an installed one must answer every level with settings or a clear error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/EngineCode.h"
#include "engine/EngineError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto before = EngineCode::BotTable();
    try {
        EngineCode::LoadBotTableText(text, "fuzz input");
    } catch (const engine::EngineError&) {
        if (EngineCode::BotTable() != before) __builtin_trap();
        return 0;
    }
    for (int level = 0; level < EngineCode::LEVEL_COUNT; ++level) {
        try {
            const EngineCode::BotSettings settings = EngineCode::SettingsFor(level);
            if (settings.time < 0 || settings.depth < 0) __builtin_trap();
        } catch (const engine::EngineError&) {
        }
    }
    return 0;
}
