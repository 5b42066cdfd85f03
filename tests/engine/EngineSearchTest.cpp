// The iterative-deepening search: its log lines, mate reports, bans, the transposition table
// and the deep-line guard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Red to move mates with b7b9, the only mating move; Red is not in check. The pawn on d3
// stands between the kings, so d9 is a flight square until the rook reaches b9.
constexpr const char* kMateInOne = "4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w";
// Red is in check from d9 and mates by taking it with a9d9.
constexpr const char* kMateInOneInCheck = "R2rk4/R8/9/9/9/9/9/9/9/3K5 w";
constexpr const char* kCheckmated = "1R2k4/R8/9/9/9/9/9/9/9/3K5 b";
constexpr const char* kStalemate = "4k4/R8/9/9/9/9/4P4/9/3R1R3/4K4 b";
// The Red king's only legal move is e0f0.
constexpr const char* kOneLegalMove = "4k4/9/9/9/9/9/9/3n5/9/3AK4 w";
constexpr const char* kMiddlegame =
    "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w";

struct SearchRun {
    int answer = 0;
    std::vector<std::string> lines;
};

SearchRun runSearch(Engine& engine, int depth, std::string_view ban = "") {
    SearchRun run;
    engine.SetLogSink([&run](const std::string& line) { run.lines.push_back(line); });
    run.answer = engine.searchPosition(depth, ban);
    engine.SetLogSink(nullptr);
    return run;
}

// The line with its elapsed milliseconds replaced by "_", the one field that may vary.
std::string withoutTime(const std::string& line) {
    const size_t at = line.find(" time ");
    if (at == std::string::npos) return line;
    const size_t digits = at + 6;
    size_t end = digits;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    return line.substr(0, digits) + "_" + line.substr(end);
}

// The fields of an info line, or nothing when the line is not of the form
// "info score (cp|mate) S depth D nodes N time T pv " followed by moves, each with a space.
struct InfoLine {
    std::string kind;
    long long score = 0, depth = 0, nodes = 0, time = 0;
    std::vector<std::string> pv;
};

std::optional<InfoLine> parseInfo(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < line.size()) {
        const size_t space = line.find(' ', start);
        if (space == std::string::npos) return std::nullopt;  // every word ends with a space
        words.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    const auto number = [](const std::string& text, bool allowSign, long long& out) {
        size_t i = allowSign && !text.empty() && text[0] == '-' ? 1 : 0;
        if (i == text.size()) return false;
        for (size_t k = i; k < text.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
        out = std::stoll(text);
        return true;
    };
    InfoLine info;
    if (words.size() < 11 || words[0] != "info" || words[1] != "score" || words[4] != "depth" ||
        words[6] != "nodes" || words[8] != "time" || words[10] != "pv")
        return std::nullopt;
    info.kind = words[2];
    if ((info.kind != "cp" && info.kind != "mate") || !number(words[3], true, info.score) ||
        !number(words[5], false, info.depth) || !number(words[7], false, info.nodes) ||
        !number(words[9], false, info.time))
        return std::nullopt;
    for (size_t i = 11; i < words.size(); ++i) {
        const std::string& m = words[i];
        if (m.size() != 4 || m[0] < 'a' || m[0] > 'i' || m[2] < 'a' || m[2] > 'i' ||
            !std::isdigit(static_cast<unsigned char>(m[1])) ||
            !std::isdigit(static_cast<unsigned char>(m[3])))
            return std::nullopt;
        info.pv.push_back(m);
    }
    return info;
}

TEST(EngineSearch, InfoLineParserRejectsOtherForms) {
    EXPECT_TRUE(parseInfo("info score cp -12 depth 3 nodes 40 time 0 pv a0a1 b9c7 "));
    EXPECT_TRUE(parseInfo("info score mate -1 depth 1 nodes 0 time 5 pv "));
    EXPECT_FALSE(parseInfo("info score cp 1 depth 1 nodes 1 time 0 pv a0a1"));
    EXPECT_FALSE(parseInfo("info score xx 1 depth 1 nodes 1 time 0 pv "));
    EXPECT_FALSE(parseInfo("info score cp 1 depth -1 nodes 1 time 0 pv "));
    EXPECT_FALSE(parseInfo("info score cp 1 depth 1 nodes 1 time 0 pv j0a1 "));
    EXPECT_EQ(withoutTime("info score cp 1 depth 1 nodes 1 time 123 pv "),
              "info score cp 1 depth 1 nodes 1 time _ pv ");
}

TEST(EngineSearch, MateInOneShowsAtDepthTwoWhenNotInCheck) {
    auto engine = loaded(kMateInOne);
    ASSERT_EQ(engine->isSquareAttacked(engine->GetKingSquare(Api::RED), Api::BLACK), 0);
    const SearchRun run = runSearch(*engine, 6);
    // Depth 1 replies go straight to quiescence, which does not see the mate.
    ASSERT_EQ(run.lines.size(), 3u) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines[0], StartsWith("info score cp "));
    EXPECT_THAT(run.lines[0], HasSubstr(" depth 1 "));
    EXPECT_THAT(run.lines[1], StartsWith("info score mate 1 depth 2 "));
    EXPECT_THAT(run.lines[1], EndsWith(" pv b7b9 "));
    EXPECT_EQ(run.lines[2], "bestmove b7b9");
    EXPECT_EQ(run.answer, engine->moveFromString("b7b9"));
}

