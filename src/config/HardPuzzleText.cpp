/*
 * Cuts pack keys and puzzle strings into the parts from which ConfigGame builds its items.
 */
#include "config/HardPuzzleText.h"

#include <charconv>

namespace Config {

std::optional<int> HardPuzzleText::PackNumber(std::string_view key) {
    const std::size_t underscore = key.rfind('_');
    const std::string_view piece =
        underscore == std::string_view::npos ? key : key.substr(underscore + 1);
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The whole piece must be digits, with an optional minus: "Pack_12" gives 12, "Pack_12a" and
    // "Pack_" give none.
    if (piece.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string> HardPuzzleText::Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    while (true) {
        const std::size_t space = text.find(' ');
        // At npos this takes the rest, so even an empty text yields one token and tokens[0]
        // exists.
        tokens.emplace_back(text.substr(0, space));
        if (space == std::string_view::npos) return tokens;
        text.remove_prefix(space + 1);
    }
}

std::string HardPuzzleText::Help(const std::vector<std::string>& tokens) {
    std::string help;
    // "a b c d e" gives "d e"; three tokens or fewer give an empty text.
    for (std::size_t i = 3; i < tokens.size(); ++i) {
        if (i > 3) help += ' ';
        help += tokens[i];
    }
    return help;
}

}  // namespace Config
