#pragma once

#include <cstdlib>
#include <vector>

#include "host/core/PixelImage.h"

namespace hostsdltest {

using Pixel = host::PixelImage::Pixel;

// Ink classes of a pixel: strongly red, near black, or green-dominant.
inline bool IsRedInk(const Pixel& p) {
    return p.a > 200 && p.r > 120 && p.r > p.g + 70 && p.r > p.b + 70;
}
inline bool IsBlackInk(const Pixel& p) {
    return p.a > 200 && p.r < 90 && p.g < 90 && p.b < 90;
}
inline bool IsGreenInk(const Pixel& p) {
    return p.a > 200 && p.g > p.r + 40 && p.g > p.b + 15;
}
inline int Luminance(const Pixel& p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// Counts of each ink class inside the disc of `radius` pixels around the picture's centre.
struct InkCount {
    int red = 0;
    int black = 0;
    int green = 0;
};
inline InkCount CountInk(const host::PixelImage& image, float centreX, float centreY,
                         float radius) {
    InkCount count;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float dx = x + 0.5f - centreX;
            const float dy = y + 0.5f - centreY;
            if (dx * dx + dy * dy > radius * radius) continue;
            const Pixel& p = image.At(x, y);
            count.red += IsRedInk(p);
            count.black += IsBlackInk(p);
            count.green += IsGreenInk(p);
        }
    }
    return count;
}

// The pixels inside the disc of `radius` around (centreX, centreY) where `image` differs
// clearly from `reference` (same size): the ink drawn over it there.
inline std::vector<bool> InkMask(const host::PixelImage& image, const host::PixelImage& reference,
                                 float centreX, float centreY, float radius) {
    std::vector<bool> mask;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float dx = x + 0.5f - centreX;
            const float dy = y + 0.5f - centreY;
            if (dx * dx + dy * dy > radius * radius) {
                mask.push_back(false);
                continue;
            }
            const Pixel& a = image.At(x, y);
            const Pixel& b = reference.At(x, y);
            const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            mask.push_back(difference > 150);
        }
    }
    return mask;
}

// Shared inked pixels divided by the pixels inked in either mask (1 for identical shapes).
inline double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

}  // namespace hostsdltest