TEST(EngineSearch, MateInOneShowsAtDepthOneWhenInCheck) {
    auto engine = loaded(kMateInOneInCheck);
    ASSERT_EQ(engine->isSquareAttacked(engine->GetKingSquare(Api::RED), Api::BLACK), 1);
    const SearchRun run = runSearch(*engine, 6);
    ASSERT_EQ(run.lines.size(), 2u) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines[0], StartsWith("info score mate 1 depth 1 "));
    EXPECT_THAT(run.lines[0], EndsWith(" pv a9d9 "));
    EXPECT_EQ(run.lines[1], "bestmove a9d9");
    EXPECT_EQ(run.answer, engine->moveFromString("a9d9"));
}

TEST(EngineSearch, MateInTwoShowsAtDepthThree) {
    auto engine = loaded("4k4/9/9/9/9/9/3P5/9/R8/1R1K5 w");
    const SearchRun run = runSearch(*engine, 8);
    ASSERT_EQ(run.lines.size(), 4u) << testing::PrintToString(run.lines);
    EXPECT_THAT(run.lines[0], StartsWith("info score cp "));
    EXPECT_THAT(run.lines[1], StartsWith("info score cp "));
    EXPECT_THAT(run.lines[2], StartsWith("info score mate 2 depth 3 "));
    EXPECT_EQ(run.lines[3], "bestmove " + Engine::moveToString(run.answer));
}

TEST(EngineSearch, NoLegalMoveReportsMateAndAnswersNothing) {
    for (const char* fen : {kCheckmated, kStalemate}) {
        SCOPED_TRACE(fen);
        auto engine = loaded(fen);
        ASSERT_EQ(engine->Perft(1), 0u);
        const SearchRun run = runSearch(*engine, 4);
        EXPECT_EQ(run.answer, 0);
        ASSERT_EQ(run.lines.size(), 2u) << testing::PrintToString(run.lines);
        EXPECT_THAT(run.lines[0], StartsWith("info score mate -1 depth 1 nodes "));
        EXPECT_THAT(run.lines[0], EndsWith(" pv "));
        EXPECT_EQ(run.lines[1], "bestmove xxxx");
    }
    EXPECT_EQ(loaded(kStalemate)->isSquareAttacked(Api::E9, Api::RED), 0) << "really stalemate";
}

TEST(EngineSearch, DepthBelowOneRunsNoIteration) {
    for (int depth : {0, -1}) {
        auto engine = loaded(kClassicStart);
        const SearchRun run = runSearch(*engine, depth);
        EXPECT_EQ(run.answer, 0);
        EXPECT_THAT(run.lines, ElementsAre("bestmove xxxx"));
    }
}

TEST(EngineSearch, BanHoldsForOneSearchOnly) {
    auto engine = loaded(kOneLegalMove);
    ASSERT_EQ(engine->Perft(1), 1u);
    const SearchRun banned = runSearch(*engine, 3, "e0f0");
    EXPECT_EQ(banned.answer, 0);
    ASSERT_FALSE(banned.lines.empty());
    EXPECT_THAT(banned.lines.front(), StartsWith("info score mate -1 depth 1 "));
    EXPECT_EQ(banned.lines.back(), "bestmove xxxx");

    const SearchRun unbanned = runSearch(*engine, 3, "");
    EXPECT_EQ(engine->GetBanMoveId(), 0);
    EXPECT_EQ(unbanned.answer, engine->moveFromString("e0f0"));
    EXPECT_NE(unbanned.answer, 0);
    EXPECT_EQ(unbanned.lines.back(), "bestmove e0f0");
}

