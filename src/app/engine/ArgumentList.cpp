/*
 * Splits command-line words into positional arguments and flags, checking them against the flag
 * names the caller accepts. The constructor does all the parsing and throws UsageError on the
 * first bad word, so the lookups afterwards work on a finished list. A command then checks its
 * number of positional arguments separately.
 */
#include "app/engine/ArgumentList.h"

#include <algorithm>

#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"

namespace engine_cli {

namespace {

bool contains(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ArgumentList::ArgumentList(std::span<const std::string> words,
                           std::initializer_list<std::string_view> valueFlags,
                           std::initializer_list<std::string_view> switches) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word with a single dash, such as -x, counts as positional.
        if (!word.starts_with("--")) {
            positional_.push_back(word);
        } else if (contains(switches, word)) {
            addFlag(word, std::nullopt);
        } else if (contains(valueFlags, word)) {
            if (i + 1 >= words.size()) throw UsageError(word + " needs a value");
            // Advancing i consumes the next word as the value, even if it begins with two dashes.
            addFlag(word, words[++i]);
        } else {
            throw UsageError("unknown option " + QuotedText::of(word));
        }
    }
}

void ArgumentList::addFlag(std::string_view flag, std::optional<std::string> value) {
    if (has(flag)) throw UsageError(std::string(flag) + " is given twice");
    flags_.emplace_back(std::string(flag), std::move(value));
}

// Empty both for an absent flag and for a switch, which is stored without a value; has() tells
// them apart.
std::optional<std::string> ArgumentList::value(std::string_view flag) const {
    for (const auto& [name, value] : flags_)
        if (name == flag) return value;
    return std::nullopt;
}

bool ArgumentList::has(std::string_view flag) const {
    return std::any_of(flags_.begin(), flags_.end(),
                       [flag](const auto& entry) { return entry.first == flag; });
}

void ArgumentList::requirePositional(size_t min, size_t max, std::string_view command) const {
    if (positional_.size() < min)
        throw UsageError(std::string(command) + " needs " + std::to_string(min) + " argument" +
                         (min == 1 ? "" : "s") + " before its options");
    // With max 1 and two words, positional_[1] is the first one too many.
    if (positional_.size() > max)
        throw UsageError(std::string(command) + ": unexpected argument " +
                         QuotedText::of(positional_[max]));
}

}  // namespace engine_cli
