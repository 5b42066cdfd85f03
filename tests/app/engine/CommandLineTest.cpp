/*
 * Runs the command line in-process and checks its exit code, standard output and standard error.
 * Each test passes a word list to runCommand, which captures both streams, and then examines the
 * text line by line. Moves are checked for legality against a PositionSetup instead of being
 * pinned, except where the position leaves one clear answer. The last table covers refused
 * commands, where the exit code separates bad usage from bad input.
 */
#include <gtest/gtest.h>

#include <regex>

#include <sstream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/engine/CommandLine.h"

namespace {

using app_test::START;
using engine_cli::CommandLine;
using engine_cli::PositionSetup;

struct CommandResult {
    int code;
    std::string out;
    std::string err;
};

// String streams stand in for the two output streams, so a test can tell an answer from an error
// message, and no process is started.
CommandResult runCommand(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    const int code = CommandLine::run(words, out, err);
    return {code, out.str(), err.str()};
}

TEST(CommandLineSearch, PrintsTheEngineInfoLinesThenItsBestMove) {
    const CommandResult run = runCommand({"search", START, "3"});
    ASSERT_EQ(run.code, CommandLine::EXIT_OK) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = app_test::splitLines(run.out);
    // A depth 3 search prints one info line per depth and then the answer: 3 + 1 = 4 lines. The
    // assert must stop the test here, since the code below indexes up to lines[3].
    ASSERT_EQ(lines.size(), 4u) << run.out;
    for (int depth = 1; depth <= 3; ++depth) {
        EXPECT_TRUE(app_test::isInfoLine(lines[depth - 1])) << lines[depth - 1];
        // The spaces around the number keep depth 1 from matching a longer number such as 10.
        EXPECT_NE(lines[depth - 1].find(" depth " + std::to_string(depth) + " "),
                  std::string::npos);
    }
    ASSERT_EQ(lines[3].rfind("bestmove ", 0), 0u);
    // The prefix "bestmove " is 9 characters long, so the rest of the line must be exactly one
    // move.
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), lines[3].substr(9)));
}

