// Reads arbitrary text as a move string in fixed positions of both game modes; a move it
// names is made and taken back, and the position must come back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/engine/MoveText.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/UsageError.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"

namespace {

using Engine = ChineseChessAIAPI::Engine;

struct FixedPosition {
    std::string_view fen;
    int mode;
};

constexpr std::array<FixedPosition, 3> POSITIONS = {{
    {engine_cli::PositionSetup::CLASSIC_START, 0},
    {"2bakab2/7r1/2n1c1n2/p3p1R1p/2p6/9/P1P1P3P/2N1C4/4A4/2BAK1B2 w - - 0 1", 0},
    {engine_cli::PositionSetup::HIDE_START, 1},
}};

// One engine per position serves every input: loading positions per input would spend the
// run clearing hash tables. Every input must leave the positions as they were.
std::array<Engine*, 3>& engines() {
    static std::array<Engine*, 3> loaded = [] {
        std::array<Engine*, 3> created{};
        for (size_t i = 0; i < POSITIONS.size(); ++i) {
            created[i] = new Engine();
            created[i]->setHashSize(4);
            created[i]->setBoard(POSITIONS[i].fen, POSITIONS[i].mode);
        }
        return created;
    }();
    return loaded;
}

void exercise(Engine& engine, std::string_view text) {
    const auto board = engine.GetBoard();
    const int32_t key = engine.GetHashKey();
    try {
        const int move = engine.moveFromString(text);
        if (move != 0 && engine.makeMove(move)) engine.takeBack();
    } catch (const engine::EngineError&) {
    }
    try {
        engine_cli::MoveText::legalMove(engine, text);
    } catch (const engine_cli::UsageError&) {
    }
    if (engine.GetBoard() != board || engine.GetHashKey() != key ||
        engine.GetMoveStackSize() != 0 || engine.GetSearchPly() != 0)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Engine* engine : engines())
        exercise(*engine, text);
    return 0;
}
