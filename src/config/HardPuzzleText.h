#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Config {

// The pieces of the remote hard-puzzle texts.
class HardPuzzleText {
  public:
    // The pack number of a key: its last "_" piece as a decimal int, or none.
    static std::optional<int> PackNumber(std::string_view key);
    // Splits at every single space; two spaces in a row give an empty token.
    static std::vector<std::string> Tokens(std::string_view text);
    // The solution of a puzzle string: tokens 3, 4, ... joined with single spaces.
    static std::string Help(const std::vector<std::string>& tokens);
};

}  // namespace Config
