#pragma once

namespace host {

// What a selectable (Button, Toggle, DropDown) shows: Disabled when it takes no taps (its flag
// or a canvas group), Pressed while the pointer is down on it, Highlighted while the pointer
// hovers it, Normal otherwise.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

}  // namespace host
