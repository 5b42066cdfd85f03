/*
 * Turns the command-line arguments into a SoakOptions or an error message. Parse reads them as
 * pairs of name and value, and checks the rules between options only after the last pair, so their
 * order does not matter. ParseMode compares against ModeName, which keeps the accepted mode words
 * in one place. The limits in the usage text come from the same constants Parse checks.
 */
#include "app/game/SoakOptions.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

namespace app::game {
namespace {

// A whole decimal number in [min, max], nothing else.
std::optional<int> ParseNumber(std::string_view text, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and reports overflow as an error. It stops quietly at
    // trailing characters, as in "12x", which is why `stop` must equal `end`.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<SoakOptions::Mode> ParseMode(std::string_view text) {
    // A new mode has to be added to this list too, or its word is refused.
    for (const SoakOptions::Mode mode :
         {SoakOptions::Mode::Classic, SoakOptions::Mode::Hide, SoakOptions::Mode::Hard}) {
        if (text == SoakOptions::ModeName(mode)) return mode;
    }
    return std::nullopt;
}

}  // namespace

const char* SoakOptions::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Hide:
            return "hide";
        case Mode::Hard:
            return "hard";
        case Mode::Classic:
            // Classic leaves the switch for the shared return, which also covers a value outside
            // the enumerators.
            break;
    }
    return "classic";
}

std::string SoakOptions::Usage() {
    return "usage: xiangqi [--help | --soak N [--mode classic|hide|hard] [--level L]]\n"
           "  (no arguments)  play the game in its window\n"
           "  --help          print this text\n"
           "  --soak N        play N games (1.." +
           std::to_string(kMaxGames) +
           ") on the offscreen driver with a scripted player\n"
           "                  against the bot, as fast as the frames run\n"
           "  --mode M        the game: classic (default), hide, or hard (the configured\n"
           "                  puzzles in turn, each at its own level)\n"
           "  --level L       the Classic and Hide bot level, 0.." +
           std::to_string(kMaxLevel) + " (default 0)\n";
}

host::Result<SoakOptions> SoakOptions::Parse(const std::vector<std::string>& arguments) {
    using Parsed = host::Result<SoakOptions>;
    SoakOptions options;
    // Help counts only when alone: "--help --soak 5" goes on to the loop and fails as an unknown
    // argument.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        options.help = true;
        return Parsed::Ok(options);
    }
    // These flags tell an option that was given from its default, since "classic" and 0 are also
    // valid input.
    bool modeGiven = false;
    bool levelGiven = false;
    // A name sits at i and its value at i + 1, so "--soak 5 --level" fails at i = 2 for want of a
    // value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (name != "--soak" && name != "--mode" && name != "--level")
            return Parsed::Fail("unknown argument \"" + name + "\"");
        if (i + 1 >= arguments.size()) return Parsed::Fail(name + " needs a value");
        const std::string& value = arguments[i + 1];
        const auto bad = [&name, &value] {
            return Parsed::Fail("bad value \"" + value + "\" for " + name);
        };
        if (name == "--soak") {
            const std::optional<int> games = ParseNumber(value, 1, kMaxGames);
            // A repeated option fails like a malformed one: "--soak 3 --soak 4" reports the value
            // 4.
            if (options.soak || !games) return bad();
            options.soak = true;
            options.games = *games;
        } else if (name == "--mode") {
            const std::optional<Mode> mode = ParseMode(value);
            if (modeGiven || !mode) return bad();
            modeGiven = true;
            options.mode = *mode;
        } else {
            const std::optional<int> level = ParseNumber(value, 0, kMaxLevel);
            if (levelGiven || !level) return bad();
            levelGiven = true;
            options.level = *level;
        }
    }
    // No arguments at all pass this check and return the defaults, with neither help nor soak set.
    if ((modeGiven || levelGiven) && !options.soak)
        return Parsed::Fail("--mode and --level go with --soak");
    // Tests whether a level was given, not its value, so "--level 0" is refused with hard as well.
    if (levelGiven && options.mode == Mode::Hard)
        return Parsed::Fail("the hard puzzles have their own level: no --level");
    return Parsed::Ok(options);
}

}  // namespace app::game
