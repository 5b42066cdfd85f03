/*
 * Checks that a stop request reaches every copy and token of its source, and that a
 * StoppableThread never leaves its function running when it is destroyed or assigned over. The
 * threads spin until their token is raised and then set a shared flag, so a set flag proves that
 * the stop arrived.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include "host/scene/StopSource.h"
#include "host/scene/StopToken.h"
#include "host/scene/StoppableThread.h"

using host::StoppableThread;
using host::StopSource;
using host::StopToken;

namespace {

// A thread that spins until its token is raised, then sets `ended`.
StoppableThread SpinsUntilStopped(std::shared_ptr<std::atomic<bool>> ended) {
    return StoppableThread([ended](StopToken token) {
        while (!token.StopRequested())
            std::this_thread::yield();
        ended->store(true);
    });
}

}  // namespace

TEST(StopSource, ItsTokensAndCopiesShareOneFlagAndADefaultTokenIsNeverRaised) {
    StopSource source;
    const StopSource copy = source;
    const StopToken token = copy.Token();
    const StopToken unowned;
    EXPECT_FALSE(token.StopRequested());

    source.RequestStop();
    EXPECT_TRUE(copy.StopRequested());
    EXPECT_TRUE(token.StopRequested());
    EXPECT_TRUE(token.Flag().load());
    EXPECT_FALSE(unowned.StopRequested());
    EXPECT_FALSE(unowned.Flag().load());
}

TEST(StoppableThread, DestroyingItAsksItsFunctionToStopAndWaitsForTheThread) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    { const StoppableThread thread = SpinsUntilStopped(ended); }
    // Can be relied on only because the destructor joins after asking; a request alone would race
    // with the store.
    EXPECT_TRUE(ended->load());
}

TEST(StoppableThread, AssigningOverARunningThreadStopsAndJoinsItAndKeepsTheNewOneRunning) {
    auto first = std::make_shared<std::atomic<bool>>(false);
    auto second = std::make_shared<std::atomic<bool>>(false);
    StoppableThread thread = SpinsUntilStopped(first);
    // The second thread is already running when the first is stopped, and its token must stay
    // unraised.
    thread = SpinsUntilStopped(second);
    EXPECT_TRUE(first->load());
    EXPECT_FALSE(second->load());
    ASSERT_TRUE(thread.Joinable());

    StopSource source = thread.GetStopSource();
    // Needed before Join, which would otherwise wait forever on the spinning function.
    source.RequestStop();
    thread.Join();
    EXPECT_TRUE(second->load());
    EXPECT_FALSE(thread.Joinable());
}
