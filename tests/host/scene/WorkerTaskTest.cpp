/*
 * Checks the path of a background result: a function runs on a worker thread, its completion is
 * posted to the scene's main-thread queue, and the next Frame drains the queue, marks the task
 * done and joins the worker. Tests wait for the posted count before calling Frame, so they do not
 * depend on thread timing. Failure, stop requests and the end of the scene are followed along the
 * same path.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/scene/Awaitables.h"
#include "host/scene/MainThreadQueue.h"
#include "host/scene/Routine.h"
#include "host/scene/Scene.h"
#include "host/scene/StopToken.h"
#include "host/scene/TaskRunner.h"
#include "host/scene/WorkerTask.h"

using host::Scene;

namespace {

// Spins until `done` holds. The bound only keeps a broken runner from hanging the test run;
// no result depends on how long anything takes.
template <class Condition>
bool Eventually(Condition done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

// Waits until the workers have posted `count` completions.
bool AwaitPosted(Scene& scene, std::size_t count) {
    return Eventually([&scene, count] { return scene.MainThread().PendingCount() >= count; });
}

// Captured by a task's function, it keeps the worker thread running after the function has
// posted its result: its destructor, which runs on the worker when the thread lets go of the
// function, returns only once `release` is set. A moved-from holder does nothing.
class HoldsTheThread {
  public:
    HoldsTheThread(std::shared_ptr<std::atomic<bool>> release,
                   std::shared_ptr<std::atomic<bool>> released)
        : release_(std::move(release)), released_(std::move(released)) {}
    // Moving a shared_ptr leaves the source null, so of all the holders made on the way to the
    // worker only the last one waits in its destructor.
    HoldsTheThread(HoldsTheThread&&) = default;
    HoldsTheThread& operator=(HoldsTheThread&&) = delete;
    ~HoldsTheThread() {
        if (!release_) return;
        // `released` stays false when the wait runs into its time limit, so a join that came too
        // early fails the test instead of passing late.
        if (Eventually([this] { return release_->load(); })) released_->store(true);
    }

  private:
    std::shared_ptr<std::atomic<bool>> release_;
    std::shared_ptr<std::atomic<bool>> released_;
};

// The task handle is taken by value and so lives in the coroutine frame, while `out` and `frame`
// write straight into the test's variables.
host::Routine StoreWhenDone(host::WorkerTask<std::string> task, std::string& out, int64_t& frame,
                            const Scene& scene) {
    co_await host::WaitTask(task);
    out = task.Get();
    frame = scene.GetClock().FrameCount();
}

}  // namespace

TEST(WorkerTask, ResultRunsOnAWorkerAndIsHandedOverOnlyWhenTheFrameDrains) {
    Scene scene;
    const std::thread::id mainThread = std::this_thread::get_id();
    auto task = scene.Tasks().Run([] { return std::this_thread::get_id(); });
    ASSERT_TRUE(AwaitPosted(scene, 1));
    EXPECT_FALSE(task.IsDone());  // finished on the worker, not yet delivered

    scene.Frame(0.1f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Failed());
    EXPECT_NE(task.Get(), mainThread);
}

TEST(WorkerTask, AwaitingRoutineResumesInTheFrameThatDeliversTheResult) {
    Scene scene;
    std::atomic<bool> release{false};
    auto task = scene.Tasks().Run([&release] {
        while (!release.load())
            std::this_thread::yield();
        return std::string("h2e2");
    });
    std::string result;
    int64_t frame = 0;
    scene.Routines().Start(StoreWhenDone(task, result, frame, scene));
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_TRUE(result.empty());

    release = true;
    ASSERT_TRUE(AwaitPosted(scene, 1));
    scene.Frame(0.1f);
    EXPECT_EQ(result, "h2e2");
    // Two frames pass while the worker is held back. The third delivers the result and resumes the
    // routine, with no further frame in between.
    EXPECT_EQ(frame, 3);
}

TEST(WorkerTask, ExceptionOfTheFunctionIsThrownAgainOnTheMainThread) {
    Scene scene;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which the other task already covers.
    auto failing = scene.Tasks().Run([]() -> int { throw std::runtime_error("search failed"); });
    auto plain = scene.Tasks().Run([] {});
    ASSERT_TRUE(AwaitPosted(scene, 2));
    scene.Frame(0.1f);
    ASSERT_TRUE(failing.IsDone());
    EXPECT_TRUE(failing.Failed());
    EXPECT_THROW(failing.Get(), std::runtime_error);
    EXPECT_TRUE(plain.IsDone());
    EXPECT_FALSE(plain.Failed());
}

TEST(WorkerTask, RequestStopReachesAFunctionTakingAStopToken) {
    Scene scene;
    auto task = scene.Tasks().Run([](host::StopToken token) {
        while (!token.StopRequested())
            std::this_thread::yield();
        return 7;
    });
    task.RequestStop();
    ASSERT_TRUE(AwaitPosted(scene, 1));
    scene.Frame(0.1f);
    EXPECT_EQ(task.Get(), 7);
    EXPECT_EQ(scene.Tasks().ThreadCount(), 0u);  // joined by the frame that delivered it
}

TEST(WorkerTask, TheFrameThatDeliversAResultHasJoinedItsThread) {
    Scene scene;
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto task = scene.Tasks().Run(
        [holder = HoldsTheThread(release, released)] { return std::string("e3e4"); });
    ASSERT_TRUE(AwaitPosted(scene, 1));
    // Runs in the same drain, right after the result is delivered: until then the worker
    // thread is still running.
    scene.MainThread().Post([release] { release->store(true); });
    // The result is posted, yet the worker is still inside the holder's destructor. Joining it
    // during delivery would block on a release that is queued behind that delivery, so the join
    // has to come after the drain.
    EXPECT_EQ(scene.Tasks().ThreadCount(), 1u);

    scene.Frame(0.1f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Get(), "e3e4");
    EXPECT_EQ(scene.Tasks().ThreadCount(), 0u);
    EXPECT_TRUE(released->load()) << "the thread ran to its end before the frame returned";
}

TEST(WorkerTask, EndingTheSceneStopsAndJoinsWorkersAndDeliversNothing) {
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto delivered = std::make_shared<bool>(false);
    // Declared outside the scene's block so that it can still be asked after the scene is gone.
    host::WorkerTask<int> task;
    {
        Scene scene;
        task = scene.Tasks().Run([stopped](host::StopToken token) {
            while (!token.StopRequested())
                std::this_thread::yield();
            stopped->store(true);
            return 1;
        });
        // No Frame follows, so this callback is still queued when the scene ends and must be
        // dropped, not run.
        scene.MainThread().Post([delivered] { *delivered = true; });
    }
    EXPECT_TRUE(stopped->load());
    EXPECT_FALSE(*delivered);
    EXPECT_FALSE(task.IsDone());
}

TEST(MainThreadQueue, DrainRunsWhatWasPostedBeforeItInOrderAndLeavesLaterPostsForNextTime) {
    host::MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> posters;
    for (int i = 0; i < 4; ++i) {
        // The threads only post; `ran` is changed by the callbacks, which Drain runs on this
        // thread, so it needs no lock.
        posters.emplace_back([&queue, &ran, i] { queue.Post([&ran, i] { ran.push_back(i); }); });
    }
    for (auto& poster : posters)
        poster.join();
    queue.Post([&queue, &ran] { queue.Post([&ran] { ran.push_back(99); }); });

    // Four posted callbacks and the one that posts again make 5. That last one adds nothing to
    // `ran` itself, and its 99 waits for the second drain. The posting threads may come in any
    // order, so only the size is checked.
    EXPECT_EQ(queue.Drain(), 5u);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran.back(), 99);
}
