/*
 * Gives a square one text form, which the stream operator reuses so that both agree.
 */
#include "board/CustomVector2.h"

#include <ostream>

namespace board {

std::string CustomVector2::ToString() const {
    return "{X: " + std::to_string(X) + ", Y: " + std::to_string(Y) + "}";
}

std::ostream& operator<<(std::ostream& out, const CustomVector2& square) {
    return out << square.ToString();
}

}  // namespace board
