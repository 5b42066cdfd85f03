#pragma once

#include <string>
#include <string_view>

namespace localization {

// Helpers of the id tables: turns a text id into the name of its constant.
class AutoGenerate {
  public:
    // Keeps the ASCII letters and digits of name, in order, and prefixes "_" when the id does
    // not start with an ASCII letter ("Tap-02" gives "Tap02"). Throws std::invalid_argument
    // with name + " not correct!" for an empty id.
    static std::string GetConstanceName(std::string_view name);
};

}  // namespace localization
