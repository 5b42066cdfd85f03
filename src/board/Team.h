#pragma once

#include <cstdint>

namespace board {

// The side a piece plays for. The player is always Red, the bot always Black.
enum class Team : int32_t {
    Red = 0,
    Black = 1,
};

}  // namespace board