TEST(CommandLineSearch, ABanMoveIsNeverTheAnswer) {
    // Red's rook takes the loose rook on a2 unless that capture is banned.
    const std::string fen = "4k4/9/9/9/9/9/9/r8/9/R2K5 w - - 0 1";
    // The run without a ban is the control: it shows that a0a2 is what the search would pick, so
    // its absence from the second run is due to the ban.
    const CommandResult plain = runCommand({"search", fen, "2"});
    const CommandResult banned = runCommand({"search", fen, "2", "--ban", "a0a2"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_EQ(banned.code, 0) << banned.err;
    EXPECT_EQ(app_test::splitLines(plain.out).back(), "bestmove a0a2");
    EXPECT_NE(app_test::splitLines(banned.out).back(), "bestmove a0a2");
}

TEST(CommandLineSearch, SearchesExactlyWhatTheEngineReads) {
    // The elapsed time is the one field that may differ between two runs.
    const auto withoutTime = [](const std::string& out) {
        // Replaces the digits of the time field with a fixed mark, so two outputs can be compared
        // as whole strings, node counts and scores included.
        return std::regex_replace(out, std::regex(" time [0-9]+ "), " time _ ");
    };
    // Depth 0 runs no iteration; a ban naming no move of the position bans nothing.
    const CommandResult none = runCommand({"search", START, "0"});
    ASSERT_EQ(none.code, 0) << none.err;
    // With no iteration run there is no info line and no move, and xxxx takes the place of the
    // move.
    EXPECT_EQ(none.out, "bestmove xxxx\n");
    const CommandResult idleBan = runCommand({"search", START, "2", "--ban", "h2h8"});
    ASSERT_EQ(idleBan.code, 0) << idleBan.err;
    // The ban is well formed, so it passes parsing; the search must then print the same lines as
    // one without a ban, apart from the time.
    EXPECT_EQ(withoutTime(idleBan.out), withoutTime(runCommand({"search", START, "2"}).out));
    // A position the protocol refuses (the kings face each other) is still searched.
    const CommandResult facing = runCommand({"search", "4k4/9/9/9/9/9/9/9/9/4K4 w", "1"});
    ASSERT_EQ(facing.code, 0) << facing.err;
    EXPECT_EQ(app_test::splitLines(facing.out).back().rfind("bestmove ", 0), 0u);
}

TEST(CommandLineSearch, HideModeSearchesTheFaceDownStart) {
    const CommandResult run =
        runCommand({"search", std::string(PositionSetup::HIDE_START), "2", "--mode", "hide"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = app_test::splitLines(run.out);
    // Depth 2 gives two info lines and the answer, which is therefore at index 2.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_TRUE(app_test::isInfoLine(lines[0]));
    EXPECT_EQ(lines[2].rfind("bestmove ", 0), 0u);
}

struct PerftCase {
    int depth;
    uint64_t nodes;
};

// Both parameterized tests below use this fixture, so each depth in the table is run once for the
// plain count and once for the divided one.
class CommandLinePerft : public testing::TestWithParam<PerftCase> {};

TEST_P(CommandLinePerft, CountsTheStartPosition) {
    const CommandResult run = runCommand({"perft", START, std::to_string(GetParam().depth)});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "nodes " + std::to_string(GetParam().nodes) + "\n");
}

TEST_P(CommandLinePerft, DivideSplitsTheCountByRootMove) {
    const CommandResult run =
        runCommand({"perft", START, std::to_string(GetParam().depth), "--divide"});
    ASSERT_EQ(run.code, 0) << run.err;
    auto lines = app_test::splitLines(run.out);
    ASSERT_EQ(lines.back(), "nodes " + std::to_string(GetParam().nodes));
    lines.pop_back();
    // There is one line per root move whatever the depth, so this is 44 for each row, the same
    // number as the whole count at depth 1.
    EXPECT_EQ(lines.size(), 44u);
    uint64_t sum = 0;
    // An empty string sorts before any move text, so the first line passes the order check without
    // a special case.
    std::string previous;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string move;
        uint64_t count = 0;
        fields >> move >> count;
        // Reading the count up to the end of the line sets eof, and a missing or malformed field
        // sets fail. Together they require exactly a move and a number, with nothing after the
        // number.
        EXPECT_TRUE(fields.eof() && !fields.fail()) << line;
        EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), move)) << line;
        // The comparison is strict, so a root move listed twice fails as well as one out of order.
        EXPECT_LT(previous, move) << "divide lines are sorted by move";
        previous = move;
        sum += count;
    }
    // The split must lose nothing: the counts per root move add up to the total on the last line,
    // for example 1920 at depth 2.
    EXPECT_EQ(sum, GetParam().nodes);
}

INSTANTIATE_TEST_SUITE_P(Depths, CommandLinePerft,
                         testing::Values(PerftCase{1, 44}, PerftCase{2, 1920},
                                         PerftCase{3, 79666}));

// A side without legal moves has no root move to list, so the total line stands alone and the
// command still succeeds.
TEST(CommandLinePerftDivide, AMatedSideHasNoLinesAndNoNodes) {
    const CommandResult run = runCommand({"perft", app_test::BLACK_MATED, "2", "--divide"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "nodes 0\n");
}

TEST(CommandLineBestMove, AnswersALegalMoveOfTheBotLevel) {
    const CommandResult run = runCommand({"bestmove", START, "--level", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.out.back(), '\n');
    // Everything before the final newline is taken as the move, so an extra line or label in the
    // output would fail the legality check.
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), run.out.substr(0, run.out.size() - 1)))
        << run.out;
}

