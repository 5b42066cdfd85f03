/*
 * Steps tweens through a scene frame by frame and checks the numbers they write, the order of
 * their callbacks and what their handles report. A tween reads and writes a float through two
 * lambdas, and scene.Frame(delta) moves it on. Callbacks put tagged entries into a log, and Take
 * returns what was logged since the last Take, so an empty result proves that nothing ran in
 * between. The fixture shares one scene, node and number within a test, while the last three tests
 * build their own because they need a node without a scene, a scene that ends early, or no tween
 * at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/scene/Routine.h"
#include "host/scene/Scene.h"
#include "host/tween/PropertyTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenSystem.h"
#include "tests/support/HostTestSupport.h"

using host::Ease;
using host::LoopType;
using host::Node;
using host::Scene;
using host::Tween;
using host::TweenSystem;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

// A scene with a node whose tweens animate a plain number, linearly unless a test says so.
class TweenTimeline : public ::testing::Test {
  protected:
    Tween ValueTo(float end, float duration) { return ValueTo(node, value, end, duration); }

    // The lambdas keep a reference to the number, so it has to outlive the tween or the tween has
    // to end first. Linear easing replaces the default curve here, which lets tests work out
    // values by plain proportion.
    static Tween ValueTo(Node& target, float& number, float end, float duration) {
        return host::PropertyTo<float>(
                   target, [&number] { return number; }, [&number](float v) { number = v; }, end,
                   duration)
            .SetEase(Ease::Linear);
    }

    // Runs frames of `delta` seconds and gives the value after each.
    std::vector<float> Run(int frames, float delta) {
        // The number is sampled after the frame, so entry i holds what the tween wrote by the end
        // of frame i + 1. Frame lengths in these tests are mostly quarters and halves, which
        // floats hold exactly, and that is why whole vectors can be compared with ==.
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            scene.Frame(delta);
            values.push_back(value);
        }
        return values;
    }

    // Both callbacks copy the tag but reach the log through the fixture. A tween that completes
    // logs two entries, complete and then kill, while one that is merely killed logs the second
    // alone.
    Tween Logged(Tween tween, const std::string& tag) {
        return tween.OnComplete([this, tag] { log.Add(tag + ":complete"); }).OnKill([this, tag] {
            log.Add(tag + ":kill");
        });
    }

    // Before the scene, which records into it while it ends.
    Log log;
    // Members are built in this order and destroyed in reverse: the node needs the scene's root to
    // exist, and the log must still be there while the scene goes down.
    Scene scene;
    Node& node = scene.Root().CreateChild("Box");
    float value = 0.0f;
};

// The handle is taken by value, so the coroutine keeps its own copy while suspended. The log is
// taken by reference and has to outlive the routine.
host::Routine AwaitTween(Log& log, Tween tween) {
    log.Add("waiting");
    co_await host::WaitTask(tween);
    log.Add("resumed");
}

}  // namespace

// A tween made between frames gets the whole of the next frame's time, so the first quarter second
// already shows 0.25.
TEST_F(TweenTimeline, CountsTimeFromTheFrameAfterItWasMade) {
    Tween tween = Logged(ValueTo(1.0f, 1.0f), "t");
    EXPECT_TRUE(tween.IsValid());
    EXPECT_TRUE(tween.IsActive());

    EXPECT_EQ(Run(3, 0.25f), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_FALSE(tween.IsDone());
    EXPECT_EQ(Run(1, 0.25f), (std::vector<float>{1.0f}));
    EXPECT_TRUE(tween.IsDone());
    EXPECT_TRUE(tween.IsCompleted());
    // Completion also ends the tween: the kill callback follows the complete callback, and the
    // system no longer counts the tween as active.
    EXPECT_EQ(log.Take(), (Entries{"t:complete", "t:kill"}));
    EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);
}

TEST_F(TweenTimeline, TweenMadeDuringAFrameWaitsForTheNextOne) {
    auto& maker = node.AddComponent<hosttest::Recorder>(log, "maker");
    Tween tween;
    // The update runs in each frame, but the valid handle stops it from making a second tween,
    // which would start again from the current number.
    maker.onUpdate = [&](hosttest::Recorder&) {
        if (!tween.IsValid()) tween = ValueTo(1.0f, 1.0f);
    };
    // The first frame makes the tween and leaves the number at 0. It does not also spend its
    // quarter second on it, so 0.25 appears one frame later.
    EXPECT_EQ(Run(3, 0.25f), (std::vector<float>{0.0f, 0.25f, 0.5f}));
}

TEST_F(TweenTimeline, UsesTheDefaultCurveUnlessToldOtherwise) {
    float eased = 0.0f;
    // Calls PropertyTo directly because the fixture's helper would replace the default curve with
    // a linear one.
    host::PropertyTo<float>(
        node, [&eased] { return eased; }, [&eased](float v) { eased = v; }, 1.0f, 1.0f);
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(eased, 0.75f);  // OutQuad at one half

    ValueTo(1.0f, 1.0f).SetEase(Ease::InCubic);
    scene.Frame(0.5f);
    // InCubic at one half is 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST_F(TweenTimeline, ReadsItsStartWhenTheDelayIsOver) {
    ValueTo(10.0f, 1.0f).SetDelay(0.5f);
    EXPECT_EQ(Run(1, 0.25f), (std::vector<float>{0.0f}));
    value = 4.0f;  // moved by something else during the delay
    // The first of these frames brings the time to 0.5, just the end of the delay, so the start is
    // read as 4 and nothing has moved yet. The remaining distance of 6 over one second then gives
    // 1.5 per quarter: 5.5, 7, 8.5 and finally 10. Reading the start when the tween was made would
    // have thrown away the 4.
    EXPECT_EQ(Run(4, 0.25f), (std::vector<float>{4.0f, 5.5f, 7.0f, 8.5f}));
    EXPECT_EQ(Run(1, 0.25f), (std::vector<float>{10.0f}));
}

TEST_F(TweenTimeline, LoopsRestartGoBackOrCarryOn) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after each half second of a 0 -> 1 tween of one second
        bool doneAtEnd;
    };
    // A time right on a loop boundary belongs to the next loop unless the tween ends there.
    // Restart therefore shows 0 after one second, but 1 after the last loop. Yoyo shows 1 at the
    // turn in either case, and an even count brings it back to 0. Incremental adds the distance
    // again per loop, so the third half second gives 1.5.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, true},
        {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, true},
        {"incremental twice", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}, true},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, true},
        {"zero loops play once", 0, LoopType::Yoyo, {0.5f, 1.0f}, true},
        {"restart forever", -1, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, false},
        {"incremental forever", -1, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}, false},
    };
    for (const Case& c : cases) {
        // The number is put back before the tween is made, since the tween takes its start from
        // it.
        value = 0.0f;
        Tween tween = ValueTo(1.0f, 1.0f).SetLoops(c.loops, c.type);
        EXPECT_EQ(Run(static_cast<int>(c.values.size()), 0.5f), c.values) << c.name;
        EXPECT_EQ(tween.IsDone(), c.doneAtEnd) << c.name;
        // Ends the endless cases, which would otherwise go on writing to the shared number during
        // the next case.
        tween.Kill();
    }
}

TEST_F(TweenTimeline, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0.0f;
    ValueTo(node, unscaled, 1.0f, 1.0f).SetTimeMode(host::TimeMode::Unscaled);
    ValueTo(1.0f, 1.0f);

    // With a scale of 0 the scaled tween stands still while the other one gets the full 0.25.
    scene.GetClock().SetTimeScale(0.0f);
    scene.Frame(0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaled, 0.25f);

    // At a scale of 2 the same quarter second counts as 0.5 for the scaled tween, so both meet at
    // 0.5.
    scene.GetClock().SetTimeScale(2.0f);
    scene.Frame(0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTimeline, CompleteJumpsToTheEndAndRunsTheCallbacksOnce) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        int framesBefore;  // half-second frames before Complete
        float end;
    };
    // The tween has a delay of one second, so 1 frame is still inside it and 3 frames are half way
    // through the first loop. In the endless case 4 frames make two seconds, one of them delay.
    // That is exactly the start of the second loop, whose incremental end is 2.
    const Case cases[] = {
        {"not started", 1, LoopType::Restart, 0, 1.0f},
        {"in its delay", 1, LoopType::Restart, 1, 1.0f},
        {"half way", 1, LoopType::Restart, 3, 1.0f},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, 3, 0.0f},
        {"incremental three times", 3, LoopType::Incremental, 3, 3.0f},
        {"forever: end of the current loop", -1, LoopType::Incremental, 4, 2.0f},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        Tween tween = Logged(ValueTo(1.0f, 1.0f).SetLoops(c.loops, c.type).SetDelay(1.0f), "t");
        Run(c.framesBefore, 0.5f);
        tween.Complete();
        EXPECT_EQ(value, c.end) << c.name;
        EXPECT_TRUE(tween.IsCompleted()) << c.name;
        // A second Complete, a Kill and two more frames must neither move the number nor add to
        // the log, because the tween has already ended.
        tween.Complete();
        tween.Kill();
        Run(2, 0.5f);
        EXPECT_EQ(value, c.end) << c.name;
        EXPECT_EQ(log.Take(), (Entries{"t:complete", "t:kill"})) << c.name;
    }
}

TEST_F(TweenTimeline, KillStopsWhereItIsOrCompletesWhenAsked) {
    Tween stopped = Logged(ValueTo(1.0f, 1.0f), "stopped");
    float other = 0.0f;
    Tween completed = Logged(ValueTo(node, other, 1.0f, 1.0f), "completed");
    Run(1, 0.5f);

    // A plain Kill leaves the number at 0.5 and skips the complete callback. Kill(true) first
    // jumps to the end, and so logs complete before kill.
    stopped.Kill();
    completed.Kill(true);
    EXPECT_EQ(log.Take(), (Entries{"stopped:kill", "completed:complete", "completed:kill"}));
    EXPECT_TRUE(stopped.IsDone());
    EXPECT_FALSE(stopped.IsCompleted());
    Run(2, 0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTimeline, CompleteAndKillByTargetReachOnlyThatTarget) {
    Node& other = scene.Root().CreateChild("Other");
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Logged(ValueTo(node, a, 1.0f, 1.0f), "a");
    // An endless tween counts as completed as well, ending at 1 with its current loop.
    Logged(ValueTo(node, b, 1.0f, 1.0f).SetLoops(-1), "b");
    Logged(ValueTo(other, c, 1.0f, 1.0f), "c");
    Run(1, 0.5f);
    TweenSystem& system = TweenSystem::Of(scene);

    EXPECT_EQ(host::CompleteTweens(node), 2);
    EXPECT_EQ(log.Take(), (Entries{"a:complete", "a:kill", "b:complete", "b:kill"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(system.IsTweening(other));
    EXPECT_FALSE(system.IsTweening(node));

    // Nothing is left on this node, so the count is 0 rather than an error. The tween on the other
    // node is killed without being completed and keeps its 0.5.
    EXPECT_EQ(host::KillTweens(node), 0);
    EXPECT_EQ(host::KillTweens(other), 1);
    EXPECT_EQ(log.Take(), (Entries{"c:kill"}));
    EXPECT_EQ(c, 0.5f);
    EXPECT_EQ(system.ActiveCount(), 0u);
}

TEST_F(TweenTimeline, TweensStartedByCallbacksOfACompleteKeepRunning) {
    // Finish the running animation, then chain the next one from its completion.
    ValueTo(1.0f, 1.0f).OnComplete([this] { ValueTo(0.0f, 1.0f); });
    // The count covers the tween that was there at the call, not the one its callback starts. If
    // the new one were completed too, the number would already be 0 here.
    EXPECT_EQ(host::CompleteTweens(node), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(TweenSystem::Of(scene).IsTweening(node));
    EXPECT_EQ(Run(2, 0.5f), (std::vector<float>{0.5f, 0.0f}));
}

TEST_F(TweenTimeline, KillAllEndsEveryTween) {
    Node& other = scene.Root().CreateChild("Other");
    float second = 0.0f;
    Logged(ValueTo(1.0f, 1.0f), "a");
    Logged(ValueTo(other, second, 1.0f, 1.0f), "b");
    // Passing true completes the tweens before ending them, so both log two entries, one tween
    // after the other in the order they were made.
    EXPECT_EQ(TweenSystem::Of(scene).KillAll(true), 2);
    EXPECT_EQ(log.Take(), (Entries{"a:complete", "a:kill", "b:complete", "b:kill"}));
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTimeline, ATweenOfAFreedTargetEndsSilently) {
    Node& doomed = scene.Root().CreateChild("Doomed");
    auto number = std::make_unique<float>(0.0f);
    Tween tween = Logged(ValueTo(doomed, *number, 1.0f, 1.0f), "doomed");
    Run(1, 0.25f);

    doomed.Destroy();
    scene.Frame(0.25f);  // still alive in this frame; freed at its end
    EXPECT_EQ(*number, 0.5f);
    // From here on the lambdas hold a dangling reference, so the tween must not call them again,
    // neither in the coming frames nor through Complete on the old handle.
    number.reset();  // the objects the tween used are gone with the node
    Run(3, 0.25f);
    tween.Complete();
    tween.Kill();
    EXPECT_TRUE(tween.IsDone());
    // The tween is done without having been completed, and neither callback ran.
    EXPECT_FALSE(tween.IsCompleted());
    EXPECT_EQ(log.Take(), Entries{});
    EXPECT_EQ(TweenSystem::Of(scene).ActiveCount(), 0u);
}

TEST_F(TweenTimeline, ARoutineWaitsForCompletionOrKill) {
    Tween completing = ValueTo(1.0f, 1.0f);
    // Start runs the routine at once up to its first wait, so "waiting" is logged before a frame
    // has passed.
    scene.Routines().Start(AwaitTween(log, completing));
    EXPECT_EQ(log.Take(), (Entries{"waiting"}));
    Run(2, 0.5f);  // completes in the systems phase of the second frame
    EXPECT_EQ(log.Take(), Entries{});
    // The routine resumes in the frame after the one that completed the tween.
    Run(1, 0.5f);
    EXPECT_EQ(log.Take(), (Entries{"resumed"}));

    Tween killed = ValueTo(0.0f, 5.0f);
    scene.Routines().Start(AwaitTween(log, killed));
    // Killed between frames, so the very next frame resumes the routine; it does not sit out the
    // five seconds.
    killed.Kill();
    Run(1, 0.5f);
    EXPECT_EQ(log.Take(), (Entries{"waiting", "resumed"}));

    // An empty handle is done already.
    scene.Routines().Start(AwaitTween(log, Tween{}));
    // No frame has run since Start, so waiting on an empty handle went straight through.
    EXPECT_EQ(log.Take(), (Entries{"waiting", "resumed"}));
}

TEST_F(TweenTimeline, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    ValueTo(2.0f, 1.0f).SetRelative();
    // The end is 3 + 2 = 5 instead of 2, and half way lies 4.
    EXPECT_EQ(Run(2, 0.5f), (std::vector<float>{4.0f, 5.0f}));
}

TEST_F(TweenTimeline, ZeroDurationEndsAtItsFirstUpdate) {
    // Endless loops of no length could never use up a frame's time, so a zero duration completes
    // at once whatever the loop count.
    Tween tween = Logged(ValueTo(7.0f, 0.0f).SetLoops(-1), "zero");
    EXPECT_EQ(Run(1, 0.25f), (std::vector<float>{7.0f}));
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_EQ(log.Take(), (Entries{"zero:complete", "zero:kill"}));
}

TEST(Tween, NodeOutsideAnySceneGivesAnEmptyHandle) {
    Node detached("Detached");
    float number = 0.0f;
    Tween tween = host::PropertyTo<float>(
        detached, [&number] { return number; }, [&number](float v) { number = v; }, 1.0f, 1.0f);
    // Setters can still be chained on the empty handle and have no effect. The callback fails the
    // test if Complete ever reaches it.
    tween.SetDelay(1.0f).SetLoops(2).OnComplete([] { FAIL(); }).Complete();
    EXPECT_FALSE(tween.IsValid());
    EXPECT_TRUE(tween.IsDone());
    EXPECT_EQ(number, 0.0f);
    EXPECT_EQ(host::KillTweens(detached), 0);
    // Looking up by node gives a pointer, null outside a scene, whereas looking up by scene gives
    // a reference.
    EXPECT_EQ(TweenSystem::Of(detached), nullptr);
}

TEST(Tween, EndingTheSceneDropsTweensWithoutCallbacks) {
    Log log;
    float number = 0.0f;
    // Declared outside the block so that the handle outlives the scene and can be asked about a
    // tween that went with it.
    Tween tween;
    {
        Scene scene;
        tween = host::PropertyTo<float>(
                    scene.Root(), [&number] { return number; }, [&number](float v) { number = v; },
                    1.0f, 1.0f)
                    .OnComplete([&log] { log.Add("complete"); })
                    .OnKill([&log] { log.Add("kill"); });
        scene.Frame(0.5f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_TRUE(tween.IsDone());
    tween.Complete();
    EXPECT_EQ(log.Take(), Entries{});
    EXPECT_EQ(number, 0.75f);  // where the default curve had it after half the time
}

TEST(Tween, OneSystemPerSceneFoundFromTheScene) {
    Scene scene;
    TweenSystem& system = TweenSystem::Of(scene);
    EXPECT_EQ(&TweenSystem::Of(scene), &system);
    EXPECT_EQ(scene.GetSystem<TweenSystem>(), &system);
    // A node leads to the system of the scene it is in.
    EXPECT_EQ(TweenSystem::Of(scene.Root().CreateChild("Child")), &system);
}
