/*
 * Drives coroutines through a real Scene, one Frame call at a time, and checks in which frame each
 * wait ends and what is left after a return, an exception, a stop or the loss of the owner. The
 * small routines write to a Log, and a test compares the exact lines that Take hands over, so a
 * missing, extra or misplaced step shows. Take also empties the log, which lets each check see
 * just what happened since the last one. Routines hold references to the test's locals, so the Log
 * is declared before the Scene and outlives any routine frame the scene still destroys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineRunner.h"
#include "host/scene/Scene.h"
#include "tests/support/HostTestSupport.h"

using host::NextFrame;
using host::Routine;
using host::RoutineHandle;
using host::Scene;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

// Logs when its routine's frame is destroyed, finished or stopped.
struct FrameGuard {
    Log& log;
    ~FrameGuard() { log.Add("frame destroyed"); }
};

Routine WaitSecondsThenLog(Log& log, double seconds, bool unscaled) {
    log.Add("begin");
    if (unscaled) {
        co_await host::WaitSecondsUnscaled(seconds);
    } else {
        co_await host::WaitSeconds(seconds);
    }
    log.Add("end");
}

// The guard lives in the coroutine frame, so its line appears both after the last counted frame
// and when the routine is stopped halfway through its loop.
Routine CountFrames(Log& log, const Scene& scene, int frames) {
    FrameGuard guard{log};
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        log.Add("frame " + std::to_string(scene.GetClock().FrameCount()));
    }
}

Routine WaitFor(Log& log, std::function<bool()> condition) {
    co_await host::WaitUntil(std::move(condition));
    log.Add("condition met");
}

Routine Inner(Log& log) {
    log.Add("inner begin");
    co_await NextFrame();
    co_await NextFrame();
    log.Add("inner end");
}

Routine Outer(Log& log) {
    log.Add("outer begin");
    // The Routine returned by Inner is a temporary that lives until the full co_await expression
    // ends, so it is kept in Outer's frame across both of Inner's waits.
    co_await Inner(log);
    log.Add("outer end");
}

Routine Throws() {
    // Without this wait the exception would be thrown before the routine ever suspended, and the
    // tests could not observe it coming out of a later Frame call.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine CatchesInner(Log& log) {
    try {
        co_await Throws();
    } catch (const std::runtime_error& error) {
        log.Add(error.what());
    }
}

// `self` is a reference because the handle exists only once Start has returned, while the body
// already runs up to its first wait inside Start. It is therefore read only after that wait.
Routine StopsItself(Log& log, host::RoutineRunner& runner, RoutineHandle& self) {
    FrameGuard guard{log};
    co_await NextFrame();
    // Stops the routine while its own body is executing. The call returns and the next line is
    // still logged; the frame goes away at the following wait, so "never" must not appear.
    runner.Stop(self);
    log.Add("stopped itself");
    co_await NextFrame();
    log.Add("never");
}

// Frames of the given length until `done` holds; gives the count (at most 100).
int FramesUntil(Scene& scene, float delta, const std::function<bool()>& done) {
    for (int frame = 1; frame <= 100; ++frame) {
        scene.Frame(delta);
        if (done()) return frame;
    }
    // Tells "not within 100 frames" apart from any real count. The condition is tested only after
    // a frame has run, so the smallest real count is 1.
    return -1;
}

}  // namespace

struct TimeWaitCase {
    bool unscaled;
    float timeScale;
    double seconds;
    int expectedFrames;  // of 0.25 s each
};

class RoutineTimeWait : public ::testing::TestWithParam<TimeWaitCase> {};

TEST_P(RoutineTimeWait, ResumesInTheFirstFrameWhoseTimeReachesTheWait) {
    const TimeWaitCase c = GetParam();
    Log log;
    Scene scene;
    scene.GetClock().SetTimeScale(c.timeScale);
    scene.Routines().Start(WaitSecondsThenLog(log, c.seconds, c.unscaled));
    // Taking "begin" here also clears it, so the next line to appear can only be "end". A wait of
    // 0 seconds that ended inside Start would already fail this check.
    EXPECT_EQ(log.Take(), (Entries{"begin"}));  // runs at once up to its first wait
    bool ended = false;
    const int frames = FramesUntil(scene, 0.25f, [&] {
        ended = ended || !log.Take().empty();
        return ended;
    });
    EXPECT_EQ(frames, c.expectedFrames);
}

// With frames of 0.25 s, a time scale of 0.5 advances scaled time by 0.125 s, so a scaled wait of
// 1 s takes 8 frames and an unscaled one takes 4. At scale 0 the unscaled 0.5 s wait still ends
// after 2 frames. Waits of 0 and 0.1 s both take one whole frame, as a routine resumes only in a
// frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineTimeWait,
    ::testing::Values(TimeWaitCase{false, 1.0f, 1.0, 4}, TimeWaitCase{false, 0.5f, 1.0, 8},
                      TimeWaitCase{true, 0.5f, 1.0, 4}, TimeWaitCase{true, 0.0f, 0.5, 2},
                      TimeWaitCase{false, 1.0f, 0.0, 1}, TimeWaitCase{false, 1.0f, 0.1, 1}));

// A binary float cannot hold 0.1 exactly, so ten steps need not add up to exactly 1. The wait must
// still end in frame 10, not slip to 11 over a tiny shortfall.
TEST(Routine, TenthsOfASecondAddUpToTheWaitDespiteRounding) {
    Log log;
    Scene scene;
    scene.Routines().Start(WaitSecondsThenLog(log, 1.0, false));
    log.Take();
    EXPECT_EQ(FramesUntil(scene, 0.1f, [&] { return !log.Take().empty(); }), 10);
}

TEST(Routine, NextFrameResumesOncePerFrameStartingWithTheFollowingFrame) {
    Log log;
    Scene scene;
    scene.Routines().Start(CountFrames(log, scene, 3));
    EXPECT_TRUE(log.Take().empty());
    // One frame more than the routine counts, to show that it adds nothing after its end.
    for (int i = 0; i < 4; ++i)
        scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"frame 1", "frame 2", "frame 3", "frame destroyed"}));
}

TEST(Routine, RoutineStartedDuringAFrameIsNotResumedInThatFrame) {
    Log log;
    Scene scene;
    hosttest::Recorder& starter =
        scene.Root().CreateChild("Starter").AddComponent<hosttest::Recorder>(log, "s");
    bool started = false;
    starter.onUpdate = [&](hosttest::Recorder& self) {
        // std::exchange gives back the old value, so only the first Update starts a routine and
        // the second one leaves it alone.
        if (!std::exchange(started, true)) self.StartRoutine(CountFrames(log, scene, 1));
    };
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    // The routine starts in frame 1 but logs "frame 2" first. The second "s:Update" stands before
    // it, so components update before waiting routines are resumed.
    EXPECT_EQ(log.Take(), (Entries{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "s:Update",
                                   "frame 2", "frame destroyed"}));
}

TEST(Routine, WaitUntilTestsItsConditionOncePerFrameAndSkipsTheWaitWhenItHolds) {
    Log log;
    Scene scene;
    bool flag = false;
    int tests = 0;
    scene.Routines().Start(WaitFor(log, [&] {
        ++tests;
        return flag;
    }));
    // The condition is tested once inside Start and then once in each frame, which makes 1 + 2 = 3
    // tests after two frames.
    EXPECT_EQ(tests, 1);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(tests, 3);
    EXPECT_TRUE(log.Take().empty());
    flag = true;
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"condition met"}));

    // A condition that holds at that first test never suspends the routine, so the line is there
    // without any Frame call.
    scene.Routines().Start(WaitFor(log, [] { return true; }));
    EXPECT_EQ(log.Take(), (Entries{"condition met"}));
}

namespace {

struct PascalCompletion {
    bool finished = false;
    bool IsDone() const { return finished; }
};

struct LowerCompletion {
    bool finished = false;
    bool done() const { return finished; }
};

// The reference leads to the test's own object, whose flag is raised only after the routine has
// begun to wait. The two completion types differ in the name of their query, and WaitTask has to
// accept either.
template <class Handle>
Routine AwaitHandle(Log& log, const Handle& handle) {
    co_await host::WaitTask(handle);
    log.Add("handle done");
}

}  // namespace

template <class Handle>
class RoutineWaitTask : public ::testing::Test {};
using CompletionTypes = ::testing::Types<PascalCompletion, LowerCompletion>;
TYPED_TEST_SUITE(RoutineWaitTask, CompletionTypes);

TYPED_TEST(RoutineWaitTask, ResumesInTheFrameAfterTheHandleIsDone) {
    Log log;
    Scene scene;
    TypeParam handle;
    scene.Routines().Start(AwaitHandle(log, handle));
    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());
    handle.finished = true;
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"handle done"}));
}

TEST(Routine, AwaitingARoutineRunsItToItsEndFirst) {
    Log log;
    Scene scene;
    scene.Routines().Start(Outer(log));
    EXPECT_EQ(log.Take(), (Entries{"outer begin", "inner begin"}));
    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());
    scene.Frame(0.1f);
    // Inner's second wait ends in frame 2 and Outer goes on in that same frame; returning to the
    // awaiting routine costs no extra frame.
    EXPECT_EQ(log.Take(), (Entries{"inner end", "outer end"}));
}

TEST(Routine, ExceptionOfAnAwaitedRoutineReachesTheAwaitingOne) {
    Log log;
    Scene scene;
    scene.Routines().Start(CatchesInner(log));
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"routine failed"}));
}

TEST(Routine, UncaughtExceptionEndsTheRoutineAndLeavesTheFrame) {
    Scene scene;
    const RoutineHandle handle = scene.Routines().Start(Throws());
    EXPECT_THROW(scene.Frame(0.1f), std::runtime_error);
    EXPECT_FALSE(scene.Routines().IsRunning(handle));
    // The failed routine was removed although its exception cut the frame short, so the next frame
    // does not meet it again.
    EXPECT_NO_THROW(scene.Frame(0.1f));
}

TEST(Routine, StopByHandleDestroysTheFrameAndNothingMoreRuns) {
    Log log;
    Scene scene;
    const RoutineHandle handle = scene.Routines().Start(CountFrames(log, scene, 5));
    scene.Frame(0.1f);
    EXPECT_TRUE(scene.Routines().IsRunning(handle));
    scene.Routines().Stop(handle);
    EXPECT_FALSE(scene.Routines().IsRunning(handle));
    // No frame runs between Stop and this check, so a routine that is waiting is destroyed by the
    // Stop call itself.
    EXPECT_EQ(log.Take(), (Entries{"frame 1", "frame destroyed"}));
    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());
    scene.Routines().Stop(handle);  // stopping again does nothing
    EXPECT_FALSE(scene.Routines().IsRunning(RoutineHandle{}));
}

TEST(Routine, RoutineThatStopsItselfEndsAtItsNextWait) {
    Log log;
    Scene scene;
    RoutineHandle self;
    // Start runs the body up to its first wait before the assignment happens, so the routine sees
    // the finished handle only from its first resume on.
    self = scene.Routines().Start(StopsItself(log, scene.Routines(), self));
    scene.Frame(0.1f);
    EXPECT_FALSE(scene.Routines().IsRunning(self));
    EXPECT_EQ(log.Take(), (Entries{"stopped itself", "frame destroyed"}));
    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());
}

TEST(Routine, DestroyingTheOwnerStopsItsRoutinesButDeactivatingDoesNot) {
    Log log;
    Scene scene;
    host::Node& owner = scene.Root().CreateChild("Owner");
    const RoutineHandle handle = owner.StartRoutine(CountFrames(log, scene, 10));
    owner.SetActive(false);
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"frame 1"}));

    owner.Destroy();
    // A destroyed node refuses new routines and gives an empty handle. The refused body never
    // begins: its guard would otherwise add a second "frame destroyed" to the lines below.
    EXPECT_EQ(owner.StartRoutine(CountFrames(log, scene, 1)), RoutineHandle{});
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"frame destroyed"}));
    EXPECT_FALSE(scene.Routines().IsRunning(handle));
}

TEST(Routine, RoutineThatDestroysItsOwnNodeEndsBeforeTheNodeIsFreed) {
    Log log;
    Scene scene;
    host::Node& owner = scene.Root().CreateChild("Owner");
    // Everything the lambda needs comes in as a parameter, not a capture. Parameters are kept in
    // the coroutine frame, whereas captures would live in the closure, a temporary that is gone
    // once this statement ends and before the routine resumes.
    owner.StartRoutine([](Log& log, host::Node& node) -> Routine {
        FrameGuard guard{log};
        co_await NextFrame();
        node.Destroy();
        log.Add("asked");
        co_await NextFrame();
        log.Add("never");
    }(log, owner));
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"asked", "frame destroyed"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

struct DelayCase {
    host::TimeMode mode;
    float timeScale;
    float seconds;
    int expectedFrames;  // of 0.5 s each; -1: not within 100 frames
};

class DelayedCall : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCall, RunsOnceAfterItsTime) {
    const DelayCase c = GetParam();
    Scene scene;
    scene.GetClock().SetTimeScale(c.timeScale);
    int calls = 0;
    scene.Routines().Delay(
        c.seconds, [&calls] { ++calls; }, c.mode);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FramesUntil(scene, 0.5f, [&] { return calls > 0; }), c.expectedFrames);
    scene.Frame(0.5f);
    // At most one call, not exactly one, because the case with a scaled clock at scale 0 never
    // runs its callback at all.
    EXPECT_LE(calls, 1);
}

// Frames are 0.5 s long. At scale 2 each adds 1 s of scaled time, so a 2 s delay ends in frame 2;
// at scale 0 scaled time stands still and gives -1, while the unscaled delay of 1 s still ends in
// frame 2.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedCall,
                         ::testing::Values(DelayCase{host::TimeMode::Scaled, 1.0f, 1.0f, 2},
                                           DelayCase{host::TimeMode::Scaled, 1.0f, 0.0f, 1},
                                           DelayCase{host::TimeMode::Scaled, 0.0f, 1.0f, -1},
                                           DelayCase{host::TimeMode::Unscaled, 0.0f, 1.0f, 2},
                                           DelayCase{host::TimeMode::Scaled, 2.0f, 2.0f, 2}));

TEST(Routine, DelayedCallCanBeCancelledAndDiesWithItsOwner) {
    Log log;
    Scene scene;
    const RoutineHandle cancelled = scene.Routines().Delay(0.5f, [&log] { log.Add("cancelled"); });
    host::Node& owner = scene.Root().CreateChild("Owner");
    hosttest::Recorder& recorder = owner.AddComponent<hosttest::Recorder>(log, "r");
    recorder.Delay(0.5f, [&log] { log.Add("owned"); });
    scene.Routines().Delay(0.5f, [&log] { log.Add("kept"); });
    // Drops the lines the recorder wrote while being added, leaving only what follows the
    // cancellation and the destruction.
    log.Take();

    scene.Routines().Stop(cancelled);
    owner.Destroy();
    scene.Frame(1.0f);
    scene.Frame(1.0f);
    // One frame of 1 s is past all three delays, so a cancelled or orphaned call would show up
    // here. "kept" comes first because the destroyed node's components are torn down later in the
    // frame than the delays run.
    EXPECT_EQ(log.Take(), (Entries{"kept", "r:OnDisable", "r:OnDestroy"}));
}

TEST(Routine, AwaitingAFinishedRoutineGoesOnAtOnceAndThrowsItsExceptionAgain) {
    Log log;
    Scene scene;
    scene.Routines().Start([](Log& log) -> Routine {
        // Held in a variable so that it outlives the first await and can be awaited again. The
        // first await takes one frame to throw; the second finds the routine finished and throws
        // without waiting, so both lines fall into frame 1.
        Routine failing = Throws();
        for (int i = 0; i < 2; ++i) {
            try {
                co_await failing;
            } catch (const std::runtime_error& error) {
                log.Add(error.what());
            }
        }
        log.Add("after both");
    }(log));
    EXPECT_TRUE(log.Take().empty());
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"routine failed", "routine failed", "after both"}));
}

namespace {

// What the innermost of a chain of nested routines does.
enum class Innermost { EndsAtOnce, WaitsAFrame, ThrowsAfterAFrame };

// Records its routine's depth when its body is left, by its end or by an exception.
struct DepthOnLeave {
    std::vector<int>& order;
    int depth;
    ~DepthOnLeave() { order.push_back(depth); }
};

// Records its depth, then awaits the routine one level deeper; depth 0 is the innermost.
Routine Nested(std::vector<int>& order, int depth, Innermost innermost) {
    order.push_back(depth);
    // Created after the depth is recorded, so each level writes once on entry and once on leaving.
    // A depth of 2 gives 2, 1, 0 and then 0, 1, 2.
    const DepthOnLeave leave{order, depth};
    if (depth > 0) {
        co_await Nested(order, depth - 1, innermost);
    } else if (innermost != Innermost::EndsAtOnce) {
        co_await NextFrame();
        if (innermost == Innermost::ThrowsAfterAFrame) throw std::runtime_error("deep failure");
    }
}

Routine CatchesFromNested(std::vector<int>& order, int depth, Innermost innermost, Log& log) {
    try {
        co_await Nested(order, depth, innermost);
        log.Add("chain ended");
    } catch (const std::runtime_error& error) {
        log.Add(error.what());
    }
}

struct DeepChainCase {
    Innermost innermost;
    int framesToEnd;
    const char* outcome;
};

}  // namespace

class RoutineDeepChain : public ::testing::TestWithParam<DeepChainCase> {};

// Far more levels than a stack would hold if each frame resumed the next from inside itself.
TEST_P(RoutineDeepChain, EndsInOneFrameInOrderWithoutGrowingTheStack) {
    constexpr int kDepth = 100000;
    const DeepChainCase c = GetParam();
    Log log;
    Scene scene;
    std::vector<int> order;
    const RoutineHandle handle =
        scene.Routines().Start(CatchesFromNested(order, kDepth, c.innermost, log));
    for (int frame = 0; frame < c.framesToEnd; ++frame) {
        // Depths 100000 down to 0 make 100001 entries, all written inside Start. The case that
        // ends at once has 0 frames to run and skips this loop.
        EXPECT_EQ(order.size(), kDepth + 1u) << "every level began at the start, none ended";
        scene.Frame(0.1f);
    }
    EXPECT_FALSE(scene.Routines().IsRunning(handle));
    EXPECT_EQ(log.Take(), (Entries{c.outcome}));

    // Entered from the outermost in, left from the innermost out.
    std::vector<int> expected;
    for (int depth = kDepth; depth >= 0; --depth)
        expected.push_back(depth);
    for (int depth = 0; depth <= kDepth; ++depth)
        expected.push_back(depth);
    // Must stop the test on a difference, because std::mismatch below is given no end for the
    // second range and would read past it if `expected` were shorter.
    ASSERT_EQ(order.size(), expected.size());
    const auto [got, wanted] = std::mismatch(order.begin(), order.end(), expected.begin());
    // The streamed message is evaluated only on failure, so `got` and `wanted` are not
    // dereferenced when they stand at the end.
    EXPECT_TRUE(got == order.end())
        << "entry " << (got - order.begin()) << " is " << *got << ", not " << *wanted;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineDeepChain,
                         ::testing::Values(DeepChainCase{Innermost::EndsAtOnce, 0, "chain ended"},
                                           DeepChainCase{Innermost::WaitsAFrame, 1, "chain ended"},
                                           DeepChainCase{Innermost::ThrowsAfterAFrame, 1,
                                                         "deep failure"}));