TEST(EngineSearch, BannedMateIsAvoidedAndUnknownBanIsIgnored) {
    auto engine = loaded(kMateInOne);
    const SearchRun run = runSearch(*engine, 2, "b7b9");
    EXPECT_NE(run.answer, 0);
    EXPECT_NE(Engine::moveToString(run.answer), "b7b9");

    auto start = loaded(kClassicStart);
    runSearch(*start, 1, "a0a5");
    EXPECT_EQ(start->GetBanMoveId(), 0) << "a ban naming no move bans nothing";
}

TEST(EngineSearch, InfoLinesFollowTheFormatAndThePvIsPlayable) {
    auto engine = loaded(kMiddlegame);
    const Snapshot before = snapshot(*engine);
    const SearchRun run = runSearch(*engine, 4);
    expectSameState(before, snapshot(*engine));

    ASSERT_GE(run.lines.size(), 2u);
    for (size_t i = 0; i + 1 < run.lines.size(); ++i) {
        const std::optional<InfoLine> info = parseInfo(run.lines[i]);
        ASSERT_TRUE(info) << run.lines[i];
        EXPECT_EQ(info->kind, "cp");
        EXPECT_EQ(info->depth, static_cast<long long>(i + 1)) << "iterations count up from 1";
        if (i + 2 == run.lines.size()) {
            EXPECT_EQ(info->nodes, engine->GetNodes());
            // The last principal variation starts with the answer and is a legal line.
            ASSERT_FALSE(info->pv.empty());
            EXPECT_EQ(info->pv.front(), Engine::moveToString(run.answer));
            for (const std::string& text : info->pv) {
                const int move = engine->moveFromString(text);
                ASSERT_NE(move, 0) << text;
                ASSERT_EQ(engine->makeMove(move), 1) << text;
            }
            for (size_t k = 0; k < info->pv.size(); ++k)
                engine->takeBack();
        }
    }
    EXPECT_EQ(run.lines.size(), 5u) << "four iterations when no mate is found";
    EXPECT_EQ(run.lines.back(), "bestmove " + Engine::moveToString(run.answer));
    EXPECT_NE(run.answer, 0);
}

TEST(EngineSearch, FixedDepthSearchIsDeterministic) {
    std::vector<std::string> first, second;
    for (std::vector<std::string>* lines : {&first, &second}) {
        Engine engine;
        engine.setBoard(kMiddlegame, kClassic);
        for (const std::string& line : runSearch(engine, 4).lines)
            lines->push_back(withoutTime(line));
    }
    EXPECT_EQ(first, second);
}

TEST(EngineSearch, NodesCountHorizonAndQuiescenceNodes) {
    // Two legal king moves, each a horizon node that enters quiescence, which finds nothing to
    // capture: four nodes. Both score alike, so the first stays the principal variation.
    auto engine = loaded("3k5/9/9/9/9/9/9/9/9/4K4 w");
    const SearchRun run = runSearch(*engine, 1);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(withoutTime(run.lines[0]), "info score cp 0 depth 1 nodes 4 time _ pv e0f0 ");
    EXPECT_EQ(engine->GetNodes(), 4);
}

TEST(EngineSearch, RepeatedPositionScoresAgainstTheSideToMoveInIt) {
    // Bare kings: Red can force a return to a position of the line by ply 5, which then
    // scores -285 for Black to move there.
    auto kings = loaded("3k5/9/9/9/9/9/9/9/9/4K4 w");
    const SearchRun run = runSearch(*kings, 5);
    ASSERT_EQ(run.lines.size(), 6u);
    for (int depth = 1; depth <= 4; ++depth)
        EXPECT_THAT(run.lines[depth - 1],
                    StartsWith("info score cp 0 depth " + std::to_string(depth) + " "));
    EXPECT_THAT(run.lines[4], StartsWith("info score cp 285 depth 5 "));

    // Moves loaded before the search count as part of the line: returning the horse to h9
    // repeats the loaded position.
    auto start = loaded(kClassicStart);
    start->loadMoves("h0g2 h9g7 g2h0");
    const SearchRun repeat = runSearch(*start, 1);
    EXPECT_THAT(repeat.lines[0], StartsWith("info score cp 285 depth 1 "));
    EXPECT_EQ(repeat.lines.back(), "bestmove g7h9");
}

