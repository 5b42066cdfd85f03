/*
 * Keeps the time settings of a game in milliseconds and derives the budget of one move from them.
 * The setters parse text first and store afterwards, so a throw leaves the earlier settings in
 * place. Level and st replace each other: setting one clears the other's optional, and BudgetMs
 * picks its rule by which of them is present. The depth bound is kept apart from both.
 */
#include "app/engine/XBoardClock.h"

#include <algorithm>

#include "app/engine/IntegerArgument.h"
#include "app/engine/QuotedText.h"
#include "app/engine/TimeBudget.h"
#include "app/engine/UsageError.h"

namespace engine_cli {

namespace {

constexpr int64_t MAX_MINUTES = 100'000;    // about 70 days
constexpr int64_t MAX_SECONDS = 6'000'000;  // as long
// The same span as MAX_SECONDS, in hundredths; in milliseconds it is 6,000,000,000, which needs 64
// bits.
constexpr int64_t MAX_CENTISECONDS = 600'000'000;
constexpr int MAX_MOVES_PER_PERIOD = 10'000;

// The leading digits of `text` (at least one) as a number in [0, max]; moves `at` past them.
int64_t LeadingNumber(std::string_view text, size_t& at, int64_t max, std::string_view what) {
    const size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 12)
        ++at;
    if (at == first)
        throw UsageError(std::string(what) + " must begin with a number, not " +
                         QuotedText::of(text));
    return IntegerArgument::parse(text.substr(first, at - first), what, 0, max);
}

}  // namespace

void XBoardClock::SetLevel(std::span<const std::string> words) {
    if (words.size() != 3) throw UsageError("level needs three values: moves, base and increment");
    // All three values are parsed into locals before any member changes, so a bad increment cannot
    // leave a half-set level.
    const auto moves = IntegerArgument::parse(words[0], "level moves", 0, MAX_MOVES_PER_PERIOD);
    const int64_t base = ParseBase(words[1]);
    const int64_t increment = ParseSeconds(words[2], "level increment");
    movesPerPeriod_ = static_cast<int>(moves);
    baseMs_ = base;
    incrementMs_ = increment;
    moveTimeMs_.reset();
    // A reading taken under the previous control would otherwise override the new base in
    // BudgetMs.
    engineTimeMs_.reset();
}

void XBoardClock::SetMoveTime(std::string_view seconds) {
    const int64_t ms = ParseSeconds(seconds, "st");
    if (ms <= 0) throw UsageError("st must be more than 0 seconds");
    moveTimeMs_ = ms;
    baseMs_.reset();
}

void XBoardClock::SetDepth(std::string_view depth) {
    depth_ = static_cast<int>(IntegerArgument::parse(depth, "sd", 1, MAX_DEPTH));
}

void XBoardClock::SetEngineTime(std::string_view centiseconds) {
    engineTimeMs_ = ParseCentiseconds(centiseconds, "time");
}

void XBoardClock::CheckOpponentTime(std::string_view centiseconds) {
    // The parsed value is dropped; the call matters only for the UsageError it throws on a bad
    // reading.
    ParseCentiseconds(centiseconds, "otim");
}

// The level or st setting survives into the next game; only the depth bound and the last clock
// reading are dropped.
void XBoardClock::NewGame() {
    depth_.reset();
    engineTimeMs_.reset();
}

std::optional<int64_t> XBoardClock::BudgetMs(int movesPlayed) const {
    // The half keeps short times from being eaten by the margin: 5 seconds gives 4950 ms, while 60
    // ms gives 30 instead of 10.
    if (moveTimeMs_) return std::max(*moveTimeMs_ - ST_MARGIN_MS, *moveTimeMs_ / 2);
    if (!baseMs_) return std::nullopt;
    // Counts the moves left in the period, including the one about to be made: with 40 per period,
    // 39 played gives 1 and 40 played gives 40 again. Zero is passed only when the base covers the
    // whole game.
    const int movesToGo =
        movesPerPeriod_ > 0 ? movesPerPeriod_ - std::max(movesPlayed, 0) % movesPerPeriod_ : 0;
    // Until a time command arrives, the full base stands in for the clock reading.
    return TimeBudget::forMove(engineTimeMs_.value_or(*baseMs_), incrementMs_, movesToGo);
}

int64_t XBoardClock::ParseBase(std::string_view text) {
    size_t at = 0;
    int64_t ms = LeadingNumber(text, at, MAX_MINUTES, "level base minutes") * 60'000;
    // After a colon, digits are required and limited to 59: "2:30" gives 120000 + 30000 = 150000
    // ms, while "2:" throws.
    if (at < text.size() && text[at] == ':') {
        ++at;
        ms += LeadingNumber(text, at, 59, "level base seconds") * 1000;
    }
    return ms;
}

int64_t XBoardClock::ParseSeconds(std::string_view text, std::string_view what) {
    size_t at = 0;
    int64_t ms = LeadingNumber(text, at, MAX_SECONDS, what) * 1000;
    if (at < text.size() && text[at] == '.') {
        const std::string_view fraction = text.substr(at + 1);
        if (fraction.empty() || fraction.size() > 3 ||
            !std::all_of(fraction.begin(), fraction.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            throw UsageError(std::string(what) + " must be seconds such as 12 or 0.5, not " +
                             QuotedText::of(text));
        int64_t part = IntegerArgument::parse(fraction, what, 0, 999);
        // Scales the fraction to thousandths by its digit count, so leading zeros keep their
        // weight: "5" becomes 500 ms and "05" becomes 50 ms.
        for (size_t digits = fraction.size(); digits < 3; ++digits)
            part *= 10;
        ms += part;
        // Marks the whole text as read, so the check below rejects only trailing text that is not
        // a fraction, such as "12x".
        at = text.size();
    }
    if (at != text.size())
        throw UsageError(std::string(what) + " must be seconds such as 12 or 0.5, not " +
                         QuotedText::of(text));
    return ms;
}

int64_t XBoardClock::ParseCentiseconds(std::string_view text, std::string_view what) {
    // A clock may run below zero: the GUI still reports it.
    return IntegerArgument::parse(text, what, -MAX_CENTISECONDS, MAX_CENTISECONDS) * 10;
}

}  // namespace engine_cli
