// The XBoard protocol mode through the protocol session, as a GUI drives it: the handshake, a
// table of commands and their exact answers, errors that change nothing, and the engine playing,
// thinking, moving at once, analysing and claiming the result when it has no move.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LineRecorder.h"
#include "app/engine/LineReader.h"
#include "app/engine/PositionSetup.h"
#include "app/engine/ProtocolSession.h"

namespace {

using engine_cli::PositionSetup;
using engine_cli::ProtocolSession;
using Lines = LineRecorder::Lines;

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

int countPrefix(const Lines& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return startsWith(line, prefix); }));
}

// The index of the first line starting with `prefix`, or the line count.
size_t indexOf(const Lines& lines, const std::string& prefix) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const auto& line) { return startsWith(line, prefix); });
    return static_cast<size_t>(found - lines.begin());
}

// XBoard's thinking line: "<ply> <score> <centiseconds> <nodes> <move> ...".
bool isThinkingLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;)
        w.push_back(word);
    if (w.size() < 5 || !app_test::isNumber(w[0], false) || !app_test::isNumber(w[1], true) ||
        !app_test::isNumber(w[2], false) || !app_test::isNumber(w[3], false))
        return false;
    return std::all_of(w.begin() + 4, w.end(), [](const std::string& move) {
        return move.size() == 4 && move[0] >= 'a' && move[0] <= 'i' && move[2] >= 'a' &&
               move[2] <= 'i' && std::isdigit(static_cast<unsigned char>(move[1])) &&
               std::isdigit(static_cast<unsigned char>(move[3]));
    });
}

// The position after h2e2, in XBoard's own FEN letters (H horse, E elephant) and fields.
constexpr const char* AFTER_H2E2 =
    "rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RHEAKAEHR b 0 1";
// Red to move mates at once (a0a9 with the rook on b8 guarding rank 8, or b8f8 with the kings
// facing each other on the d file).
constexpr const char* RED_MATES_IN_ONE = "4k4/1R7/9/9/9/9/9/9/9/R2K5 w - - 0 1";

// A session greeted with "xboard", driven line by line.
class XBoard : public testing::Test {
  protected:
    void SetUp() override { send("xboard"); }

    Lines send(const std::string& line) {
        const size_t before = output.lines().size();
        alive = session.handleLine(line);
        const Lines all = output.lines();
        return Lines(all.begin() + static_cast<long>(before), all.end());
    }

    void sendAll(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            send(line);
    }

    // Waits for the next "move ..." line after the `count` seen so far; returns its move.
    std::string waitForMove(int count = 0) {
        EXPECT_TRUE(
            output.waitFor([&](const Lines& l) { return countPrefix(l, "move ") > count; }));
        const Lines all = output.lines();
        size_t seen = 0;
        for (const std::string& line : all)
            if (startsWith(line, "move ") && static_cast<int>(seen++) == count)
                return line.substr(5);
        return "";
    }

    std::istringstream input;
    LineRecorder output;
    ProtocolSession session{input, output, {.maxDepth = 64, .maxSearchMs = 0, .maxHashMb = 4}};
    bool alive = true;
};

TEST_F(XBoard, ProtoverAnnouncesTheFeaturesAndTheLevelOption) {
    const Lines lines = send("protover 2");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "feature done=0");
    EXPECT_EQ(lines.back(), "feature done=1");
    ASSERT_EQ(countPrefix(lines, "feature myname=\"Xiangqi Engine "), 1);
    const std::string& features = lines[indexOf(lines, "feature myname=")];
    for (const char* feature : {" variants=\"xiangqi\"", " setboard=1", " usermove=1", " ping=1",
                                " sigint=0", " sigterm=0", " colors=0", " analyze=1", " san=0"})
        EXPECT_NE(features.find(feature), std::string::npos) << feature;
    EXPECT_EQ(countPrefix(lines, "feature option=\"Level -spin 7 0 7\""), 1);
}

struct Exchange {
    const char* line;
    Lines answer;  // every line it is answered with, in order
};

void PrintTo(const Exchange& c, std::ostream* out) {
    *out << c.line;
}

class XBoardCommands : public XBoard, public testing::WithParamInterface<Exchange> {};

