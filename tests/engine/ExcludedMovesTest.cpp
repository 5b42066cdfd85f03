// A search told to leave out a list of root moves: the single ban is its one-element case, and
// every move of the list is left out as the ban is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;
using testing::Contains;
using testing::Not;

// Compares searches with root moves left out against searches with one ban or none, and checks how
// long an exclusion lasts. The two search overloads run a new engine on a position, by ban or by
// list, and return the answer, the node count and the log lines stripped of their times, so two
// runs can be compared for equality. The other tests hold one engine and look at its move lists
// directly, because the ban and the excluded moves stay in force after the search until another
// search or setBoard replaces them.
constexpr const char* kMiddlegame =
    "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w";

struct Outcome {
    int answer = 0;
    int64_t nodes = 0;
    std::vector<std::string> lines;
};

// The lines without their milliseconds, the one figure that may vary.
std::vector<std::string> timeless(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const size_t at = line.find(" time ");
        // Cuts from " time " up to " pv ": "nodes 90 time 7 pv b7b9" becomes "nodes 90 pv b7b9". A
        // line with a time must also have a " pv " part, since substr throws when given npos as
        // its start.
        out.push_back(
            at == std::string::npos ? line : line.substr(0, at) + line.substr(line.find(" pv ")));
    }
    return out;
}

Outcome search(std::string_view fen, int depth, std::string_view ban) {
    auto engine = loaded(fen);
    Outcome outcome;
    // The sink holds a reference to the local outcome, so it is only valid while this function
    // runs. The engine is local too, and new for the run, so nothing left by an earlier search can
    // change the node count.
    engine->SetLogSink([&outcome](const std::string& line) { outcome.lines.push_back(line); });
    outcome.answer = engine->searchPosition(depth, ban);
    outcome.nodes = engine->GetNodes();
    outcome.lines = timeless(outcome.lines);
    return outcome;
}

Outcome search(std::string_view fen, int depth, const std::vector<std::string>& excluded) {
    auto engine = loaded(fen);
    Outcome outcome;
    engine->SetLogSink([&outcome](const std::string& line) { outcome.lines.push_back(line); });
    outcome.answer = engine->SearchPositionExcluding(depth, excluded);
    outcome.nodes = engine->GetNodes();
    outcome.lines = timeless(outcome.lines);
    return outcome;
}

// The banned move is the rook's capture of the knight beside the Black king. Equal node counts
// show that the whole search took the same course, which an equal answer alone would not.
TEST(ExcludedMoves, AListOfOneSearchesAsTheBan) {
    const std::string_view ban = "f3f8";
    const std::vector<std::string> one = {std::string(ban)};
    const Outcome banned = search(kMiddlegame, 5, ban);
    const Outcome listed = search(kMiddlegame, 5, one);
    EXPECT_EQ(listed.answer, banned.answer);
    EXPECT_EQ(listed.nodes, banned.nodes);
    EXPECT_EQ(listed.lines, banned.lines);

    // The third argument's type picks the overload, so both empty values are spelled out: an empty
    // ban and an empty list must search alike.
    const Outcome none = search(kMiddlegame, 5, std::string_view());
    const Outcome empty = search(kMiddlegame, 5, std::vector<std::string>());
    EXPECT_EQ(empty.nodes, none.nodes);
    EXPECT_EQ(empty.lines, none.lines);
}

TEST(ExcludedMoves, EveryListedMoveIsLeftOut) {
    auto engine = loaded(kClassicStart);
    // Three of the five are Red moves here. i9i8 moves a Black rook on Red's turn, and a0a5 is
    // blocked by the pawn on a3.
    const std::vector<std::string> excluded = {"h2e2", "i9i8", "b2b9", "a0a5", "g3g4"};
    const int first = engine->moveFromString("h2e2");
    engine->SearchPositionExcluding(1, excluded);
    EXPECT_EQ(engine->GetBanMoveId(), first) << "the first is the ban";
    EXPECT_EQ(engine->ExcludedMoves().size(), 3u) << "strings naming no move exclude nothing";
    const std::vector<std::string> moves = moveStrings(engine->generateMoves(Api::ALL_MOVES));
    // The start position has 44 moves, and 44 - 3 = 41. Of its two captures, b2b9 and h2h9, only
    // the second is left.
    EXPECT_EQ(moves.size(), 41u);
    for (const char* left : {"h2e2", "b2b9", "g3g4"})
        EXPECT_THAT(moves, Not(Contains(left)));
    EXPECT_THAT(moveStrings(engine->generateMoves(Api::ONLY_CAPTURES)),
                testing::ElementsAre("h2h9"));
    EXPECT_EQ(engine->Perft(1), 41u);

    // The next search and the next position start without them.
    engine->searchPosition(1, std::string_view());
    EXPECT_EQ(engine->generateMoves(Api::ALL_MOVES).size(), 44u);
    // Excludes the moves again, so that setBoard is what has to clear them this time.
    engine->SearchPositionExcluding(1, excluded);
    engine->setBoard(kClassicStart, kClassic);
    EXPECT_TRUE(engine->ExcludedMoves().empty());
    EXPECT_EQ(engine->GetBanMoveId(), 0);
}

TEST(ExcludedMoves, TheAnswerIsNoneOfThem) {
    // Red mates at once with b7b9; with the mate and the next best moves excluded the search
    // finds another.
    const Outcome first = search("4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", 3, std::string_view());
    ASSERT_EQ(Engine::moveToString(first.answer), "b7b9");
    std::vector<std::string> excluded = {"b7b9"};
    // The list grows by the move just found, so the last round searches with three moves excluded.
    for (int round = 0; round < 3; ++round) {
        const Outcome next = search("4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", 3, excluded);
        ASSERT_NE(next.answer, 0);
        EXPECT_THAT(excluded, Not(Contains(Engine::moveToString(next.answer))));
        excluded.push_back(Engine::moveToString(next.answer));
    }
}

TEST(ExcludedMoves, ExcludingEveryLegalMoveLeavesNone) {
    auto engine = loaded("4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w");
    std::vector<std::string> all = moveStrings(engine->generateLegalMoves());
    ASSERT_GT(all.size(), 1u);
    EXPECT_EQ(engine->SearchPositionExcluding(3, all), 0);
    // Here h2e2 is well formed but names no move, which is accepted; it is the two-character e0
    // that makes the call throw.
    EXPECT_THROW(engine->SearchPositionExcluding(1, std::vector<std::string>{"h2e2", "e0"}),
                 engine::EngineError)
        << "a string shorter than a move";
}

}  // namespace
