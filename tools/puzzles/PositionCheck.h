#pragma once

#include <string>

#include "engine/Engine.h"

namespace puzzles {

// Why the engine's position could not arise in a Classic game (piece counts, squares of
// kings, advisors, elephants and pawns, the side not to move in check); empty when plausible.
std::string positionProblem(const ChineseChessAIAPI::Engine& engine);

}  // namespace puzzles