// Commands that answer at once, from a game where Red played h2e2 in force mode.
TEST_P(XBoardCommands, AnswerExactly) {
    sendAll({"new", "force", "usermove h2e2"});
    EXPECT_EQ(send(GetParam().line), GetParam().answer);
    EXPECT_TRUE(alive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XBoardCommands,
    testing::Values(
        Exchange{"ping 17", {"pong 17"}}, Exchange{"variant xiangqi", {}},
        Exchange{"accepted setboard", {}}, Exchange{"rejected ping", {}}, Exchange{"random", {}},
        Exchange{"computer", {}}, Exchange{"name Fairy-Stockfish", {}}, Exchange{"hard", {}},
        Exchange{"easy", {}}, Exchange{"post", {}}, Exchange{"nopost", {}}, Exchange{"?", {}},
        Exchange{".", {}}, Exchange{"draw", {}}, Exchange{"level 40 5 0", {}},
        Exchange{"level 40 0:30 0", {}}, Exchange{"level 0 2 12", {}},
        Exchange{"level 0 0:10 0.1", {}}, Exchange{"level 40 25+5 0", {}}, Exchange{"st 30", {}},
        Exchange{"sd 6", {}}, Exchange{"time 1000", {}}, Exchange{"otim -250", {}},
        Exchange{"usermove h9g7", {}}, Exchange{"h9g7", {}}, Exchange{"undo", {}},
        Exchange{"result 1-0 {Red mates}", {}}, Exchange{"result *", {}},
        Exchange{"option Level=3", {}}, Exchange{"option Hash=32", {}},
        Exchange{"setboard rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w 0 1",
                 {}}));

// Bad lines get one answer and leave the game (Black to move after h2e2), the mode (force) and
// the clocks as they were: the engine, told to go, still plays a Black move at depth 1.
class XBoardErrors : public XBoard, public testing::WithParamInterface<Exchange> {};

TEST_P(XBoardErrors, AnswerOnceAndChangeNothing) {
    sendAll({"new", "force", "sd 1", "usermove h2e2"});
    EXPECT_EQ(send(GetParam().line), GetParam().answer);
    EXPECT_TRUE(alive);
    send("go");
    const std::string move = waitForMove();
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), move)) << move;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XBoardErrors,
    testing::Values(
        Exchange{"frobnicate now", {"Error (unknown command): frobnicate now"}},
        Exchange{"uci", {"Error (unknown command): uci"}},
        Exchange{"usermove h2e2", {"Illegal move: h2e2"}},
        Exchange{"usermove h9h0", {"Illegal move: h9h0"}},
        Exchange{"usermove z9z0", {"Illegal move: z9z0"}}, Exchange{"b0c2", {"Illegal move: b0c2"}},
        Exchange{"usermove", {"Error (usermove needs one move): usermove"}},
        Exchange{"usermove h9g7 b0c2", {"Error (usermove needs one move): usermove h9g7 b0c2"}},
        Exchange{"variant shogi",
                 {"Error (variant \"shogi\" is not played: only xiangqi): variant shogi"}},
        Exchange{"protover two",
                 {"Error (protover must be a whole number from 1 to 1000000, not \"two\"): "
                  "protover two"}},
        Exchange{"ping", {"Error (ping needs one value): ping"}},
        Exchange{"sd 0",
                 {"Error (sd \"0\" is out of range: expected a whole number from 1 to "
                  "64): sd 0"}},
        Exchange{"st 0", {"Error (st must be more than 0 seconds): st 0"}},
        Exchange{"st 1.5s",
                 {"Error (st must be seconds such as 12 or 0.5, not \"1.5s\"): st "
                  "1.5s"}},
        Exchange{"level 40 5",
                 {"Error (level needs three values: moves, base and increment): "
                  "level 40 5"}},
        Exchange{"level 40 :30 0",
                 {"Error (level base minutes must begin with a number, not "
                  "\":30\"): level 40 :30 0"}},
        Exchange{"level 40 0:75 0",
                 {"Error (level base seconds \"75\" is out of range: expected "
                  "a whole number from 0 to 59): level 40 0:75 0"}},
        Exchange{"level -1 5 0",
                 {"Error (level moves \"-1\" is out of range: expected a whole "
                  "number from 0 to 10000): level -1 5 0"}},
        Exchange{"time soon",
                 {"Error (time must be a whole number from -600000000 to 600000000, not "
                  "\"soon\"): time soon"}},
        Exchange{"otim", {"Error (otim needs one value): otim"}},
        Exchange{"setboard", {"Error (setboard needs a FEN): setboard"}},
        Exchange{"result 2-0",
                 {"Error (result must be 1-0, 0-1, 1/2-1/2 or *, not \"2-0\"): "
                  "result 2-0"}},
        Exchange{"remove",
                 {"Error (command not legal now: the game has fewer than 2 moves "
                  "to take back): remove"}},
        Exchange{"exit", {"Error (command not legal now: the engine is not analysing): exit"}},
        Exchange{"option Mode=hide", {"Error (unknown option \"Mode\"): option Mode=hide"}},
        Exchange{"option Level", {"Error (option Level needs =<value>): option Level"}},
        Exchange{"option Level=8",
                 {"Error (option Level \"8\" is out of range: expected a "
                  "whole number from 0 to 7): option Level=8"}},
        Exchange{"go\x01", {"Error (unknown command): go?"}}));

