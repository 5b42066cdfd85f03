#pragma once

namespace host {

// How a looping tween starts each loop after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // every second loop plays backwards, from the end value to the start value
    Incremental,  // from where the previous loop ended, moving by the same change again
};

}  // namespace host
