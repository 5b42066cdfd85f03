// The search worker keeps one search thread for its lifetime: every search, with or without a
// deadline, held or not, answers on that same thread, and the worker is idle again after each.

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/engine/SearchWorker.h"

namespace {

using engine_cli::SearchWorker;

struct Answers {
    std::mutex mutex;
    std::vector<std::string> moves;
    std::set<std::thread::id> threads;
};

SearchWorker::Job tinyJob(Answers& answers, int64_t budgetMs, SearchWorker::Hold hold) {
    SearchWorker::Job job;
    job.depth = 1;
    job.budgetMs = budgetMs;
    job.hold = hold;
    job.hashEntries = 1024;
    job.maxNodes = 1000;
    job.onBestMove = [&answers](const std::string& move) {
        const std::lock_guard lock(answers.mutex);
        answers.moves.push_back(move);
        answers.threads.insert(std::this_thread::get_id());
    };
    return job;
}

TEST(SearchWorker, ManySearchesAnswerOnOneThread) {
    Answers answers;
    constexpr int SEARCHES = 60;
    {
        SearchWorker worker([](const std::string&) {});
        for (int i = 0; i < SEARCHES; ++i) {
            // Searches with and without a deadline, and held ones, take turns; the deadline is
            // far beyond what a one-ply search needs, so depth ends each search.
            const int64_t budgetMs = i % 2 == 0 ? 0 : 600'000;
            const SearchWorker::Hold hold = i % 3 == 0   ? SearchWorker::Hold::UntilStop
                                            : i % 3 == 1 ? SearchWorker::Hold::UntilPonderHit
                                                         : SearchWorker::Hold::None;
            worker.start(tinyJob(answers, budgetMs, hold));
            // A held search stays busy until it is released; the others may already be done.
            if (hold != SearchWorker::Hold::None) {
                EXPECT_TRUE(worker.busy());
            }
            if (hold == SearchWorker::Hold::UntilPonderHit) {
                EXPECT_TRUE(worker.pondering());
                worker.ponderHit();
            }
            // finish() stops a search held until stop and lets the others end.
            worker.finish();
            EXPECT_FALSE(worker.busy());
            EXPECT_FALSE(worker.pondering());
        }
        worker.reset();
        worker.start(tinyJob(answers, 0, SearchWorker::Hold::None));
        worker.finish();
    }
    const std::lock_guard lock(answers.mutex);
    ASSERT_EQ(answers.moves.size(), SEARCHES + 1U);
    for (const std::string& move : answers.moves)
        EXPECT_NE(move, "xxxx");
    ASSERT_EQ(answers.threads.size(), 1U);
    EXPECT_NE(*answers.threads.begin(), std::this_thread::get_id());
}

TEST(SearchWorker, HeldAnswerWaitsForStopAndTheNextSearchFollows) {
    Answers answers;
    SearchWorker worker([](const std::string&) {});
    worker.start(tinyJob(answers, 0, SearchWorker::Hold::UntilStop));
    EXPECT_TRUE(worker.busy());
    EXPECT_FALSE(worker.stopping());
    EXPECT_FALSE(worker.pondering());
    worker.stop();
    // A search told to stop may be started over at once: start() waits for the answer.
    worker.start(tinyJob(answers, 600'000, SearchWorker::Hold::None));
    worker.finish();
    EXPECT_FALSE(worker.busy());
    const std::lock_guard lock(answers.mutex);
    EXPECT_EQ(answers.moves.size(), 2U);
    EXPECT_EQ(answers.threads.size(), 1U);
}

TEST(SearchWorker, DestroyedWhileHoldingItsAnswerStillAnswers) {
    Answers answers;
    {
        SearchWorker worker([](const std::string&) {});
        worker.start(tinyJob(answers, 600'000, SearchWorker::Hold::UntilPonderHit));
    }
    const std::lock_guard lock(answers.mutex);
    EXPECT_EQ(answers.moves.size(), 1U);
}

TEST(SearchWorker, DestroyedUnusedStartsNoThread) {
    SearchWorker worker([](const std::string&) {});
    worker.finish();
    worker.reset();
    EXPECT_FALSE(worker.busy());
}

}  // namespace