TEST(EngineSearch, QuiescenceTakesAFreePiece) {
    auto engine = loaded("3k5/9/9/9/9/9/9/9/r8/R3K4 w");
    const SearchRun run = runSearch(*engine, 1);
    EXPECT_EQ(Engine::moveToString(run.answer), "a0a1");
    // The rook's 600 and its a1 value of 8.
    EXPECT_THAT(run.lines[0], StartsWith("info score cp 608 depth 1 "));
    EXPECT_THAT(run.lines[0], EndsWith(" pv a0a1 "));
}

TEST(EngineSearch, QuiescenceStandsPatOrTakes) {
    struct Case {
        const char* name;
        const char* fen;
        int alpha, beta, value;
    };
    const Case cases[] = {
        {"static score at or above beta cuts off", kClassicStart.data(), -100, -50, -50},
        {"static score below alpha fails low", "3k5/9/9/9/9/9/9/9/9/4K4 w", 10, 20, 10},
        {"a free rook is taken", "3k5/9/9/9/9/9/9/9/r8/R3K4 w", -50000, 50000, 608},
        // Taking the pawn loses the rook to a9, so the static score stands.
        {"a defended pawn is left", "r2k5/9/9/9/9/9/p8/9/9/R3K4 w", -50000, 50000, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = loaded(c.fen);
        const Snapshot before = snapshot(*engine);
        EXPECT_EQ(engine->quiescence(c.alpha, c.beta), c.value);
        expectSameState(before, snapshot(*engine));
    }
    auto start = loaded(kClassicStart);
    start->quiescence(-100, -50);
    EXPECT_EQ(start->GetNodes(), 1) << "the cut-off comes before any capture is tried";

    // The capture that raised alpha is the principal variation of the node.
    auto hanging = loaded("3k5/9/9/9/9/9/9/9/r8/R3K4 w");
    hanging->quiescence(-50000, 50000);
    ASSERT_EQ(hanging->GetPvLength(0), 1);
    EXPECT_EQ(Engine::moveToString(hanging->GetPvMove(0, 0)), "a0a1");
}

// Knight moves out and back, both sides: `rounds` times four quiet plies from the start.
std::string knightShuffle(int rounds) {
    std::string moves;
    for (int i = 0; i < rounds; ++i)
        moves += "b0c2 b9c7 c2b0 c7b9 ";
    return moves;
}

TEST(EngineSearch, HalfMoveCounterAtLimitScoresADrawButStillPlaysAMove) {
    struct Case {
        const char* name;
        std::string fen;
        int mode;
        std::string moves;  // played before the search
        int depth;
        const char* answer;  // the move the search must play; "" for any legal move, "xxxx"
                             // for none
    };
    const std::string start(kClassicStart), hide(kHideStart);
    const Case cases[] = {
        {"a FEN at the limit", "3k5/9/9/9/9/9/9/9/9/R3K4 w - - 120 1", kClassic, "", 2, ""},
        {"a FEN past the limit", start + " - - 200 1", kClassic, "", 3, ""},
        {"120 quiet plies from the start", start + " - - 0 1", kClassic, knightShuffle(30), 3, ""},
        {"a capture starts the count again", "3k5/9/9/9/9/9/9/9/r8/R3K4 w - - 120 1", kClassic, "",
         2, "a0a1"},
        {"in check with one legal move", "4k4/9/9/9/9/9/9/3n5/9/3AK4 w - - 120 1", kClassic, "", 2,
         "e0f0"},
        {"Black to move", start + " - - 0 1", kClassic, knightShuffle(30) + "h2e2", 2, ""},
        {"the Hide game at the limit", hide + " - - 120 1", kHide, "", 3, ""},
        {"the Hide game after 120 quiet plies", hide + " - - 0 1", kHide, knightShuffle(30), 2, ""},
        {"no legal move at the limit", "1R2k4/R8/9/9/9/9/9/9/9/3K5 b - - 120 1", kClassic, "", 3,
         "xxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = loaded(c.fen, c.mode);
        engine->loadMoves(c.moves);
        ASSERT_GE(engine->GetSixty(), 120);
        const int played = engine->GetMoveStackSize();
        const std::vector<std::string> legal = moveStrings(engine->generateLegalMoves());
        const SearchRun run = runSearch(*engine, c.depth);
        const std::string answer = Engine::moveToString(run.answer);
        if (c.answer == std::string("xxxx")) {
            EXPECT_TRUE(legal.empty());
            EXPECT_EQ(run.answer, 0);
        } else {
            EXPECT_THAT(legal, testing::Contains(answer));
            if (*c.answer != '\0') {
                EXPECT_EQ(answer, c.answer);
            }
        }
        // The count's draw score stands at every depth; the answer closes the log.
        ASSERT_EQ(run.lines.size(), static_cast<size_t>(c.depth) + 1)
            << testing::PrintToString(run.lines);
        for (int d = 1; d <= c.depth; ++d)
            EXPECT_THAT(run.lines[d - 1],
                        StartsWith("info score cp 0 depth " + std::to_string(d) + " "));
        EXPECT_EQ(run.lines.back(), "bestmove " + answer);
        EXPECT_EQ(engine->GetMoveStackSize(), played);
    }
}

TEST(EngineSearch, InterruptedFirstIterationAnswersNothing) {
    // A raised stop signal is noticed at the root's first clock poll.
    auto engine = loaded(kMiddlegame);
    const std::atomic<bool> stop{true};
    engine->SetStopSignal(&stop);
    SearchRun run = runSearch(*engine, 5);
    EXPECT_EQ(run.answer, 0);
    EXPECT_THAT(run.lines, ElementsAre("bestmove xxxx"));
    EXPECT_EQ(engine->getTimeControl().stopped, 1);
    engine->SetStopSignal(nullptr);

    // So is a deadline that has already passed.
    TimeControlItem passed;
    passed.timeSet = 1;
    passed.time = 1000;
    passed.stopTime = 0;
    engine->setTimeControl(passed);
    run = runSearch(*engine, 5);
    EXPECT_EQ(run.answer, 0);
    EXPECT_THAT(run.lines, ElementsAre("bestmove xxxx"));
}

TEST(EngineSearch, InterruptedIterationAnswersThePreviousIterationsMove) {
    // The stop is raised once the line of depth k is out; a later iteration notices it at a
    // node-count poll, and its partial result is dropped: the answer is the root move of the
    // last iteration that was logged.
    for (const char* fen :
         {kMiddlegame, "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/9/P1P1P1P1P/1CN3NC1/9/R1BAKAB1R w",
          "3akab2/9/1cn1b1n2/p3p1C1p/2p6/6P2/P3P3P/2N1C4/4A4/2BAK1BNR b"}) {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << fen << ", stop after depth " << k);
            auto engine = loaded(fen);
            std::atomic<bool> stop{false};
            engine->SetStopSignal(&stop);
            std::vector<std::string> lines;
            const std::string trigger = " depth " + std::to_string(k) + " ";
            engine->SetLogSink([&](const std::string& line) {
                lines.push_back(line);
                if (line.find(trigger) != std::string::npos) stop = true;
            });
            const int answer = engine->searchPosition(8, "");
            ASSERT_GE(lines.size(), static_cast<size_t>(k + 1));
            ASSERT_LT(lines.size(), 9u) << "the stop ended the deepening";
            const std::optional<InfoLine> last = parseInfo(lines[lines.size() - 2]);
            ASSERT_TRUE(last);
            ASSERT_FALSE(last->pv.empty());
            EXPECT_EQ(Engine::moveToString(answer), last->pv.front());
            EXPECT_EQ(lines.back(), "bestmove " + last->pv.front());
            EXPECT_GT(engine->GetNodes(), last->nodes) << "a further iteration had started";
            EXPECT_EQ(engine->GetMoveStackSize(), 0);
        }
    }
}

