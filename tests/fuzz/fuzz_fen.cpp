// Loads arbitrary text as a FEN in both game modes. A rejected text must leave the previous
// position (whatever the last input loaded) as it was; a position that loads is checked and its
// moves generated and counted two plies deep.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/engine/PositionCheck.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"

namespace {

using Engine = ChineseChessAIAPI::Engine;

// One engine serves every input: building one per input would spend the run allocating its
// tables. Loading a position resets the engine.
Engine& sharedEngine() {
    static Engine* engine = [] {
        auto* created = new Engine();
        created->setHashSize(4);
        return created;
    }();
    return *engine;
}

void exercise(Engine& engine, std::string_view fen, int mode) {
    const auto board = engine.GetBoard();
    const int32_t key = engine.GetHashKey();
    try {
        engine.setBoard(fen, mode);
    } catch (const engine::EngineError&) {
        if (engine.GetBoard() != board || engine.GetHashKey() != key) __builtin_trap();
        return;
    }
    engine.generateLegalMoves();
    engine.Perft(2);
    try {
        engine_cli::PositionCheck::require(engine, fen);
    } catch (const engine::FenError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512) return -1;
    const std::string_view fen(reinterpret_cast<const char*>(data), size);
    exercise(sharedEngine(), fen, 0);
    exercise(sharedEngine(), fen, 1);
    return 0;
}
