#pragma once

#include <cstdint>

namespace board {

// The rules variant of a game: the standard opening, or every piece but the kings face-down.
enum class ChineseChessMode : int32_t {
    Classic = 0,
    Hide = 1,
};

}  // namespace board