TEST(CommandLineBestMove, AnswersXxxxWhenThereIsNoMove) {
    // A mated side is a valid question, not bad input: the exit code stays 0 and xxxx is the
    // answer.
    const CommandResult run = runCommand({"bestmove", app_test::BLACK_MATED, "--level", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "xxxx\n");
}

TEST(CommandLineHelp, PrintsTheUsage) {
    const CommandResult run = runCommand({"help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, CommandLine::usage());
}

// The message is a fragment that must occur somewhere in standard error, so a row can pin just the
// telling part of the wording.
struct BadCommand {
    std::vector<std::string> words;
    int code;
    const char* message;
};

class CommandLineErrors : public testing::TestWithParam<BadCommand> {};

TEST_P(CommandLineErrors, NameWhatWasWrongOnStderrOnly) {
    const CommandResult run = runCommand(GetParam().words);
    EXPECT_EQ(run.code, GetParam().code);
    // Standard output stays empty on failure, so a caller that reads answers from it cannot
    // mistake an error for one.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Compares two truth values, so it checks both directions: the usage text must appear for a
    // usage error and must be absent for bad input.
    EXPECT_EQ(run.err.find("usage:") != std::string::npos,
              GetParam().code == CommandLine::EXIT_USAGE);
}

constexpr int USAGE = CommandLine::EXIT_USAGE;
constexpr int BAD_INPUT = CommandLine::EXIT_BAD_INPUT;

// A word that breaks the command's grammar or a range gives USAGE, while a well-formed command
// with an unusable position gives BAD_INPUT. For example, depth 65 is a usage error, but a FEN
// without a Red king is bad input. The ban "h2j8" has the right length yet fails because the
// board's files end at i.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(
        BadCommand{{}, USAGE, "no command"},
        BadCommand{{"frobnicate"}, USAGE, "unknown command \"frobnicate\""},
        BadCommand{{"search"}, USAGE, "search needs 2 arguments"},
        BadCommand{{"search", START, "three"}, USAGE, "search depth must be a whole number"},
        BadCommand{{"search", START, "65"}, USAGE, "search depth \"65\" is out of range"},
        BadCommand{{"search", START, "3", "4"}, USAGE, "unexpected argument \"4\""},
        BadCommand{{"search", START, "3", "--mode"}, USAGE, "--mode needs a value"},
        BadCommand{{"search", START, "3", "--mode", "blitz"}, USAGE, "classic or hide"},
        BadCommand{
            {"search", START, "3", "--ban", "h2"}, USAGE, "the ban \"h2\" is not a move string"},
        BadCommand{{"search", START, "3", "--ban", "h2j8"}, USAGE, "\"h2j8\" is not a move string"},
        BadCommand{{"search", START, "3", "--ban", "a0a1", "--ban", "a0a2"},
                   USAGE,
                   "--ban is given twice"},
        BadCommand{{"search", "9/9 w", "3"}, BAD_INPUT, "bad FEN"},
        BadCommand{{"search", "4k4/9/9/9/9/9/9/9/9/4R4 w", "3"}, BAD_INPUT, "no Red king"},
        BadCommand{{"perft", START, "0"}, USAGE, "perft depth"},
        BadCommand{{"perft", START, "11"}, USAGE, "perft depth \"11\" is out of range"},
        BadCommand{{"perft", START, "2", "--split"}, USAGE, "unknown option \"--split\""},
        BadCommand{{"perft", START, "2", "--mode", "hide", "--mode", "hide"}, USAGE, "given twice"},
        BadCommand{{"bestmove", START}, USAGE, "bestmove needs --level"},
        BadCommand{{"bestmove", START, "--level", "8"}, USAGE, "level \"8\" is out of range"},
        BadCommand{{"bestmove", START, "--level", "2", "--ban", "e0"},
                   USAGE,
                   "\"e0\" is not a move string"},
        BadCommand{{"bestmove", "rnbakabnr w", "--level", "2"}, BAD_INPUT, "bad FEN"},
        BadCommand{{"bench", "fast"}, USAGE, "bench takes no argument or \"perft\""}));

}  // namespace