TEST(EngineSearch, DeadlineSeenBetweenIterationsKeepsTheFinishedIteration) {
    // Without polling (timeSet 0) the first iteration completes; the deadline check after it
    // ends the deepening before the info line, and the answer is that iteration's move.
    auto engine = loaded(kMiddlegame);
    TimeControlItem limit;
    limit.timeSet = 0;
    limit.time = 1000;
    limit.stopTime = 0;
    engine->setTimeControl(limit);
    const SearchRun run = runSearch(*engine, 5);
    EXPECT_NE(run.answer, 0);
    EXPECT_THAT(run.lines, ElementsAre("bestmove " + Engine::moveToString(run.answer)));
    EXPECT_EQ(engine->GetMoveStackSize(), 0);
}

TEST(EngineSearch, NodeLimitEndsTheSearchAtTheSameNodeEveryRun) {
    // The root polls at node 0 and quiescence, which counts after a horizon node, at most one
    // node past the limit.
    struct Case {
        int64_t limit;
        bool finishesFirstIteration;
    };
    for (const Case c :
         {Case{1, false}, Case{100, true}, Case{2047, true}, Case{2049, true}, Case{20000, true}}) {
        SCOPED_TRACE(c.limit);
        std::vector<std::string> runs[2];
        int answers[2] = {};
        for (int run = 0; run < 2; ++run) {
            auto engine = loaded(kMiddlegame);
            engine->SetNodeLimit(c.limit);
            const SearchRun result = runSearch(*engine, 8);
            answers[run] = result.answer;
            for (const std::string& line : result.lines)
                runs[run].push_back(withoutTime(line));
            EXPECT_EQ(engine->getTimeControl().stopped, 1);
            EXPECT_GE(engine->GetNodes(), c.limit);
            EXPECT_LE(engine->GetNodes(), c.limit + 1);
            EXPECT_EQ(engine->GetMoveStackSize(), 0);
        }
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_EQ(answers[0] != 0, c.finishesFirstIteration);
    }
}

