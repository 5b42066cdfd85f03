/*
 * Parses a whole number strictly and throws separate messages for text that is not a number and
 * for a number outside the range.
 */
#include "app/engine/IntegerArgument.h"

#include <charconv>
#include <string>

#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"

namespace engine_cli {

int64_t IntegerArgument::parse(std::string_view text, std::string_view what, int64_t min,
                               int64_t max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A partial match also fails: "12x" stops at the x, short of the end.
    if (text.empty() || error == std::errc::invalid_argument || stop != end)
        throw UsageError(std::string(what) + " must be " + range + ", not " + QuotedText::of(text));
    // Too many digits for 64 bits leave value at 0, which may lie within the range, so the error
    // code has to be tested as well.
    if (error == std::errc::result_out_of_range || value < min || value > max)
        throw UsageError(std::string(what) + " " + QuotedText::of(text) +
                         " is out of range: " + "expected " + range);
    return value;
}

}  // namespace engine_cli
