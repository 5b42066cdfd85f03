#pragma once

#include <string>
#include <string_view>

namespace engine_cli {

// Outside text made safe to repeat in an error message.
class QuotedText {
  public:
    static constexpr size_t MAX_SHOWN = 40;

    // The text in double quotes; control and non-ASCII bytes become '?', and text longer
    // than MAX_SHOWN characters is cut and marked with "...".
    static std::string of(std::string_view text);
};

}  // namespace engine_cli
