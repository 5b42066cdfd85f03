/*
 * Drives a protocol session with text commands and checks the lines it writes back. The fixture
 * tests call handleLine on the test's own thread while a search writes to the same recorder from
 * another, so they wait for an answer before they judge it. Other tests give run() a whole script
 * and check what stands in the output once it returns. Tests that swap the shared bot table copy
 * the shipped one first and put it back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LineRecorder.h"
#include "app/engine/BotTableLocator.h"
#include "app/engine/EngineOptions.h"
#include "app/engine/LineReader.h"
#include "app/engine/ProtocolSession.h"
#include "engine/EngineCode.h"

namespace {

using app_test::START;
using engine_cli::EngineOptions;
using engine_cli::PositionSetup;
using engine_cli::ProtocolSession;
using Lines = LineRecorder::Lines;

bool startsWith(const std::string& line, const std::string& prefix) {
    // Searching backwards from index 0 can match only at the start of the line.
    return line.rfind(prefix, 0) == 0;
}

int countPrefix(const Lines& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return startsWith(line, prefix); }));
}

// The answer lines of a search: "bestmove ..." or "nobestmove".
int countAnswers(const Lines& lines) {
    // The two prefixes cannot both match one line, since "nobestmove" does not start with
    // "bestmove", so no answer is counted twice.
    return countPrefix(lines, "bestmove") + countPrefix(lines, "nobestmove");
}

// The deepest "info score ... depth D ..." line, 0 when there is none.
int deepestDepth(const Lines& lines) {
    int deepest = 0;
    for (const std::string& line : lines) {
        if (!startsWith(line, "info score")) continue;
        const size_t at = line.find(" depth ");
        // " depth " is 7 characters long, so the number starts at at + 7, and stoi stops at the
        // space after it: " depth 5 nodes" gives 5.
        if (at != std::string::npos) deepest = std::max(deepest, std::stoi(line.substr(at + 7)));
    }
    return deepest;
}

// A quiet ending in which no search finds a mate, so every depth is searched, and quickly.
constexpr const char* QUIET = "3ak4/4a4/4b4/2p6/9/9/6P2/4B4/4A4/3AK4 w - - 0 1";

// A session driven line by line, as the reader thread would drive it.
class Session : public testing::Test {
  protected:
    // Returns the lines added while the command was handled. With a search running, these may
    // include info lines from the search thread, so tests in that state count a prefix instead of
    // comparing the whole list.
    Lines send(const std::string& line) {
        const size_t before = output.lines().size();
        alive = session.handleLine(line);
        const Lines all = output.lines();
        return Lines(all.begin() + static_cast<long>(before), all.end());
    }

    // Sends a go command and waits for its answer.
    std::string searchAndWait(const std::string& go) {
        // The count must be taken before the go is sent. A quick search could otherwise answer
        // first, and the wait would then look for an answer that never comes.
        const int answers = countAnswers(output.lines());
        send(go);
        EXPECT_TRUE(output.waitFor([&](const Lines& l) { return countAnswers(l) > answers; }));
        const Lines all = output.lines();
        // Relies on the answer being the last line a search writes.
        return all.back();
    }

    bool waitForDepth(int depth) {
        return output.waitFor([&](const Lines& lines) {
            // The space after the number keeps depth 2 from matching a line for depth 20.
            const std::string marker = " depth " + std::to_string(depth) + " ";
            return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return startsWith(line, "info score") && line.find(marker) != std::string::npos;
            });
        });
    }

    std::istringstream input;
    LineRecorder output;
    // Declared after both streams, so it is destroyed before them and a search still running at
    // the end of a test never writes to a dead recorder.
    ProtocolSession session{input, output};
    // What the last handleLine returned: false once the session has ended.
    bool alive = true;
};

TEST_F(Session, UciHandshakeListsIdentityAndOptions) {
    const Lines lines = send("uci");
    // Two id lines, four options and uciok make the seven.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_TRUE(startsWith(lines[0], "id name "));
    EXPECT_TRUE(startsWith(lines[1], "id author "));
    EXPECT_EQ(countPrefix(lines, "option name "), 4);
    EXPECT_EQ(countPrefix(lines, "option name Hash type spin default 16 min 4 max 64"), 1);
    EXPECT_EQ(countPrefix(lines, "option name Mode type combo"), 1);
    EXPECT_EQ(lines.back(), "uciok");
}

TEST_F(Session, UcciHandshakeUsesUcciOptionSyntax) {
    const Lines lines = send("ucci");
    EXPECT_TRUE(startsWith(lines[0], "id name "));
    EXPECT_EQ(countPrefix(lines, "option "), 4);
    EXPECT_EQ(countPrefix(lines, "option usemillisec type check default false"), 1);
    // UCCI puts the option's own name right after "option", so the UCI form with the word "name"
    // must not appear at all.
    EXPECT_EQ(countPrefix(lines, "option name"), 0);
    EXPECT_EQ(lines.back(), "ucciok");
}

TEST_F(Session, IsReadyAnswersReadyOk) {
    EXPECT_EQ(send("isready"), Lines{"readyok"});
}

TEST_F(Session, GoDepthWritesInfoLinesThenExactlyOneBestMove) {
    send("uci");
    EXPECT_TRUE(send("position startpos moves h2e2 h9g7").empty());
    const std::string answer = searchAndWait("go depth 3");
    const PositionSetup position(START, 0, {"h2e2", "h9g7"});
    ASSERT_TRUE(startsWith(answer, "bestmove "));
    // "bestmove " is 9 characters long, so substr(9) leaves the move alone.
    EXPECT_TRUE(app_test::isLegalIn(position, answer.substr(9))) << answer;
    const Lines lines = output.lines();
    EXPECT_EQ(countAnswers(lines), 1);
    std::vector<std::string> infos;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(infos),
                 [](const auto& line) { return startsWith(line, "info"); });
    // One info line for each of the depths 1 to 3. The prefix also matches "info string", so a
    // stray notice or error would break the count.
    ASSERT_EQ(infos.size(), 3u);
    for (const std::string& line : infos)
        EXPECT_TRUE(app_test::isInfoLine(line)) << line;
}

TEST_F(Session, StopEndsAnInfiniteSearchWhileIsReadyIsAnsweredAtOnce) {
    send("position startpos");
    send("go infinite");
    // Seeing depth 2 proves that the search is really under way before isready is sent.
    ASSERT_TRUE(waitForDepth(2));
    // The search thread may write info lines meanwhile; readyok comes before any answer.
    EXPECT_EQ(countPrefix(send("isready"), "readyok"), 1);
    EXPECT_EQ(countAnswers(output.lines()), 0) << "an infinite search answers only after stop";
    send("stop");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
    const std::string answer = output.lines().back();
    ASSERT_TRUE(startsWith(answer, "bestmove "));
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), answer.substr(9)));
}

TEST_F(Session, ASecondGoWhileSearchingIsRefused) {
    // No position was sent, so the search runs on the position a new session starts with.
    send("go infinite");
    EXPECT_EQ(countPrefix(send("go depth 1"), "info string error: a search is already running"), 1);
    send("stop");
    // Exactly one answer: the refused go must neither start a search of its own nor end the
    // running one.
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
    // The next go after the answer is accepted.
    EXPECT_TRUE(startsWith(searchAndWait("go depth 1"), "bestmove "));
}

// Unlike a go during a running search, one that follows stop is not refused. Both searches answer,
// the stopped one and the depth 1 one, and no error line is written.
TEST_F(Session, AGoRightAfterStopWaitsForTheStoppedSearch) {
    send("go infinite");
    send("stop");
    send("go depth 1");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 2; }));
    EXPECT_EQ(countPrefix(output.lines(), "info string"), 0);
}

// With a 1 ms bound the infinite search is cut off almost at once, but it holds its answer
// until stop; a go before or after the cut-off is refused (and must not wait for it).
TEST(SessionLimits, AnEndlessSearchPastItsDeadlineStillRefusesANewGo) {
    std::istringstream input;
    LineRecorder output;
    ProtocolSession session(input, output, {.maxDepth = 64, .maxSearchMs = 1, .maxHashMb = 4});
    session.handleLine("go infinite");
    // Sending the go several times lets some fall before the 1 ms cut-off and some after it. All
    // three must be refused either way.
    for (int i = 0; i < 3; ++i)
        session.handleLine("go depth 1");
    EXPECT_EQ(countPrefix(output.lines(), "info string error: a search is already running"), 3);
    EXPECT_EQ(countAnswers(output.lines()), 0);
    session.handleLine("stop");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
}

// The depth limit of 2 is reached while pondering, yet the answer is held back. After ponderhit it
// comes without a stop.
TEST_F(Session, APonderingSearchAnswersOnlyAfterPonderHit) {
    send("position startpos moves h2e2");
    send("go ponder depth 2");
    ASSERT_TRUE(waitForDepth(2));
    // The search thread may write info lines meanwhile; readyok comes before any answer.
    EXPECT_EQ(countPrefix(send("isready"), "readyok"), 1);
    EXPECT_EQ(countAnswers(output.lines()), 0);
    send("ponderhit");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
    EXPECT_TRUE(startsWith(output.lines().back(), "bestmove "));
}

TEST_F(Session, NoMoveIsBestMove0000InUciAndNoBestMoveInUcci) {
    // No greeting has been sent yet, so the first answer shows that a session speaks UCI until
    // told otherwise. The later ucci changes the wording of the answer and keeps the position.
    send(std::string("position fen ") + app_test::BLACK_MATED);
    EXPECT_EQ(searchAndWait("go depth 2"), "bestmove 0000");
    send("ucci");
    EXPECT_EQ(searchAndWait("go depth 2"), "nobestmove");
}

TEST_F(Session, AnIllegalMoveInThePositionKeepsThePreviousPosition) {
    send("position startpos moves h2e2");
    // The first two moves are legal and only the third is bad, so this shows that a list is taken
    // whole or not at all. Had h2e2 h9g7 been kept, Red would be to move and the Black answer
    // checked below would be illegal.
    const Lines lines = send("position startpos moves h2e2 h9g7 h0g3");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(startsWith(lines[0], "info string error: move \"h0g3\""));
    EXPECT_NE(lines[0].find("move 3 of the list"), std::string::npos);
    // Black is still to move after h2e2.
    const std::string answer = searchAndWait("go depth 1");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(START, 0, {"h2e2"}), answer.substr(9))) << answer;
}

TEST_F(Session, BanMovesKeepTheFirstBanAndSaySo) {
    // Red's rook on a0 can take the undefended rook on a2, so a0a2 is the answer unless it is
    // banned.
    send("position fen 4k4/9/9/9/9/9/9/r8/9/R2K5 w - - 0 1");
    EXPECT_EQ(searchAndWait("go depth 2"), "bestmove a0a2");
    EXPECT_TRUE(send("banmoves a0a2").empty());
    EXPECT_NE(searchAndWait("go depth 2"), "bestmove a0a2");
    // The ban applied to that search only.
    EXPECT_EQ(searchAndWait("go depth 2"), "bestmove a0a2");
    // Of the two moves only a0a2 is banned. The notice about this is not among the lines returned
    // here, but it must be in the output once the next search has answered, and only once in the
    // whole test.
    const Lines lines = send("banmoves a0a2 a0a1");
    EXPECT_TRUE(lines.empty());
    const std::string answer = searchAndWait("go depth 2");
    EXPECT_NE(answer, "bestmove a0a2");
    EXPECT_EQ(countPrefix(output.lines(), "info string the engine bans one move per search"), 1);
}

// The position's moves are a game the repetition rules judge: in UCI and UCCI alike the
// engine, behind on material, does not repeat its perpetual check a third time, while two
// cycles earlier, where the repetition is allowed, it does.
TEST_F(Session, APositionsMovesForbidARepeatedPerpetualCheck) {
    const std::vector<std::string>& checks = app_test::PERPETUAL_CHECKS;
    // The position after the first `count` moves.
    const auto position = [&](size_t count) {
        // Each line starts again from the FEN, so a position never builds on the moves of the one
        // before.
        std::string line = std::string("position fen ") + app_test::ROOK_DOWN + " moves";
        for (size_t i = 0; i < count; ++i)
            line += " " + checks[i];
        return line;
    };
    // Both protocols run on one session, so the greeting alone changes between the rounds.
    for (const char* greeting : {"uci", "ucci"}) {
        send(greeting);
        send(position(checks.size()));
        const std::string answer = searchAndWait("go depth 4");
        ASSERT_TRUE(startsWith(answer, "bestmove ")) << greeting << ": " << answer;
        EXPECT_NE(answer.substr(9), app_test::FORBIDDEN_CHECK) << greeting;
        // Differing from the forbidden check is not enough: the answer must also be legal after
        // the full move list.
        EXPECT_TRUE(
            app_test::isLegalIn(PositionSetup(app_test::ROOK_DOWN, 0, checks), answer.substr(9)))
            << greeting << ": " << answer;
        send(position(checks.size() / 2));
        EXPECT_EQ(searchAndWait("go depth 4"), std::string("bestmove ") + app_test::FORBIDDEN_CHECK)
            << greeting;
    }
}

// No greeting is sent first, so both forms must be accepted whatever the protocol. An accepted
// option writes nothing, while a refused one would add an error line.
TEST_F(Session, SetOptionAcceptsBothSyntaxes) {
    for (const char* line : {"setoption name Hash value 32", "setoption Hash 8",
                             "setoption name usemillisec value true", "setoption usemillisec false",
                             "setoption name Mode value classic"})
        EXPECT_TRUE(send(line).empty()) << line;
}

TEST_F(Session, TheLevelOptionGivesAPlainGoTheBotLevelsLimits) {
    EXPECT_TRUE(send("setoption name Level value 0").empty());
    send("position startpos");
    // searchAndWait sends no stop, so the search has to end by itself within the level's limits.
    const std::string answer = searchAndWait("go");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), answer.substr(9))) << answer;
}

// A weakened level makes its mistakes in protocol mode too, seeded anew by every ucinewgame;
// the same level without its weakness answers one move, its search's.
TEST_F(Session, AWeakenedLevelVariesItsMoveFromGameToGame) {
    // The table must be loaded before the next line dereferences it.
    engine_cli::BotTableLocator::ensureLoaded();
    // A copy, not a reference, so it still holds the shipped values after SetBotTable has replaced
    // the table.
    const nlohmann::json shipped = *EngineCode::BotTable();
    // Index 0 collects the moves played without weakness, index 1 those played with it. A set
    // keeps each move once, so its size is the number of different moves.
    std::set<std::string> answers[2];
    for (const int weakness : {0, 5000}) {
        nlohmann::json table = shipped;
        // The test relies on Level 0 reading this entry. Depth 1 keeps the sixteen searches short.
        table["Ambra"] = {{"time", 1}, {"depth", 1}, {"weakness", weakness}};
        EngineCode::SetBotTable(table);
        send("setoption name Level value 0");
        for (int game = 0; game < 8; ++game) {
            send("ucinewgame");
            send("position startpos");
            const std::string answer = searchAndWait("go").substr(9);
            EXPECT_TRUE(app_test::isLegalIn(PositionSetup(), answer)) << answer;
            answers[weakness == 0 ? 0 : 1].insert(answer);
        }
    }
    // Restored before the checks, so the table is back in place whatever they find.
    EngineCode::SetBotTable(shipped);
    EXPECT_EQ(answers[0].size(), 1u);
    EXPECT_GT(answers[1].size(), 1u);
}

// A selective level searches selectively in protocol mode too: the same depth, far fewer nodes.
TEST_F(Session, ASelectiveLevelPrunesItsSearch) {
    engine_cli::BotTableLocator::ensureLoaded();
    const nlohmann::json shipped = *EngineCode::BotTable();
    // Indexed by the selective flag: nodes[0] for the full search, nodes[1] for the selective one.
    long long nodes[2] = {0, 0};
    for (const int selective : {0, 1}) {
        nlohmann::json table = shipped;
        // Time 0 sets no time bound, so both searches end by depth and their node counts can be
        // compared.
        table["Ambra"] = {{"time", 0}, {"depth", 6}, {"selective", selective}};
        EngineCode::SetBotTable(table);
        send("setoption name Level value 0");
        send("position startpos");
        // Only lines from here on belong to this round. Without the mark the second round would
        // also read the depth 6 line of the first.
        const size_t before = output.lines().size();
        EXPECT_TRUE(startsWith(searchAndWait("go"), "bestmove "));
        const Lines all = output.lines();
        for (size_t i = before; i < all.size(); ++i) {
            const size_t at = all[i].find(" depth 6 nodes ");
            // " depth 6 nodes " is 15 characters long, so the node count starts at at + 15.
            if (at != std::string::npos) nodes[selective] = std::stoll(all[i].substr(at + 15));
        }
    }
    EngineCode::SetBotTable(shipped);
    // Without this check a missing depth 6 line would leave nodes[1] at 0, and the comparison
    // below would pass with nothing measured.
    ASSERT_GT(nodes[1], 0);
    // The selective search must need less than a third of the nodes: 10,000 against 30,001 passes,
    // 10,000 against 30,000 does not.
    EXPECT_LT(nodes[1] * 3, nodes[0]);
}

// The handshakes advertise as Level's default the level a go without limits plays while none
// is set, and such a go answers by itself at that level's depth (here a plain depth-5 level: a
// selective one may stop deepening early).
TEST_F(Session, APlainGoWithoutALevelPlaysTheAdvertisedDefaultLevel) {
    engine_cli::BotTableLocator::ensureLoaded();
    const nlohmann::json shipped = *EngineCode::BotTable();
    nlohmann::json table = shipped;
    // The entry is looked up through DEFAULT_LEVEL, so the test follows the constant if another
    // level becomes the default.
    table[EngineCode::botNames[EngineOptions::DEFAULT_LEVEL]] = {{"time", 0}, {"depth", 5}};
    EngineCode::SetBotTable(table);
    const std::string level = std::to_string(EngineOptions::DEFAULT_LEVEL);
    // UCI writes the default before the bounds and UCCI after them, so the number sits in a
    // different place in each prefix. The space after it here keeps 1 from matching 10.
    EXPECT_EQ(countPrefix(send("uci"), "option name Level type spin default " + level + " "), 1);
    EXPECT_EQ(countPrefix(send("ucci"), "option Level type spin min 0 max 7 default " + level), 1);
    send(std::string("position fen ") + QUIET);
    EXPECT_TRUE(startsWith(searchAndWait("go"), "bestmove "));
    // Exactly 5: a lower value would mean the search stopped early, a higher one that the level
    // did not bound it.
    EXPECT_EQ(deepestDepth(output.lines()), 5);
    EngineCode::SetBotTable(shipped);
}

struct LevelGo {
    int level;
    const char* go;
    int depth;  // the deepest search line expected
};

// GoogleTest finds this overload by its name and parameter type and uses it to print the case, so
// a failure names the level and the go.
void PrintTo(const LevelGo& c, std::ostream* out) {
    *out << "level " << c.level << ", " << c.go;
}

// Adds the parameter to the Session fixture, so the cases can use its helpers and its running
// session.
class SessionLevels : public Session, public testing::WithParamInterface<LevelGo> {};

// A set level bounds every go, whatever limits the go gives; limits below the level's keep.
TEST_P(SessionLevels, BoundEveryGo) {
    const LevelGo& c = GetParam();
    send("ucci");
    // The clock values in the cases are then read as milliseconds.
    send("setoption usemillisec true");
    EXPECT_TRUE(send("setoption Level " + std::to_string(c.level)).empty());
    send(std::string("position fen ") + QUIET);
    EXPECT_TRUE(startsWith(searchAndWait(c.go), "bestmove ")) << c.go;
    // The smaller of the two depths wins: level 1 with go depth 9 gives min(2, 9) = 2, and level 3
    // with go depth 2 gives min(4, 2) = 2. The cases with only a time allow far more than the
    // level needs, so its depth decides.
    EXPECT_EQ(deepestDepth(output.lines()), c.depth) << c.go;
}

// Levels 1 and 3 search to depths 2 and 4 in assets/bots.json.
INSTANTIATE_TEST_SUITE_P(Cases, SessionLevels,
                         testing::Values(LevelGo{1, "go", 2}, LevelGo{1, "go depth 9", 2},
                                         LevelGo{1, "go movetime 9999999999", 2},
                                         LevelGo{1, "go time 600000000 increment 1000", 2},
                                         LevelGo{1, "go wtime 600000000 btime 600000000", 2},
                                         LevelGo{3, "go depth 2", 2},
                                         LevelGo{3, "go depth 30", 4}));

// A go infinite at a level searches to the level's depth and still answers only after stop.
TEST_F(Session, AnInfiniteGoAtALevelHoldsItsAnswerUntilStop) {
    send("setoption name Level value 1");
    send(std::string("position fen ") + QUIET);
    send("go infinite");
    ASSERT_TRUE(waitForDepth(2));
    EXPECT_EQ(countPrefix(send("isready"), "readyok"), 1);
    EXPECT_EQ(countAnswers(output.lines()), 0);
    send("stop");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
    // The search did not go deeper while it held its answer: the level's depth still bounds a go
    // infinite.
    EXPECT_EQ(deepestDepth(output.lines()), 2);
}

// A line over the cap is answered with an error naming the cap; the session goes on, and a
// line of exactly the cap is read as usual.
TEST(SessionRun, SkipsALineLongerThanTheCapAndGoesOn) {
    const size_t cap = engine_cli::LineReader::MAX_BYTES;
    // "isready" is 7 bytes, so cap - 7 + 1 spaces make a line of cap + 1 bytes, which is refused,
    // and cap - 7 spaces make one of exactly cap, which is read. The newline does not count. The
    // line of ten million letters must bring a single refusal, so its remainder is skipped and not
    // taken for further lines.
    std::istringstream input("isready" + std::string(cap - 7 + 1, ' ') + "\nisready" +
                             std::string(cap - 7, ' ') + "\n" + std::string(10'000'000, 'a') +
                             "\nisready\n");
    LineRecorder output;
    ProtocolSession session(input, output);
    session.run();
    const std::string refusal = "info string error: the line is longer than " +
                                std::to_string(cap) + " bytes: it was skipped";
    EXPECT_EQ(output.lines(), (Lines{refusal, "readyok", refusal, "readyok"}));
}

TEST_F(Session, HideModeStartsFromTheFaceDownPosition) {
    send("setoption name Mode value hide");
    send("position startpos moves h2e2");
    const std::string answer = searchAndWait("go depth 2");
    // The same position built directly in mode 1, to judge the answer by the rules of that mode.
    const PositionSetup hide(std::string(PositionSetup::HIDE_START), 1, {"h2e2"});
    EXPECT_TRUE(app_test::isLegalIn(hide, answer.substr(9))) << answer;
    // Face-down pieces do not move in the Classic game: the position falls back to its start.
    const Lines lines = send("setoption name Mode value classic");
    ASSERT_EQ(lines.size(), 1u);
    // A notice without the "error: " part, since the option itself was accepted.
    EXPECT_TRUE(startsWith(lines[0], "info string the position does not load in classic mode"));
}

TEST_F(Session, ClockSearchesAnswerForTheSideToMove) {
    send("position startpos moves h2e2");
    // Black is to move after h2e2, so btime and binc are the values that count. In UCCI the single
    // time belongs to the side to move.
    EXPECT_TRUE(startsWith(searchAndWait("go wtime 1000 btime 1000 winc 10 binc 10"), "bestmove"));
    send("ucci");
    send("setoption usemillisec true");
    EXPECT_TRUE(startsWith(searchAndWait("go time 1000 increment 10"), "bestmove"));
}

struct BadLine {
    const char* line;
    const char* message;
};

class SessionErrors : public Session, public testing::WithParamInterface<BadLine> {};

TEST_P(SessionErrors, AnswerAnErrorLineAndChangeNothing) {
    // A position other than the start is set first, so a bad line that reset it or played a move
    // would show in the legality check at the end.
    send("position startpos moves h2e2");
    const Lines lines = send(GetParam().line);
    ASSERT_EQ(lines.size(), 1u) << GetParam().line;
    EXPECT_TRUE(startsWith(lines[0], "info string error: ")) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().message), std::string::npos) << lines[0];
    EXPECT_TRUE(alive);
    EXPECT_EQ(send("isready"), Lines{"readyok"});
    // Still Black to move after h2e2, with the default options.
    const std::string answer = searchAndWait("go depth 1");
    EXPECT_TRUE(app_test::isLegalIn(PositionSetup(START, 0, {"h2e2"}), answer.substr(9))) << answer;
}

// Some entries depend on the position after h2e2: go wtime 1000 fails because Black is to move,
// and banmoves h2e2 because that move has been played. Hash 3 lies just below the minimum of 4. In
// the last entry the control byte comes back as "?" in the message and is not echoed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionErrors,
    testing::Values(
        BadLine{"frobnicate now", "unknown command \"frobnicate\""},
        BadLine{"position", "position needs startpos or fen"},
        BadLine{"position middle", "position needs startpos or fen, not \"middle\""},
        BadLine{"position startpos h2e2", "unexpected word \"h2e2\""},
        BadLine{"position fen", "position fen needs a FEN"},
        BadLine{"position fen 9/9/9 w", "bad FEN"},
        BadLine{"position fen 4k4/9/9/9/9/9/9/9/9/4K4 w", "could capture the other king"},
        BadLine{"position startpos moves h2e2 h2e2", "move \"h2e2\" is not a move"},
        BadLine{"position startpos moves h2e2 b9", "move \"b9\" is malformed"},
        BadLine{"banmoves h9g7 z0z0", "move \"z0z0\" is malformed"},
        BadLine{"banmoves h2e2", "move \"h2e2\" is not a move"},
        BadLine{"go depth 0", "go depth \"0\" is out of range"},
        BadLine{"go depth deep", "go depth must be a whole number"},
        BadLine{"go movetime", "go movetime needs a value"},
        BadLine{"go nodes 5000", "go nodes is not supported"},
        BadLine{"go sideways", "go: unknown word \"sideways\""},
        BadLine{"go wtime 1000", "no clock time for the side to move (btime for Black)"},
        BadLine{"setoption", "setoption needs an option name"},
        BadLine{"setoption name", "setoption name needs an option name"},
        BadLine{"setoption name Hash value 3", "option Hash \"3\" is out of range"},
        BadLine{"setoption name Colour value red", "unknown option \"Colour\""},
        BadLine{"setoption Level eight", "option Level must be a whole number"},
        BadLine{"setoption name Mode value chaos", "game mode must be classic or hide"},
        BadLine{"setoption usemillisec maybe", "takes true or false"},
        BadLine{"ponderhit", "no pondering search is running"},
        BadLine{"go\x01 depth 1", "unknown command \"go?\""}));

TEST_F(Session, QuitInUcciSaysByeAndEndsTheSession) {
    send("ucci");
    send("go infinite");
    const Lines lines = send("quit");
    EXPECT_FALSE(alive);
    ASSERT_GE(lines.size(), 2u);
    // The lines were collected as soon as handleLine returned, so quit itself must stop the search
    // and wait for its answer before it writes bye.
    EXPECT_EQ(countAnswers(lines), 1) << "the stopped search still answers";
    EXPECT_EQ(lines.back(), "bye");
}

TEST_F(Session, QuitInUciIsSilent) {
    send("uci");
    EXPECT_TRUE(send("quit").empty());
    EXPECT_FALSE(alive);
}

TEST(SessionRun, ReadsItsInputToTheEndAndAnswersEverySearch) {
    // The blank line and the line of spaces must pass without an error, and so must a new position
    // sent right after a go, when the search may still be running.
    std::istringstream input(
        "uci\nisready\nposition startpos\ngo depth 2\n\n  \nposition startpos moves b2e2\n");
    LineRecorder output;
    {
        // The inner block destroys the session before the lines are read.
        ProtocolSession session(input, output);
        session.run();
    }
    const Lines lines = output.lines();
    EXPECT_EQ(countPrefix(lines, "uciok"), 1);
    EXPECT_EQ(countPrefix(lines, "readyok"), 1);
    EXPECT_EQ(countAnswers(lines), 1);
    EXPECT_EQ(countPrefix(lines, "info string error"), 0);
}

TEST(SessionRun, StopsAnEndlessSearchAtTheEndOfInput) {
    std::istringstream input("ucci\nposition startpos\ngo infinite\n");
    LineRecorder output;
    ProtocolSession session(input, output);
    session.run();
    // There is no wait here: the answer must already be written when run() returns.
    EXPECT_EQ(countAnswers(output.lines()), 1);
}

// The input ends while a search runs, as when the GUI dies: whatever its limits, the search
// is stopped, answers once, and run() returns. The session's time bound only ends a session
// that misses the end of its input, so that a broken build fails instead of hanging.
class SessionEndOfInput : public testing::TestWithParam<const char*> {};

TEST_P(SessionEndOfInput, StopsTheSearchAnswersAndEndsTheSession) {
    std::istringstream input(std::string("ucci\nposition startpos\n") + GetParam() + "\n");
    LineRecorder output;
    ProtocolSession session(input, output,
                            {.maxDepth = 64, .maxSearchMs = 120'000, .maxHashMb = 4});
    // Run on a second thread so that the test can give up waiting after 60 seconds. The session's
    // own bound of 120 seconds is longer, so a search that ends only by that bound is still
    // reported as a failure.
    auto ended = std::async(std::launch::async, [&] { session.run(); });
    EXPECT_EQ(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the session did not end at the end of its input: " << GetParam();
    // Waits for the thread to finish before the output is read, and rethrows any exception that
    // run() let out.
    ended.get();
    EXPECT_EQ(countAnswers(output.lines()), 1);
    EXPECT_TRUE(startsWith(output.lines().back(), "bestmove ")) << output.lines().back();
}

// One case for each way to limit a go: depth, move time, clock, none, and pondering without a
// ponderhit. The limits are set so high that the end of the input has to end the search.
INSTANTIATE_TEST_SUITE_P(Cases, SessionEndOfInput,
                         testing::Values("go depth 1000000", "go movetime 9999999999",
                                         "go time 10000000 increment 0", "go infinite",
                                         "go ponder depth 1000000"));

TEST(SessionRun, StopsAtQuitWithoutReadingFurther) {
    std::istringstream input("uci\nquit\nisready\n");
    LineRecorder output;
    ProtocolSession session(input, output);
    session.run();
    // The isready after quit must stay unanswered.
    EXPECT_EQ(countPrefix(output.lines(), "readyok"), 0);
}

TEST(SessionLimits, CapTheDepthOfEverySearch) {
    std::istringstream input;
    LineRecorder output;
    ProtocolSession session(input, output, {.maxDepth = 2, .maxSearchMs = 0, .maxHashMb = 4});
    session.handleLine("position startpos");
    session.handleLine("go depth 9");
    ASSERT_TRUE(output.waitFor([](const Lines& l) { return countAnswers(l) == 1; }));
    const Lines lines = output.lines();
    // One line each for depths 1 and 2: the session's cap of 2 wins over the 9 that was asked for.
    EXPECT_EQ(countPrefix(lines, "info score"), 2);
    EXPECT_EQ(countAnswers(lines), 1);
}

}  // namespace