// A bad FEN is refused with the reader's reason and the game stays.
TEST_F(XBoard, ABadSetboardKeepsTheGame) {
    sendAll({"new", "force", "sd 1", "usermove h2e2"});
    for (const char* fen :
         {"9/9/9 w", "4k4/9/9/9/9/9/9/9/9/4K4 w", "rheakaehr/9/9/9/9/9/9/9/9/9 x"}) {
        const Lines lines = send(std::string("setboard ") + fen);
        ASSERT_EQ(lines.size(), 1u) << fen;
        EXPECT_TRUE(startsWith(lines[0], "Error (")) << lines[0];
        EXPECT_NE(lines[0].find(std::string("): setboard ") + fen), std::string::npos) << lines[0];
    }
    send("go");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), waitForMove()));
}

// XBoard's FEN letters and its side field load as the position they name.
TEST_F(XBoard, SetboardReadsXBoardsLetters) {
    sendAll({"new", "force", "sd 1", std::string("setboard ") + AFTER_H2E2});
    EXPECT_EQ(send("usermove h2e2"), Lines{"Illegal move: h2e2"}) << "Black is to move";
    send("go");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), waitForMove()));
}

// After new the engine plays Black: Red's move is answered with a Black move, with thinking lines
// while post is on; the move then counts in the game.
TEST_F(XBoard, TheEnginePlaysBlackAfterNewAndAnswersEachMove) {
    sendAll({"protover 2", "new", "variant xiangqi", "sd 3", "post"});
    send("usermove h2e2");
    const std::string reply = waitForMove();
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), reply)) << reply;
    const Lines lines = output.lines();
    const size_t move = indexOf(lines, "move ");
    EXPECT_EQ(std::count_if(lines.begin(), lines.begin() + static_cast<long>(move), isThinkingLine),
              3);
    // Red's next move is checked in the position after the engine's reply.
    EXPECT_EQ(send("usermove " + reply), Lines{"Illegal move: " + reply});
    send("nopost");
    send("usermove b0c2");
    const std::string second = waitForMove(1);
    EXPECT_TRUE(
        app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2", reply, "b0c2"}), second))
        << second;
    const Lines after = output.lines();
    EXPECT_EQ(
        std::count_if(after.begin() + static_cast<long>(move) + 1, after.end(), isThinkingLine), 0)
        << "nopost silences the thinking output";
}

// go plays the side to move (here Red) and keeps playing it; force stops it from replying.
TEST_F(XBoard, GoPlaysTheSideToMoveAndForceStopsReplies) {
    sendAll({"new", "force", "sd 2"});
    send("go");
    const std::string first = waitForMove();
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), first)) << first;
    send("usermove h9g7");
    const std::string second = waitForMove(1);
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {first, "h9g7"}), second));
    send("force");
    EXPECT_TRUE(send("usermove b9c7").empty());
    EXPECT_EQ(send("ping 1"), Lines{"pong 1"});
    EXPECT_EQ(countPrefix(output.lines(), "move "), 2);
}

// ping while the engine thinks is answered after its move; "?" makes it move at once.
TEST_F(XBoard, PingWaitsForTheMoveAndMoveNowCutsTheSearchShort) {
    sendAll({"new", "force", "sd 4", "go", "ping 5"});
    Lines lines = output.lines();
    ASSERT_LT(indexOf(lines, "move "), lines.size());
    EXPECT_LT(indexOf(lines, "move "), indexOf(lines, "pong 5"));
    // An hour for the move: only "?" ends this search before the test's wait runs out.
    sendAll({"new", "force", "st 3600", "go"});
    send("?");
    const std::string move = waitForMove(1);
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), move)) << move;
}

// Moves arrive for the side to move only: one that comes while the engine thinks is refused.
TEST_F(XBoard, AMoveWhileTheEngineThinksIsRefused) {
    sendAll({"new", "force", "st 3600", "go"});
    EXPECT_EQ(send("usermove h9g7"),
              Lines{"Error (command not legal now: the engine is thinking on its own move): "
                    "usermove h9g7"});
    send("?");
    waitForMove();
}

TEST_F(XBoard, UndoAndRemoveTakeBackOneAndTwoMoves) {
    sendAll({"new", "force", "sd 1", "usermove h2e2", "usermove h9g7", "usermove b0c2"});
    EXPECT_TRUE(send("undo").empty());
    EXPECT_TRUE(send("usermove b0c2").empty()) << "Red is to move again";
    EXPECT_TRUE(send("remove").empty());
    EXPECT_EQ(send("usermove b0c2"), Lines{"Illegal move: b0c2"}) << "Black is to move";
    send("go");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), waitForMove()));
}

