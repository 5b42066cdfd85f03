#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace board {

// A board square: X is the column 0..8 from the left, Y the row 0..9 from Black's back rank.
struct CustomVector2 {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const CustomVector2& other) const = default;

    // "{X: 4, Y: 9}" for the square (4, 9).
    std::string ToString() const;
};

// Writes ToString(), so squares read well in logs and test failures.
std::ostream& operator<<(std::ostream& out, const CustomVector2& square);

}  // namespace board
