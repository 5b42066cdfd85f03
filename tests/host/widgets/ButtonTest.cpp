/*
 * Tests a button through simulated pointer input, together with the handler list that its events
 * are built on. Most tests make a fresh Stage, push pointer events or tap, and then look at the
 * logged clicks, the selection state or the tint on the image. Pushed events wait in the input
 * until scene.Frame handles them, so state is checked after a frame. The frame's length also
 * drives the fade between tints.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/HandlerList.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "tests/support/WidgetTestSupport.h"

using host::Button;
using host::CanvasGroup;
using host::Color;
using host::HandlerId;
using host::HandlerList;
using host::Image;
using host::Node;
using host::Scene;
using host::SelectionState;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre = hosttest::kScreenCentre;
// Well outside the 100 x 100 button at the centre, so a tap here misses it.
constexpr Vector2 kAway{50.0f, 50.0f};

// The log comes before the scene, so it outlives the handlers that write to it. The references
// point to a node and components that live in the scene, which is why they follow it.
struct Stage {
    Stage()
        : node(AddBox(scene.Root(), "Button", {100, 100})),
          image(node.AddComponent<Image>()),
          button(node.AddComponent<Button>()) {}

    // Gives what the handlers logged and empties the log, so the next tap starts from nothing.
    Entries TapAt(Vector2 point) { return hosttest::TapAndTake(scene, log, point); }

    Log log;
    Scene scene;
    Node& node;
    Image& image;
    Button& button;
};

}  // namespace

TEST(HandlerList, HandlersRunInOrderAndMayChangeTheListWhileRunning) {
    HandlerList<int> list;
    Log log;
    // Declared ahead of the first handler, which captures it by reference, and filled in below
    // once the second handler exists. The handler reads it only when it runs.
    HandlerId second = 0;
    list.Add([&](int v) {
        log.Add("first " + std::to_string(v));
        list.Remove(second);                             // removed before its turn: skipped
        list.Add([&](int) { log.Add("added later"); });  // waits for the next call
    });
    second = list.Add([&](int) { log.Add("second"); });
    list.Add([&](int) { log.Add("third"); });
    // A null function is refused with the id 0 and does not add to the count.
    EXPECT_EQ(list.Add(nullptr), 0u);
    list.Invoke(7);
    EXPECT_EQ(log.Take(), (Entries{"first 7", "third"}));
    // The id was already removed during the call, so removing it again reports false, as an
    // unknown id does.
    EXPECT_FALSE(list.Remove(second));
    EXPECT_FALSE(list.Remove(12345));
    // What remains is the first, the third and the one added while running.
    EXPECT_EQ(list.Count(), 3u);
    list.Clear();
    list.Invoke(1);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(list.Empty());
}

TEST(Button, ClickHandlersCanBeAddedRemovedAndCleared) {
    Stage s;
    // The id is kept because it is the way to take out this one handler and leave the others.
    const HandlerId a = s.button.Clicked().Add([&s] { s.log.Add("a"); });
    s.button.Clicked().Add([&s] { s.log.Add("b"); });
    EXPECT_EQ(s.TapAt(kCentre), (Entries{"a", "b"}));
    s.button.Clicked().Remove(a);
    EXPECT_EQ(s.TapAt(kCentre), (Entries{"b"}));
    EXPECT_TRUE(s.TapAt(kAway).empty());
    // What a message box does with a reused button: drop the old handlers, add its own.
    s.button.Clicked().Clear();
    s.button.Clicked().Add([&s] { s.log.Add("new"); });
    EXPECT_EQ(s.TapAt(kCentre), (Entries{"new"}));
}

TEST(Button, TapsAreIgnoredWhenItOrAGroupAboveIsNotInteractable) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        bool clicks;
        SelectionState state;
    };
    // A group on the node or above it switches the button off just as its own flag does, and State
    // reports Disabled for both. A group counts only while it is enabled, as the last case shows.
    const std::vector<Case> cases = {
        {"interactable", [](Stage&) {}, true, SelectionState::Normal},
        {"own flag off", [](Stage& s) { s.button.SetInteractable(false); }, false,
         SelectionState::Disabled},
        {"group not interactable",
         [](Stage& s) { s.node.AddComponent<CanvasGroup>().SetInteractable(false); }, false,
         SelectionState::Disabled},
        {"group on an ancestor not interactable",
         [](Stage& s) { s.scene.Root().AddComponent<CanvasGroup>().SetInteractable(false); }, false,
         SelectionState::Disabled},
        {"group not interactable but disabled",
         [](Stage& s) {
             auto& group = s.node.AddComponent<CanvasGroup>();
             group.SetInteractable(false);
             group.SetEnabled(false);
         },
         true, SelectionState::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage per case, since the changes add components or clear flags that would carry
        // over.
        Stage s;
        s.button.Clicked().Add([&s] { s.log.Add("click"); });
        c.change(s);
        EXPECT_EQ(s.TapAt(kCentre), c.clicks ? Entries{"click"} : Entries{});
        EXPECT_EQ(s.button.State(), c.state);
        // Click called from code obeys the same rule as a tap, so it is no way round a disabled
        // button.
        s.button.Click();
        EXPECT_EQ(s.log.Take(), c.clicks ? Entries{"click"} : Entries{});
    }
}

TEST(Button, TintFollowsHoverPressAndDisabledStates) {
    Stage s;
    const host::ColorBlock& colors = s.button.Colors();
    host::Input& input = s.scene.GetInput();
    // The normal tint is in place before the first frame.
    EXPECT_EQ(s.image.GetTint(), colors.normal);

    input.PushPointerMove(kCentre);
    // One frame of 0.1 seconds is enough for the default colours to finish their fade, so exact
    // comparison works here and below.
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.button.State(), SelectionState::Highlighted);
    EXPECT_EQ(s.image.GetTint(), colors.highlighted);

    input.PushPointerDown(kCentre);
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.button.State(), SelectionState::Pressed);
    EXPECT_EQ(s.image.GetTint(), colors.pressed);

    input.PushPointerUp(kCentre);
    s.scene.Frame(0.1f);
    // Releasing leaves the pointer over the button, so the tint returns to highlighted, not to
    // normal.
    EXPECT_EQ(s.image.GetTint(), colors.highlighted);

    // The pointer is still over the button, but being disabled wins over being hovered.
    s.button.SetInteractable(false);
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.image.GetTint(), colors.disabled);
    EXPECT_EQ(s.image.DrawColor(), colors.disabled);  // a white image shows the tint itself

    s.button.SetInteractable(true);
    input.PushPointerMove(kAway);
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.image.GetTint(), colors.normal);
    EXPECT_EQ(s.image.GetColor(), Color::White());  // the tint never touches the colour
}

TEST(Button, TintCrossesOverToTheNewStateOverTheFadeDuration) {
    Stage s;
    host::ColorBlock colors;
    colors.normal = {1, 1, 1, 1};
    colors.highlighted = {0, 0, 0, 1};
    colors.fadeDuration = 0.2f;
    s.button.SetColors(colors);
    s.scene.GetInput().PushPointerMove(kCentre);
    s.scene.Frame(0.1f);
    // Half of the 0.2 second fade has passed, so 1 has gone half way to 0. Alpha is 1 at both ends
    // and stays there.
    EXPECT_EQ(s.image.GetTint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.image.GetTint(), colors.highlighted);

    colors.fadeDuration = 0.0f;  // at once
    s.button.SetColors(colors);
    s.scene.GetInput().PushPointerMove(kAway);
    // With no fade even a frame of 0.01 seconds shows the final tint.
    s.scene.Frame(0.01f);
    EXPECT_EQ(s.image.GetTint(), colors.normal);
}

TEST(Button, TargetGraphicDefaultsToTheNodesGraphicAndCanBeAnother) {
    Stage s;
    EXPECT_EQ(s.button.TargetGraphic(), &s.image);
    Node& late = AddBox(s.scene.Root(), "Late", {10, 10});
    Button& lateButton = late.AddComponent<Button>();
    // The node has no graphic yet. The target is found later, so components may be added in either
    // order.
    EXPECT_EQ(lateButton.TargetGraphic(), nullptr);
    Image& lateImage = late.AddComponent<Image>();  // added after the button: still its target
    lateButton.SetInteractable(false);
    s.scene.Frame(0.1f);
    EXPECT_EQ(lateImage.GetTint(), lateButton.Colors().disabled);

    Image& icon = AddBox(s.node, "Icon", {50, 50}).AddComponent<Image>();
    s.button.SetInteractable(false);
    s.scene.Frame(0.1f);
    // The new target takes the disabled tint at once, with no frame in between, and the old one
    // goes back to white so that it does not stay greyed.
    s.button.SetTargetGraphic(&icon);
    EXPECT_EQ(s.image.GetTint(), Color::White());  // the old target is let go
    EXPECT_EQ(icon.GetTint(), s.button.Colors().disabled);
    s.button.SetTargetGraphic(nullptr);
    EXPECT_EQ(icon.GetTint(), Color::White());
    // Runs an update after the target was set to null, a state in which there is no icon to tint
    // any more.
    s.scene.Frame(0.1f);
}

TEST(Button, PointerEnterAndExitHandlersFollowHover) {
    Stage s;
    s.button.PointerEntered().Add([&s] { s.log.Add("enter"); });
    s.button.PointerExited().Add([&s] { s.log.Add("exit"); });
    s.scene.GetInput().PushPointerMove(kCentre);
    // Still inside the button, whose edge is 50 from the centre, so this move must not log a
    // second enter.
    s.scene.GetInput().PushPointerMove(kCentre + Vector2{10, 0});
    s.scene.GetInput().PushPointerMove(kAway);
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.log.Take(), (Entries{"enter", "exit"}));
    s.scene.GetInput().PushPointerMove(kCentre);
    s.scene.Frame(0.1f);
    EXPECT_TRUE(s.button.IsHovered());
    // The hover ends without calling the exit handler: the log below holds the enter alone.
    s.node.SetActive(false);  // deactivation forgets the hover
    EXPECT_FALSE(s.button.IsHovered());
    EXPECT_EQ(s.log.Take(), (Entries{"enter"}));
}
