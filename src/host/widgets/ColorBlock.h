#pragma once

#include "host/core/Color.h"
#include "host/widgets/SelectionState.h"

namespace host {

// The tints of a selectable's target graphic for each state, and how long (real seconds) the
// tint takes to cross over to the colour of a new state (0: at once).
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.95f, 0.95f, 0.95f, 1.0f};
    Color pressed{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabled{0.8f, 0.8f, 0.8f, 0.5f};
    float fadeDuration = 0.1f;

    constexpr Color For(SelectionState state) const {
        switch (state) {
            case SelectionState::Highlighted:
                return highlighted;
            case SelectionState::Pressed:
                return pressed;
            case SelectionState::Disabled:
                return disabled;
            case SelectionState::Normal:
                break;
        }
        return normal;
    }
};

}  // namespace host