// With no legal move the engine claims the result instead of moving.
TEST_F(XBoard, AMatedEngineClaimsTheResult) {
    sendAll({"new", "force", "sd 2", std::string("setboard ") + app_test::BLACK_MATED, "go"});
    ASSERT_TRUE(output.waitForPrefix("1-0"));
    EXPECT_EQ(output.lines().back(), "1-0 {Red mates}");
    EXPECT_EQ(countPrefix(output.lines(), "move "), 0);
}

// A mate the engine finds is scored 100000 + moves in its thinking lines.
TEST_F(XBoard, AMateScoresAsTheProtocolCountsIt) {
    sendAll({"new", "force", "sd 2", "post", std::string("setboard ") + RED_MATES_IN_ONE, "go"});
    const std::string move = waitForMove();
    EXPECT_TRUE(move == "a0a9" || move == "b8f8") << move;
    const Lines lines = output.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return isThinkingLine(line) && line.find(" 100001 ") == 1;
    }));
}

// The game's repetition rules bind the engine: behind on material, it does not repeat its
// perpetual check a third time, though the search alone would.
TEST_F(XBoard, TheEngineDoesNotRepeatAForbiddenPerpetualCheck) {
    sendAll({"new", "force", "sd 4", std::string("setboard ") + app_test::ROOK_DOWN});
    for (const std::string& move : app_test::PERPETUAL_CHECKS)
        EXPECT_TRUE(send("usermove " + move).empty()) << move;
    send("go");
    const std::string move = waitForMove();
    EXPECT_NE(move, app_test::FORBIDDEN_CHECK);
    EXPECT_TRUE(app_test::isLegalIn(
        PositionSetup(app_test::ROOK_DOWN, 0, app_test::PERPETUAL_CHECKS), move))
        << move;
}

// Taken back, moves no longer count: two cycles earlier the check repeats only a second time,
// which is allowed, and the engine plays it.
TEST_F(XBoard, TakenBackMovesNoLongerCountAsRepetitions) {
    std::vector<std::string> lines = {"new", "force", "sd 4",
                                      std::string("setboard ") + app_test::ROOK_DOWN};
    for (const std::string& move : app_test::PERPETUAL_CHECKS)
        lines.push_back("usermove " + move);
    sendAll(lines);
    sendAll({"remove", "remove", "go"});
    EXPECT_EQ(waitForMove(), app_test::FORBIDDEN_CHECK);
}

// Analysis thinks on the side to move without ever moving, starts over after each change of
// position, and ends with exit; ping is answered meanwhile.
TEST_F(XBoard, AnalyzeThinksWithoutMovingUntilExit) {
    sendAll({"new", "sd 3", "post", "analyze"});
    ASSERT_TRUE(output.waitForPrefix("3 "));
    EXPECT_EQ(send("ping 1"), Lines{"pong 1"});
    EXPECT_EQ(send("go"),
              Lines{"Error (command not legal now: leave analysis with exit first): go"});
    send("usermove h2e2");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countPrefix(l, "3 ") >= 2; }));
    send("exit");
    EXPECT_EQ(send("ping 2"), Lines{"pong 2"});
    const Lines lines = output.lines();
    EXPECT_EQ(countPrefix(lines, "move "), 0);
    // The last search line came from the position after h2e2: a Black move leads it.
    std::string last;
    for (const std::string& line : lines)
        if (isThinkingLine(line)) last = line;
    std::istringstream words(last);
    std::string word;
    for (int i = 0; i < 5; ++i)
        words >> word;
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(app_test::START, 0, {"h2e2"}), word)) << last;
}

TEST_F(XBoard, QuitEndsTheSessionAndAThinkingSearchWithoutAMove) {
    sendAll({"new", "force", "st 3600", "go"});
    EXPECT_TRUE(send("quit").empty());
    EXPECT_FALSE(alive);
    EXPECT_EQ(countPrefix(output.lines(), "move "), 0);
}

// The whole input read by run(): a long line is refused in the protocol's own error form.
TEST(XBoardRun, RefusesALongLineAsAnXBoardError) {
    std::istringstream input("xboard\n" + std::string(engine_cli::LineReader::MAX_BYTES + 1, 'a') +
                             "\nping 3\n");
    LineRecorder output;
    ProtocolSession session(input, output);
    session.run();
    EXPECT_EQ(output.lines(), (Lines{"Error (the line is longer than " +
                                         std::to_string(engine_cli::LineReader::MAX_BYTES) +
                                         " bytes): the line was skipped",
                                     "pong 3"}));
}

}  // namespace
