#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// Coverage values (0 to 255) in device pixels, as text renders to, with the box of pixels that
// carry any ink (empty when none does).
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    int inkLeft = 0;
    int inkTop = 0;
    int inkRight = 0;   // One past the last inked column.
    int inkBottom = 0;  // One past the last inked row.

    uint8_t At(int x, int y) const {
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    }
    bool HasInk() const { return inkRight > inkLeft && inkBottom > inkTop; }

    // Sets the ink box from the coverage values.
    void FindInk() {
        inkLeft = width;
        inkTop = height;
        inkRight = 0;
        inkBottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (At(x, y) == 0) continue;
                inkLeft = x < inkLeft ? x : inkLeft;
                inkRight = x + 1 > inkRight ? x + 1 : inkRight;
                inkTop = y < inkTop ? y : inkTop;
                inkBottom = y + 1;
            }
        }
        if (!HasInk()) inkLeft = inkTop = inkRight = inkBottom = 0;
    }
};

}  // namespace art
