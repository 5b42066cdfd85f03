/*
 * Drives whole scenes through Scene::Frame and checks what one frame does: the order of its
 * phases, the clock values and the lifetime of key presses. For the order, the participants write
 * to one shared Log, so the sequence of entries is the sequence of phases. Each Log is declared
 * before its Scene and so outlives the objects that hold a reference to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Awaitables.h"
#include "host/scene/Input.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneSystem.h"
#include "tests/support/HostTestSupport.h"

using host::Scene;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

class LoggingSystem : public host::SceneSystem {
  public:
    explicit LoggingSystem(Log& log) : log_(log) {}
    void OnFrame(Scene&) override { log_.Add("system"); }

  private:
    Log& log_;
};

// Never finishes by itself. It waits before it logs, so an entry stands for one resumption by a
// frame.
host::Routine LogEveryFrame(Log& log) {
    for (;;) {
        co_await host::NextFrame();
        log.Add("routine");
    }
}

}  // namespace

TEST(Frame, PhasesRunInOrder) {
    Log log;
    Scene scene;
    scene.AddSystem<LoggingSystem>(log);
    hosttest::Recorder& recorder = hosttest::AddBox(scene.Root(), "Button", {100, 100})
                                       .AddComponent<hosttest::Recorder>(log, "c");
    recorder.recordLateUpdate = true;
    recorder.GetNode().AddComponent<hosttest::Target>(log, "button");
    // Destroying the node during Update is why the expected list has no "c:LateUpdate" although
    // recording it is switched on; the disable and destroy hooks come at the end of the frame.
    recorder.onUpdate = [](hosttest::Recorder& self) { self.GetNode().Destroy(); };
    scene.Routines().Start(LogEveryFrame(log));
    scene.MainThread().Post([&log] { log.Add("delivered"); });
    scene.GetInput().PushTap({360, 640});
    // Drops the entries made while setting up, so that only the frame's own remain.
    log.Take();

    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"delivered", "c:Start", "button:Click", "c:Update", "routine",
                                   "system", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_NE(scene.GetSystem<LoggingSystem>(), nullptr);
}

TEST(Frame, ClockAdvancesScaledAndUnscaledTimeAndCountsFrames) {
    Scene scene;
    host::Clock& clock = scene.GetClock();
    EXPECT_EQ(clock.FrameCount(), 0);
    scene.Frame(0.5f);
    clock.SetTimeScale(0.5f);
    scene.Frame(0.5f);
    EXPECT_EQ(clock.FrameCount(), 2);
    // Scaled time is 0.5 * 1 + 0.5 * 0.5 = 0.75, while unscaled time is 0.5 + 0.5 = 1.0.
    EXPECT_DOUBLE_EQ(clock.Time(), 0.75);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
    EXPECT_FLOAT_EQ(clock.Delta(), 0.25f);
    EXPECT_FLOAT_EQ(clock.UnscaledDelta(), 0.5f);
    // A negative scale is held at 0, and a negative frame length adds nothing to the unscaled
    // time.
    clock.SetTimeScale(-1.0f);
    scene.Frame(-1.0f);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
}

TEST(Frame, KeyPressesAreReadableDuringTheNextFrameOnly) {
    struct Case {
        int key;
        bool back;
        bool any;
    };
    for (const Case& c : {Case{host::kBackKeyCode, true, true}, Case{'a', false, true}}) {
        SCOPED_TRACE(c.key);
        Scene scene;
        host::Input& input = scene.GetInput();
        input.PushKeyDown(c.key);
        // A pushed key stays unseen until a frame takes it in, and the frame after that clears it
        // again.
        EXPECT_FALSE(input.AnyKeyWentDown());
        scene.Frame(0.1f);
        EXPECT_EQ(input.BackKeyWentDown(), c.back);
        EXPECT_EQ(input.AnyKeyWentDown(), c.any);
        EXPECT_TRUE(input.KeyWentDown(c.key));
        scene.Frame(0.1f);
        EXPECT_FALSE(input.AnyKeyWentDown());
    }
    // A tap must not count as a key press.
    Scene scene;
    scene.GetInput().PushTap({360, 640});
    scene.Frame(0.1f);
    EXPECT_FALSE(scene.GetInput().AnyKeyWentDown());
}