TEST(EngineSearch, NodeLimitAboveTheSearchsNeedOrOffChangesNothing) {
    const auto lines = [](int64_t limit) {
        auto engine = loaded(kClassicStart);
        engine->SetNodeLimit(limit);
        std::vector<std::string> out;
        for (const std::string& line : runSearch(*engine, 3).lines)
            out.push_back(withoutTime(line));
        out.push_back(std::to_string(engine->GetNodes()));
        return out;
    };
    const std::vector<std::string> unlimited = lines(0);
    EXPECT_EQ(unlimited.back(), "8069");  // the bench signature's figure
    EXPECT_EQ(lines(8070), unlimited);
    EXPECT_EQ(lines(-5), unlimited) << "a negative limit is no limit";

    // The limit holds for every later search until it is lifted.
    Engine engine;
    EXPECT_EQ(engine.GetNodeLimit(), 0);
    engine.SetNodeLimit(50);
    engine.setBoard(kMiddlegame, kClassic);
    engine.searchPosition(6, "");
    engine.searchPosition(6, "");
    EXPECT_LE(engine.GetNodes(), 51);
    engine.SetNodeLimit(0);
    engine.searchPosition(2, "");
    EXPECT_EQ(engine.getTimeControl().stopped, 0);
}

TEST(EngineSearch, TimeControlAccess) {
    Engine engine;
    TimeControlItem item = engine.getTimeControl();
    EXPECT_EQ(item.timeSet, 0);
    EXPECT_EQ(item.stopTime, 0);
    EXPECT_EQ(item.stopped, 0);
    EXPECT_EQ(item.time, -1);

    TimeControlItem custom{1, 12345, 0, 3000};
    engine.setTimeControl(custom);
    EXPECT_EQ(engine.getTimeControl().stopTime, 12345);
    EXPECT_EQ(engine.getTimeControl().time, 3000);
    engine.checkTime();  // the deadline lies in the past
    EXPECT_EQ(engine.getTimeControl().stopped, 1);
    engine.resetTimeControl();
    EXPECT_EQ(engine.getTimeControl().time, -1);
    EXPECT_EQ(engine.getTimeControl().stopped, 0);
    engine.checkTime();  // no limit in force
    EXPECT_EQ(engine.getTimeControl().stopped, 0);
}

TEST(EngineSearch, ClearSearchResetsTheCounters) {
    auto engine = loaded(kClassicStart);
    const int answer = runSearch(*engine, 3).answer;
    EXPECT_GT(engine->GetNodes(), 0);
    // The search left its history behind: the root's best quiet move is now scored by it.
    const auto quietScore = [&engine](int move) {
        for (const MoveStackItem& item : engine->generateMoves(Api::ALL_MOVES))
            if (item.move == move) return item.score;
        return -1;
    };
    ASSERT_EQ(Engine::getCaptureFlag(answer), 0);
    EXPECT_GT(quietScore(answer), 0);
    engine->clearSearch();
    EXPECT_EQ(quietScore(answer), 0);
    EXPECT_EQ(engine->GetNodes(), 0);
    EXPECT_EQ(engine->GetSearchPly(), 0);
    EXPECT_EQ(engine->GetPvMove(0, 0), 0);
    EXPECT_EQ(engine->GetPvLength(0), 0);
}

