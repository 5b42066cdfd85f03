/*
 * Turns the words of a one-shot command into a call to OneShotCommands or BenchSuite, and any
 * exception into a message and an exit code. run wraps dispatch, which picks a handler by the
 * first word and hands it the rest. Each handler splits its words with ArgumentList, checks the
 * number of positional words, parses the numbers and only then builds the position, so a bad depth
 * is reported before a bad mode.
 */
#include "app/engine/CommandLine.h"

#include <exception>

#include "app/engine/ArgumentList.h"
#include "app/engine/BenchSuite.h"
#include "app/engine/GameModeName.h"
#include "app/engine/IntegerArgument.h"
#include "app/engine/OneShotCommands.h"
#include "app/engine/QuotedText.h"
#include "app/engine/UsageError.h"
#include "engine/EngineCode.h"

namespace engine_cli {

namespace {

constexpr const char* PROGRAM = "xiangqi-engine";

int modeOf(const ArgumentList& list) {
    const auto name = list.value("--mode");
    return name ? GameModeName::parse(*name) : GameModeName::CLASSIC;
}

PositionSetup positionOf(const ArgumentList& list) {
    // Reads the first positional word unchecked, so the handler must have called requirePositional
    // with a minimum of at least 1.
    return PositionSetup(list.positional()[0], modeOf(list));
}

}  // namespace

std::string CommandLine::usage() {
    return "usage:\n"
           "  xiangqi-engine                       protocol mode (UCI, UCCI or XBoard) on "
           "stdin/stdout\n"
           "  xiangqi-engine search \"<FEN>\" <depth> [--mode classic|hide] [--ban <move>] "
           "[--selective]\n"
           "  xiangqi-engine perft \"<FEN>\" <depth> [--mode classic|hide] [--divide]\n"
           "  xiangqi-engine bestmove \"<FEN>\" --level <0-7> [--mode classic|hide] "
           "[--ban <move>]\n"
           "  xiangqi-engine bench [perft]\n"
           "  xiangqi-engine help\n";
}

int CommandLine::run(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
    // UsageError has its own handler ahead of the general one, so it alone gets the usage text and
    // exit code 2. Those thrown deeper down, such as for a malformed ban in OneShotCommands, end
    // here too.
    try {
        dispatch(words, out);
        return EXIT_OK;
    } catch (const UsageError& error) {
        err << PROGRAM << ": " << error.what() << '\n' << usage() << std::flush;
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        err << PROGRAM << ": " << error.what() << '\n' << std::flush;
        return EXIT_BAD_INPUT;
    }
}

void CommandLine::dispatch(std::span<const std::string> words, std::ostream& out) {
    // Without this check words[0] would read past an empty span.
    if (words.empty()) throw UsageError("no command given");
    const std::string& command = words[0];
    // A view of the caller's strings, not a copy; it is empty when the command stands alone.
    const auto rest = words.subspan(1);
    if (command == "search") return search(rest, out);
    if (command == "perft") return perft(rest, out);
    if (command == "bestmove") return bestMove(rest, out);
    if (command == "bench") return bench(rest, out);
    // Help that was asked for goes to the normal output and ends with exit code 0, unlike the
    // usage text after an error.
    if (command == "help" || command == "--help" || command == "-h") {
        out << usage() << std::flush;
        return;
    }
    throw UsageError("unknown command " + QuotedText::of(command));
}

void CommandLine::search(std::span<const std::string> words, std::ostream& out) {
    // Flags and their values don't count as positional: a FEN, 8, --ban, h2e2, --selective leaves
    // two positional words, the FEN and 8.
    const ArgumentList list(words, {"--mode", "--ban"}, {"--selective"});
    list.requirePositional(2, 2, "search");
    const auto depth = IntegerArgument::parse(list.positional()[1], "search depth", 0,
                                              OneShotCommands::MAX_SEARCH_DEPTH);
    // The range check above makes the cast to int lossless. A missing --ban becomes the empty
    // string, which means no ban.
    OneShotCommands::search(positionOf(list), static_cast<int>(depth),
                            list.value("--ban").value_or(""), list.has("--selective"), out);
}

void CommandLine::perft(std::span<const std::string> words, std::ostream& out) {
    const ArgumentList list(words, {"--mode"}, {"--divide"});
    list.requirePositional(2, 2, "perft");
    const auto depth = IntegerArgument::parse(list.positional()[1], "perft depth", 1,
                                              OneShotCommands::MAX_PERFT_DEPTH);
    OneShotCommands::perft(positionOf(list), static_cast<int>(depth), list.has("--divide"), out);
}

void CommandLine::bestMove(std::span<const std::string> words, std::ostream& out) {
    const ArgumentList list(words, {"--level", "--mode", "--ban"});
    list.requirePositional(1, 1, "bestmove");
    const auto levelText = list.value("--level");
    // The level has no default here, so a missing flag is an error instead of a silent choice.
    if (!levelText) throw UsageError("bestmove needs --level <0-7>");
    // The upper bound follows LEVEL_COUNT, but the usage text and the message above spell out 0-7
    // and must be changed with it.
    const auto level = IntegerArgument::parse(*levelText, "level", 0, EngineCode::LEVEL_COUNT - 1);
    OneShotCommands::bestMove(positionOf(list), static_cast<int>(level),
                              list.value("--ban").value_or(""), out);
}

void CommandLine::bench(std::span<const std::string> words, std::ostream& out) {
    // With no flags declared, a word such as --divide is refused as unknown.
    const ArgumentList list(words, {});
    list.requirePositional(0, 1, "bench");
    if (list.positional().empty()) return BenchSuite::runSearch(out);
    if (list.positional()[0] != "perft")
        throw UsageError("bench takes no argument or \"perft\", not " +
                         QuotedText::of(list.positional()[0]));
    BenchSuite::runPerft(out);
}

}  // namespace engine_cli
