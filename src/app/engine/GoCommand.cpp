/*
 * Parses the words of a "go" command into limits and works out the time a clock allows for the
 * move. parse walks the words and read handles one keyword at a time, moving the shared index past
 * any value it takes. Both protocols' keywords are accepted in one command, with all times stored
 * in milliseconds. A repeated keyword overwrites the earlier value.
 */
#include "app/engine/GoCommand.h"

#include <algorithm>

#include "app/engine/IntegerArgument.h"
#include "app/engine/QuotedText.h"
#include "app/engine/TimeBudget.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"

namespace engine_cli {

namespace {

constexpr int MAX_MOVES_TO_GO = 100000;

bool isOneOf(const std::string& word, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return word == name; });
}

// The value word after words[i], as a number in [min, max]; moves i onto it.
int64_t valueAfter(std::span<const std::string> words, size_t& i, int64_t min, int64_t max) {
    const std::string what = "go " + words[i];
    if (i + 1 >= words.size()) throw UsageError(what + " needs a value");
    // The increment leaves i on the value, and the loop in parse then steps past it. In "depth 8
    // movetime 500", depth is read at index 0, its value at 1, and the next keyword at 2.
    return IntegerArgument::parse(words[++i], what, min, max);
}

// A UCCI time value in milliseconds, read as seconds unless usemillisec is on.
int64_t ucciTimeAfter(std::span<const std::string> words, size_t& i, bool milliseconds) {
    const int64_t scale = milliseconds ? 1 : 1000;
    // The limit is divided by the scale before parsing, so the product cannot exceed MAX_MS: in
    // seconds at most 10000000 is accepted, and "time 30" becomes 30000.
    return valueAfter(words, i, 0, GoCommand::MAX_MS / scale) * scale;
}

}  // namespace

GoCommand GoCommand::parse(std::span<const std::string> words, bool ucciMilliseconds) {
    GoCommand go;
    for (size_t i = 0; i < words.size(); ++i)
        go.read(Words::lower(words[i]), words, i, ucciMilliseconds);
    return go;
}

void GoCommand::read(const std::string& keyword, std::span<const std::string> words, size_t& i,
                     bool ucciMilliseconds) {
    if (keyword == "infinite") {
        infinite_ = true;
    } else if (keyword == "ponder") {
        ponder_ = true;
    } else if (keyword == "draw") {
        // The opponent offers a draw; the engine plays on.
    } else if (keyword == "depth") {
        // Depths above MAX_DEPTH are lowered rather than refused, so "depth 200" searches to 64,
        // while 0 or anything over 1000000 throws.
        depth_ = static_cast<int>(std::min<int64_t>(valueAfter(words, i, 1, 1'000'000), MAX_DEPTH));
    } else if (keyword == "movetime") {
        moveTimeMs_ = valueAfter(words, i, 1, MAX_MS);
    } else if (keyword == "wtime" || keyword == "btime") {
        (keyword == "wtime" ? redTimeMs_ : blackTimeMs_) = valueAfter(words, i, 0, MAX_MS);
    } else if (keyword == "winc" || keyword == "binc") {
        (keyword == "winc" ? redIncrementMs_ : blackIncrementMs_) = valueAfter(words, i, 0, MAX_MS);
    } else if (keyword == "movestogo") {
        movesToGo_ = static_cast<int>(valueAfter(words, i, 0, MAX_MOVES_TO_GO));
    } else if (keyword == "time") {
        ownTimeMs_ = ucciTimeAfter(words, i, ucciMilliseconds);
    } else if (keyword == "increment") {
        ownIncrementMs_ = ucciTimeAfter(words, i, ucciMilliseconds);
    } else if (keyword == "opptime" || keyword == "oppincrement") {
        ucciTimeAfter(words, i, ucciMilliseconds);  // checked; the opponent's clock is not used
    } else if (keyword == "oppmovestogo") {
        // The result is dropped, but the value must still be consumed or the loop would take the
        // number for an unknown keyword.
        valueAfter(words, i, 0, MAX_MOVES_TO_GO);
    } else if (isOneOf(keyword, {"nodes", "mate", "searchmoves"})) {
        // Refused rather than skipped, since ignoring a limit would run a different search from
        // the one asked for.
        throw UsageError("go " + keyword +
                         " is not supported: limit the search by depth, movetime, a clock or "
                         "infinite");
    } else {
        throw UsageError("go: unknown word " + QuotedText::of(words[i]));
    }
}

bool GoCommand::unlimited() const {
    // Ponder, increments and movestogo do not count as limits, so "go ponder" alone is still
    // unlimited.
    return !depth_ && !moveTimeMs_ && !infinite_ && !ownTimeMs_ && !redTimeMs_ && !blackTimeMs_;
}

std::optional<int64_t> GoCommand::clockBudgetMs(int side) const {
    // The UCCI clock already belongs to the side to move, so it is used whatever the side is and
    // wins over wtime and btime.
    if (ownTimeMs_) return TimeBudget::forMove(*ownTimeMs_, ownIncrementMs_, movesToGo_);
    if (!redTimeMs_ && !blackTimeMs_) return std::nullopt;
    const bool red = side == 0;
    const auto& own = red ? redTimeMs_ : blackTimeMs_;
    // One clock was given but not this side's: "go wtime 60000" with Black to move ends here.
    if (!own)
        throw UsageError(std::string("go gives no clock time for the side to move (") +
                         (red ? "wtime for Red" : "btime for Black") + ")");
    return TimeBudget::forMove(*own, red ? redIncrementMs_ : blackIncrementMs_, movesToGo_);
}

}  // namespace engine_cli
