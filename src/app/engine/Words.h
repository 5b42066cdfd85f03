#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine_cli {

// Splitting protocol lines into words and joining them back.
class Words {
  public:
    // The words of a line, separated by spaces, tabs, carriage returns and other whitespace.
    static std::vector<std::string> split(std::string_view line);
    // words[first, last) joined by single spaces.
    static std::string join(const std::vector<std::string>& words, size_t first, size_t last);
    // The word in lower case (ASCII), for keywords and option names.
    static std::string lower(std::string_view word);
};

}  // namespace engine_cli
