#pragma once

namespace host {

// What happens to lines below a text's rectangle: drawn beyond it (Overflow) or left out,
// keeping only the lines that fit entirely (Truncate).
enum class VerticalOverflow { Overflow, Truncate };

}  // namespace host