TEST(EngineSearch, HashTableSize) {
    Engine engine;
    EXPECT_EQ(engine.GetHashEntries(), 838860);
    std::vector<std::string> lines;
    engine.SetLogSink([&lines](const std::string& line) { lines.push_back(line); });
    engine.setHashSize(1);
    EXPECT_EQ(engine.GetHashEntries(), 4 * 1048576 / 20);
    EXPECT_THAT(lines, ElementsAre("Set hash table size to 4 Mb",
                                   "Hash table initialized with 209715 entries"));
    engine.setHashSize(16);
    EXPECT_EQ(engine.GetHashEntries(), 838860);
    lines.clear();
    engine.setHashSize(100000);
    EXPECT_EQ(lines.front(), "Set hash table size to 128 Mb");
    EXPECT_EQ(engine.GetHashEntries(), 128 * 1048576 / 20);
    engine.setHashSize(4);

    // A resized table keeps working for the loaded position.
    engine.setBoard(kMateInOne, kClassic);
    engine.setHashSize(5);
    EXPECT_EQ(Engine::moveToString(engine.searchPosition(2, "")), "b7b9");
}

// Reaches the position of ply `from` again at ply `from + 2` by moving one piece away and
// back, with a null move after each so the same side is to move.
void revisitTwoPliesLater(Engine& engine, const char* away, const char* back) {
    ASSERT_EQ(engine.makeMove(engine.moveFromString(away)), 1);
    engine.makeNullMove();
    ASSERT_EQ(engine.makeMove(engine.moveFromString(back)), 1);
    engine.makeNullMove();
}

TEST(EngineHashTable, MateScoresAreStoredRelativeToTheirPly) {
    struct Case {
        int stored;
        int readAtPly5;
    };
    for (const Case& c :
         {Case{48990, 48988}, Case{-48990, -48988}, Case{1234, 1234}, Case{48000, 48000}}) {
        SCOPED_TRACE(c.stored);
        auto engine = loaded(kClassicStart);
        for (const char* move : {"h0g2", "h9g7", "b0c2"})
            ASSERT_EQ(engine->makeMove(engine->moveFromString(move)), 1);
        ASSERT_EQ(engine->GetSearchPly(), 3);
        const int32_t key = engine->GetHashKey();
        const int best = engine->moveFromString("b9c7");
        engine->writeHashEntry(c.stored, best, 2, Api::HASH_EXACT);
        MoveStackItem holder;
        EXPECT_EQ(engine->readHashEntry(-50000, 50000, holder, 2), c.stored) << "same ply";

        revisitTwoPliesLater(*engine, "b9c7", "c7b9");
        ASSERT_EQ(engine->GetSearchPly(), 5);
        ASSERT_EQ(engine->GetHashKey(), key);
        EXPECT_EQ(engine->readHashEntry(-50000, 50000, holder, 2), c.readAtPly5);
        EXPECT_EQ(holder.value, 0) << "a usable score does not hand out the move";

        // Asked for more depth than stored, only the move is handed out.
        EXPECT_EQ(engine->readHashEntry(-50000, 50000, holder, 3), Api::NO_HASH);
        EXPECT_EQ(holder.value, best);
    }
}

TEST(EngineHashTable, BoundsAndMisses) {
    auto engine = loaded(kClassicStart);
    const int move = engine->moveFromString("h2e2");
    struct Case {
        int flag, score, alpha, beta, expected;
    };
    const Case cases[] = {
        {Api::HASH_ALPHA, 100, 200, 300, 200},  // upper bound at or below alpha
        {Api::HASH_ALPHA, 100, 100, 300, 100},
        {Api::HASH_ALPHA, 100, 50, 300, Api::NO_HASH},  // the bound tells nothing
        {Api::HASH_BETA, 100, -10, 50, 50},             // lower bound at or above beta
        {Api::HASH_BETA, 100, -10, 100, 100},
        {Api::HASH_BETA, 100, -10, 150, Api::NO_HASH},
        {Api::HASH_EXACT, 100, 200, 300, 100},  // exact scores ignore the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flag " << c.flag << " window " << c.alpha << ".." << c.beta);
        engine->writeHashEntry(c.score, move, 4, c.flag);
        MoveStackItem holder;
        EXPECT_EQ(engine->readHashEntry(c.alpha, c.beta, holder, 4), c.expected);
        EXPECT_EQ(holder.value, c.expected == Api::NO_HASH ? move : 0);
    }

    // Another position misses the entry and hands out nothing.
    engine->writeHashEntry(100, move, 4, Api::HASH_EXACT);
    ASSERT_EQ(engine->makeMove(move), 1);
    MoveStackItem holder;
    EXPECT_EQ(engine->readHashEntry(-50000, 50000, holder, 0), Api::NO_HASH);
    EXPECT_EQ(holder.value, 0);
}

