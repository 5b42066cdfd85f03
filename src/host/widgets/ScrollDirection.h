#pragma once

namespace host {

// How a ScrollList lays its cells out: top to bottom (Vertical) or left to right (Horizontal).
enum class ScrollDirection { Vertical, Horizontal };

}  // namespace host
