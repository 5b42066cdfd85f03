/*
 * Checks that a Toggle flips on taps, keeps its checkmark image in step and tells its handlers
 * about changes. Stage wires a handler that logs "on" or "off", and the tests compare that log
 * with the toggle's state. Taps go through the scene's input, while the setters are called
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "host/widgets/Toggle.h"
#include "tests/support/WidgetTestSupport.h"

using host::Image;
using host::Node;
using host::Scene;
using host::Toggle;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre = hosttest::kScreenCentre;

struct Stage {
    // The checkmark is a child of the toggle's node and lies over its middle, so a tap at the
    // centre also has to work through the image. The handler captures this Stage, which must
    // therefore stay in place.
    Stage()
        : node(AddBox(scene.Root(), "Toggle", {100, 100})),
          toggle(node.AddComponent<Toggle>()),
          checkmark(AddBox(node, "Checkmark", {50, 50}).AddComponent<Image>()) {
        toggle.SetCheckmark(&checkmark);
        toggle.ValueChanged().Add([this](bool on) { log.Add(on ? "on" : "off"); });
    }

    // Returns the entries of this tap and removes them, so a second tap is not mixed with the
    // first.
    Entries Tap() { return hosttest::TapAndTake(scene, log, kCentre); }

    Log log;
    Scene scene;
    Node& node;
    Toggle& toggle;
    Image& checkmark;
};

}  // namespace

// The checkmark is already disabled before the first tap, so the off state is applied without
// waiting for a change.
TEST(Toggle, TapsFlipItAndTellTheHandlers) {
    Stage s;
    EXPECT_FALSE(s.toggle.IsOn());
    EXPECT_FALSE(s.checkmark.Enabled());
    EXPECT_EQ(s.Tap(), (Entries{"on"}));
    EXPECT_TRUE(s.toggle.IsOn());
    EXPECT_TRUE(s.checkmark.Enabled());
    EXPECT_EQ(s.Tap(), (Entries{"off"}));
    EXPECT_FALSE(s.checkmark.Enabled());
    // A toggle that is not interactable neither flips nor calls its handlers.
    s.toggle.SetInteractable(false);
    EXPECT_TRUE(s.Tap().empty());
    EXPECT_FALSE(s.toggle.IsOn());
}

TEST(Toggle, SetIsOnNotifiesOnlyChangesAndWithoutNotifyNever) {
    struct Case {
        const char* what;
        bool notify;
        bool start;
        bool set;
        Entries expected;
    };
    const std::vector<Case> cases = {
        {"change", true, false, true, {"on"}},
        {"same value", true, true, true, {}},
        {"change without notify", false, false, true, {}},
        {"back without notify", false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        // The starting value is set silently, so the log holds entries from the call under test
        // alone.
        s.toggle.SetIsOnWithoutNotify(c.start);
        if (c.notify) {
            s.toggle.SetIsOn(c.set);
        } else {
            s.toggle.SetIsOnWithoutNotify(c.set);
        }
        EXPECT_EQ(s.log.Take(), c.expected);
        EXPECT_EQ(s.toggle.IsOn(), c.set);
        // The checkmark must follow the value even when handlers are not told.
        EXPECT_EQ(s.checkmark.Enabled(), c.set);
    }
}
