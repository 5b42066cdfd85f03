#pragma once

#include <string>

#include "engine/Engine.h"

namespace puzzles {

// The board field of the engine's position in FEN letters, rank 9 first.
std::string boardField(const ChineseChessAIAPI::Engine& engine);

}  // namespace puzzles