TEST(EngineSearch, MoveOrderingHelpers) {
    Engine::ScoredMove moves[] = {{1, 5}, {2, 9}, {3, 1}, {4, 9}};
    Engine::sortMoves(0, moves, 4);
    EXPECT_EQ(moves[0].score, 9);
    Engine::sortMoves(1, moves, 4);
    EXPECT_EQ(moves[1].score, 9);
    Engine::sortMoves(2, moves, 4);
    EXPECT_EQ(moves[2].score, 5);
    EXPECT_EQ(moves[3].score, 1);

    // The stored best move goes first; at the root nothing else is promoted.
    auto engine = loaded(kClassicStart);
    Engine::ScoredMove list[Engine::MAX_MOVES];
    const int count = engine->generateMoves(Api::ALL_MOVES, list);
    MoveStackItem best;
    best.value = engine->moveFromString("h2e2");
    engine->sortPvMove(list, count, best);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(list[i].score, list[i].move == best.value             ? 30000
                                 : Engine::getCaptureFlag(list[i].move) ? 10502
                                                                        : 0);
}

// Red's rook walks a snake of distinct squares on ranks 2..5 while Black's rook steps back
// and forth, so no position repeats; both kings are screened by their guards.
std::vector<std::string> longQuietLine(int plies) {
    std::vector<std::string> squares;
    for (int rank = 2; rank <= 5; ++rank)
        for (int i = 0; i < 9; ++i) {
            const int file = rank % 2 == 0 ? i : 8 - i;
            squares.push_back(std::string{char('a' + file), char('0' + rank)});
        }
    std::vector<std::string> moves;
    int red = 0;
    bool blackHome = true;
    while (static_cast<int>(moves.size()) < plies) {
        if (moves.size() % 2 == 0) {
            moves.push_back(squares[red] + squares[red + 1]);
            ++red;
        } else {
            moves.push_back(blackHome ? "a9a8" : "a8a9");
            blackHome = !blackHome;
        }
    }
    return moves;
}

TEST(EngineSearch, DeepLinesEndInQuiescenceWithinThePlyTables) {
    // The Black pawn on d8 is left hanging to the Red rook at the end of the line.
    auto engine = loaded("r3k4/3pa4/9/9/9/9/9/R8/4A4/4K4 w");
    for (const std::string& move : longQuietLine(64))
        ASSERT_EQ(engine->makeMove(engine->moveFromString(move)), 1) << move;
    ASSERT_EQ(engine->GetSearchPly(), 64);
    ASSERT_EQ(engine->isRepetition(), 0);
    ASSERT_EQ(moveStrings(engine->generateMoves(Api::ONLY_CAPTURES)),
              std::vector<std::string>{"d5d8"});

    // Quiescence beyond ply 63 returns the static score without trying the capture.
    int64_t before = engine->GetNodes();
    EXPECT_EQ(engine->quiescence(-50000, 50000), engine->evaluate());
    EXPECT_EQ(engine->GetNodes() - before, 1);

    // At ply 63 the main search goes straight to quiescence, whatever depth is left.
    engine->takeBack();
    ASSERT_EQ(engine->GetSearchPly(), 63);
    before = engine->GetNodes();
    const int quiet = engine->quiescence(-50000, 50000);
    const int64_t quiescenceNodes = engine->GetNodes() - before;
    before = engine->GetNodes();
    EXPECT_EQ(engine->negamax(-50000, 50000, 3, Api::DO_NULL), quiet);
    EXPECT_EQ(engine->GetNodes() - before, quiescenceNodes + 1);
    EXPECT_EQ(engine->GetPvLength(63), 63);
    EXPECT_EQ(engine->GetSearchPly(), 63);

    // One ply shallower the node still searches its moves.
    engine->takeBack();
    before = engine->GetNodes();
    engine->negamax(-50000, 50000, 1, Api::DO_NULL);
    EXPECT_GT(engine->GetNodes() - before, 2);
}

}  // namespace
