// The typed report of each finished iteration: the same figures the info lines show, mate
// scores read as such, and the deepening ended by a mate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using namespace xqtest;

// Runs searches with both a report sink and a log sink, and checks that the typed reports and the
// printed info lines agree. searchWithReports copies what it needs from a SearchReport into a
// Reported while the sink is being called, and gathers the info lines beside them, so entry i of
// both lists belongs to depth i + 1. The mate tests then check where deepening stops and how
// scores turn into mate counts.
struct Reported {
    int depth;
    int score;
    bool mate;
    int mateMoves;
    std::vector<std::string> pv;
    std::string infoLine;
};

struct SearchRun {
    std::vector<Reported> reports;
    std::vector<std::string> infoLines;
};

SearchRun searchWithReports(std::string_view fen, int depth) {
    auto engine = loaded(fen);
    SearchRun run;
    engine->SetReportSink([&run](const engine::SearchReport& iteration) {
        std::vector<std::string> pv;
        for (const int move : iteration.principalVariation)
            pv.push_back(Engine::moveToString(move));
        // MateMoves is asked only for a mate score; otherwise 0 stands for no mate.
        run.reports.push_back({iteration.depth, iteration.score, iteration.IsMate(),
                               iteration.IsMate() ? iteration.MateMoves() : 0, pv,
                               iteration.InfoLine()});
    });
    engine->SetLogSink([&run](const std::string& line) {
        // The log sink may get other lines too; only info lines have a report to match.
        if (line.starts_with("info ")) run.infoLines.push_back(line);
    });
    engine->searchPosition(depth, "");
    return run;
}

TEST(SearchReport, EachIterationIsReportedAsItsInfoLine) {
    const SearchRun run =
        searchWithReports("r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", 4);
    ASSERT_EQ(run.reports.size(), 4u);
    ASSERT_EQ(run.infoLines.size(), 4u);
    for (size_t i = 0; i < run.reports.size(); ++i) {
        EXPECT_EQ(run.reports[i].depth, static_cast<int>(i) + 1);
        EXPECT_FALSE(run.reports[i].mate);
        EXPECT_EQ(run.reports[i].infoLine, run.infoLines[i]) << "the log shows the report";
        EXPECT_THAT(run.infoLines[i],
                    testing::StartsWith("info score cp " + std::to_string(run.reports[i].score) +
                                        " depth " + std::to_string(i + 1) + " nodes "));
        EXPECT_FALSE(run.reports[i].pv.empty());
    }
}

TEST(SearchReport, AMateEndsTheDeepening) {
    // Depth 1 sees a rook win; depth 2 the mate, and no deeper iteration follows.
    const SearchRun run = searchWithReports("4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", 6);
    ASSERT_EQ(run.reports.size(), 2u);
    EXPECT_FALSE(run.reports[0].mate);
    EXPECT_TRUE(run.reports[1].mate);
    EXPECT_EQ(run.reports[1].mateMoves, 1);
    EXPECT_THAT(run.reports[1].pv, testing::ElementsAre("b7b9"));
    EXPECT_THAT(run.reports[1].infoLine, testing::StartsWith("info score mate 1 depth 2 "));
}

// Black is already mated: one rook checks along rank 9 and the other covers rank 8. So depth 1
// settles it, and with no move to play the line is empty. The count is -1, not 0, which keeps the
// sign of the losing side.
TEST(SearchReport, TheMatedSideCountsNegative) {
    const SearchRun run = searchWithReports("1R2k4/R8/9/9/9/9/9/9/9/3K5 b", 6);
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_TRUE(run.reports[0].mate);
    EXPECT_EQ(run.reports[0].mateMoves, -1);
    EXPECT_TRUE(run.reports[0].pv.empty());
}

// Sets the score alone, which is enough for IsMate and MateMoves.
engine::SearchReport scored(int score) {
    engine::SearchReport report;
    report.score = score;
    return report;
}

TEST(SearchReport, MateScoresAreThoseBeyondMateScore) {
    // The limit itself counts as mate on both sides, and one point nearer to zero does not.
    EXPECT_TRUE(scored(Api::MATE_SCORE).IsMate());
    EXPECT_TRUE(scored(-Api::MATE_VALUE).IsMate());
    EXPECT_FALSE(scored(Api::MATE_SCORE - 1).IsMate());
    EXPECT_FALSE(scored(-Api::MATE_SCORE + 1).IsMate());
    // Three plies below MATE_VALUE are a move, a reply and the mating move, so the winner makes 2
    // moves.
    EXPECT_EQ(scored(Api::MATE_VALUE - 3).MateMoves(), 2);
}

}  // namespace
