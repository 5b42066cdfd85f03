#pragma once

#include <optional>
#include <string_view>

#include "host/core/Color.h"

namespace host {

// Colours as rich-text markup writes them: "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case)
// or a name (red, green, blue, white, black, yellow, cyan, magenta, grey or gray, orange,
// purple, brown, lime, navy, teal, silver, maroon, olive, aqua, fuchsia, lightblue, darkblue;
// any case). Anything else gives no colour.
class ColorParser {
  public:
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace host
