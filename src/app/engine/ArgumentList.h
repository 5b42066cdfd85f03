#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine_cli {

// The words of a one-shot command after its name: positional words and "--" flags.
class ArgumentList {
  public:
    // `valueFlags` take the next word as their value, `switches` take none. Throws UsageError
    // for an unknown flag, a flag without its value or a flag given twice.
    ArgumentList(std::span<const std::string> words,
                 std::initializer_list<std::string_view> valueFlags,
                 std::initializer_list<std::string_view> switches = {});

    const std::vector<std::string>& positional() const { return positional_; }
    std::optional<std::string> value(std::string_view flag) const;
    bool has(std::string_view flag) const;
    // Throws UsageError unless there are `min` to `max` positional words.
    void requirePositional(size_t min, size_t max, std::string_view command) const;

  private:
    void addFlag(std::string_view flag, std::optional<std::string> value);

    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::optional<std::string>>> flags_;
};

}  // namespace engine_cli
