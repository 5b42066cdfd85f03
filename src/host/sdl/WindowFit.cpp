/*
 * Sizes a window from the display's usable area, height first and width from it.
 */
#include "host/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

#include "host/scene/Screen.h"

namespace host::sdl {

WindowFit WindowFit::ForUsableArea(int usableWidth, int usableHeight) {
    constexpr float kAspect = Screen::kLogicalWidth / Screen::kLogicalHeight;
    float height = static_cast<float>(usableHeight) * kShareOfUsableArea;
    const float widest = static_cast<float>(usableWidth) * kShareOfUsableArea;
    // A usable 1000 x 1000 gives 506 x 900; 300 x 1000 is bound by its width and gives 270 x 480.
    if (height * kAspect > widest) height = widest / kAspect;
    height = std::max(height, static_cast<float>(kMinimumHeight));
    const float width = std::max(height * kAspect, static_cast<float>(kMinimumWidth));
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

}  // namespace host::sdl
