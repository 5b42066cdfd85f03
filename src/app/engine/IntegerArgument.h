#pragma once

#include <cstdint>
#include <string_view>

namespace engine_cli {

// Whole decimal numbers given on a command line or in a protocol command.
class IntegerArgument {
  public:
    // The number written in `text` (digits with an optional leading '-'), which must lie in
    // [min, max]; throws UsageError naming `what` otherwise.
    static int64_t parse(std::string_view text, std::string_view what, int64_t min, int64_t max);
};

}  // namespace engine_cli
