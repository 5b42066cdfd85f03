// A reused protocol session: reset() makes it answer exactly as a new session does, which the
// fuzz target relies on; and a position whose half-move counter has reached 120 still gets a
// legal bestmove through the protocol.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LineRecorder.h"
#include "app/engine/ProtocolSession.h"
#include "engine/Engine.h"

namespace {

using engine_cli::PositionSetup;
using engine_cli::ProtocolSession;
using Lines = LineRecorder::Lines;
using Script = std::vector<std::string>;

// Searches end by depth or by the node limit, never by the clock, so their lines repeat.
constexpr engine_cli::SessionLimits LIMITS{
    .maxDepth = 4,
    .maxSearchMs = 0,
    .maxHashMb = 4,
    .hashEntries = ChineseChessAIAPI::Engine::MIN_HASH_ENTRIES,
    .maxNodes = 30000};

bool isAnswer(const std::string& line) {
    return line.rfind("bestmove", 0) == 0 || line == "nobestmove";
}

size_t countAnswers(const Lines& lines) {
    size_t count = 0;
    for (const std::string& line : lines)
        count += isAnswer(line) ? 1 : 0;
    return count;
}

// The line without the digits after " time ", the one field that varies from run to run.
std::string withoutTime(std::string line) {
    const size_t at = line.find(" time ");
    if (at == std::string::npos) return line;
    size_t end = at + 6;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    return line.erase(at + 6, end - at - 6);
}

// A session and its output.
struct Driven {
    std::istringstream input;
    LineRecorder output;
    ProtocolSession session{input, output, LIMITS};

    // Sends the script line by line, waiting after each go for its answer, then ends the
    // input; returns the lines written meanwhile.
    Lines play(const Script& script) {
        const size_t before = output.lines().size();
        for (const std::string& line : script) {
            const size_t answers = countAnswers(output.lines());
            session.handleLine(line);
            if (line.rfind("go", 0) != 0) continue;
            EXPECT_TRUE(output.waitFor([&](const Lines& lines) {
                return countAnswers(lines) > answers;
            })) << line;
        }
        session.finishInput();
        const Lines all = output.lines();
        Lines played;
        for (size_t i = before; i < all.size(); ++i)
            played.push_back(withoutTime(all[i]));
        return played;
    }
};

// Each script may leave state behind for the next one: the reset must clear it.
const Script SCRIPTS[] = {
    {"uci", "position startpos moves h2e2 h9g7", "go depth 3", "isready"},
    // Leaves a UCCI greeting, a bigger Hash option, the Hide mode and a ban behind.
    {"ucci", "setoption hashsize 8", "setoption name Mode value hide", "position startpos",
     "banmoves b2b9"},
    // Searches the Classic start without a ban and answers in UCI.
    {"go depth 3"},
    {std::string("position fen ") + app_test::BLACK_MATED, "go depth 2"},
    {"position fen 3ak4/4a4/4b4/2p6/9/9/6P2/4B4/4A4/3AK4 w - - 0 1", "banmoves e0e1", "go depth 4"},
    // Stopped by the node limit in its fourth iteration.
    {"position startpos", "go depth 6"},
    {"ucci", std::string("position fen ") + app_test::BLACK_MATED, "go depth 2"},
    {"setoption name Nonsense value 1", "position fen nonsense", "position startpos moves a0a5",
     "go depth 2"},
};

TEST(SessionReset, AReusedSessionAnswersAsANewOne) {
    std::vector<Lines> expected;
    for (const Script& script : SCRIPTS) {
        auto fresh = std::make_unique<Driven>();
        expected.push_back(fresh->play(script));
        ASSERT_FALSE(expected.back().empty());
    }
    EXPECT_NE(expected[3], expected[6]) << "UCI and UCCI answer no move differently";
    EXPECT_NE(expected[2], expected[0]) << "the scripts differ in what they answer";

    // Each script twice, forwards then backwards, on one session reset before each.
    auto reused = std::make_unique<Driven>();
    const int count = static_cast<int>(std::size(SCRIPTS));
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < count; ++k) {
            const int i = round == 0 ? k : count - 1 - k;
            SCOPED_TRACE(testing::Message() << "round " << round << ", script " << i);
            reused->session.reset();
            EXPECT_EQ(reused->play(SCRIPTS[i]), expected[static_cast<size_t>(i)]);
        }
    }
}

TEST(SessionReset, RunReadsTheNewInputAfterAReset) {
    Driven first;
    first.input.str("ucci\nsetoption name Mode value hide\nposition startpos\nisready\n");
    first.session.run();
    const size_t used = first.output.lines().size();
    first.session.reset();
    first.input.clear();
    first.input.str("uci\nposition startpos moves h2e2\nisready\n");
    first.session.run();
    const Lines all = first.output.lines();

    Driven fresh;
    fresh.input.str("uci\nposition startpos moves h2e2\nisready\n");
    fresh.session.run();
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(used), all.end()), fresh.output.lines());
}

// Knight moves out and back, both sides: 120 quiet plies from the start.
std::string quietPlies() {
    std::string moves;
    for (int i = 0; i < 30; ++i)
        moves += " b0c2 b9c7 c2b0 c7b9";
    return moves;
}

TEST(SessionHalfMoveLimit, APositionAtTheLimitStillAnswersALegalMove) {
    struct Case {
        const char* name;
        bool ucci;
        int mode;
        std::string fen;
        std::string moves;  // after "moves", may be empty
        bool hasMove;
    };
    const std::string classic(
        PositionSetup::CLASSIC_START.substr(0, PositionSetup::CLASSIC_START.find(' ')));
    const std::string hide(PositionSetup::HIDE_START);
    const Case cases[] = {
        {"a FEN at the limit", false, 0, classic + " w - - 120 1", "", true},
        {"a FEN past the limit, UCCI", true, 0, classic + " w - - 150 1", "", true},
        {"120 quiet plies", false, 0, classic + " w - - 0 1", quietPlies(), true},
        {"Hide at the limit", false, 1, hide + " - - 120 1", "", true},
        {"Hide after 120 quiet plies", true, 1, hide + " - - 0 1", quietPlies(), true},
        {"mated at the limit", false, 0, "R3k4/1R7/9/9/9/9/9/9/9/3K5 b - - 120 1", "", false},
        {"mated at the limit, UCCI", true, 0, "R3k4/1R7/9/9/9/9/9/9/9/3K5 b - - 120 1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driven driven;
        Script script = {c.ucci ? "ucci" : "uci"};
        if (c.mode == 1) script.push_back("setoption name Mode value hide");
        script.push_back("position fen " + c.fen + (c.moves.empty() ? "" : " moves" + c.moves));
        script.push_back("go depth 3");
        const Lines lines = driven.play(script);
        ASSERT_FALSE(lines.empty());
        const std::string answer = lines.back();
        EXPECT_EQ(countAnswers(lines), 1u);
        if (!c.hasMove) {
            EXPECT_EQ(answer, c.ucci ? "nobestmove" : "bestmove 0000");
            continue;
        }
        ASSERT_EQ(answer.rfind("bestmove ", 0), 0u) << answer;
        std::vector<std::string> moves;
        std::istringstream words(c.moves);
        for (std::string word; words >> word;)
            moves.push_back(word);
        EXPECT_TRUE(app_test::isLegalIn(PositionSetup(c.fen, c.mode, moves), answer.substr(9)))
            << answer;
    }
}

}  // namespace
