/*
 * Tests a drop-down from setting its value in code to choosing an option by tapping. Opening it
 * builds a list node with one button per option; tapping one sets the value, updates the caption,
 * tells the listeners and closes the list. Other tests check where the list goes when the screen
 * is short of room and what changing the options does to it. Screen coordinates grow upwards, so a
 * rectangle's y is its bottom edge and Max().y its top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/DropDown.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "tests/support/WidgetTestSupport.h"

using host::DropDown;
using host::Node;
using host::Scene;
using host::Text;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre = hosttest::kScreenCentre;

// A 200 x 50 drop-down at the centre of the screen; items open below it, 50 high each.
struct Stage {
    // The listener captures this, so a Stage has to stay where it was built and must not be copied
    // or moved. It is added last, after the options and caption are set up.
    Stage()
        : node(AddBox(scene.Root(), "Level", {200, 50})),
          dropDown(node.AddComponent<DropDown>()),
          caption(AddBox(node, "Caption", {200, 50}).AddComponent<Text>()) {
        dropDown.SetOptions({"one", "two", "three"});
        dropDown.SetCaption(&caption);
        dropDown.ValueChanged().Add([this](int v) { log.Add("value " + std::to_string(v)); });
    }

    // Taps and returns what the listener logged meanwhile, emptying the log.
    Entries TapAt(Vector2 point) { return hosttest::TapAndTake(scene, log, point); }
    // The centre of item i of the open list.
    static Vector2 Item(int i) { return kCentre - Vector2{0, 50.0f + 50.0f * i}; }

    Log log;
    Scene scene;
    Node& node;
    DropDown& dropDown;
    Text& caption;
};

}  // namespace

TEST(DropDown, ValuesAreClampedToTheOptions) {
    struct Case {
        int asked;
        int value;
        Entries told;
    };
    // The value starts at 0, so asking for 0, or for -3 which is clamped to 0, changes nothing and
    // tells nobody. 99 is clamped to the last option, and listeners hear the clamped 2, not the
    // 99.
    const std::vector<Case> cases = {
        {1, 1, {"value 1"}}, {0, 0, {}}, {-3, 0, {}}, {2, 2, {"value 2"}}, {99, 2, {"value 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Stage s;
        s.dropDown.SetValue(c.asked);
        EXPECT_EQ(s.dropDown.Value(), c.value);
        EXPECT_EQ(s.log.Take(), c.told);
        // Moves the value in some of the cases, such as from 1 back to 0, yet the listener stays
        // silent.
        s.dropDown.SetValueWithoutNotify(c.asked - 1);
        EXPECT_TRUE(s.log.Take().empty());
    }
}

TEST(DropDown, OptionChangesKeepTheValueInRangeAndTheCaptionCurrent) {
    Stage s;
    s.dropDown.SetValueWithoutNotify(2);
    EXPECT_EQ(s.caption.GetText(), "three");
    EXPECT_TRUE(s.dropDown.SetOptionText(2, "Level 3"));
    EXPECT_EQ(s.caption.GetText(), "Level 3");
    // With three options the valid indexes are 0 to 2; others are refused and leave the texts
    // alone.
    EXPECT_FALSE(s.dropDown.SetOptionText(3, "none"));
    EXPECT_FALSE(s.dropDown.SetOptionText(-1, "none"));
    s.dropDown.SetOptions({"a", "b"});
    // The value was 2, and with two options left it drops to the last index, 1. The caption
    // follows.
    EXPECT_EQ(s.dropDown.Value(), 1);
    EXPECT_EQ(s.caption.GetText(), "b");
    s.dropDown.ClearOptions();
    EXPECT_EQ(s.dropDown.Value(), 0);
    EXPECT_EQ(s.dropDown.SelectedText(), "");
    EXPECT_EQ(s.caption.GetText(), "");
    // With no options there is nothing to select, so the value stays at 0 instead of being kept
    // for later.
    s.dropDown.SetValue(5);
    EXPECT_EQ(s.dropDown.Value(), 0);
    s.dropDown.AddOption("x");
    EXPECT_EQ(s.caption.GetText(), "x");
    // The value went from 2 to 1 to 0, but changes forced by the options are not announced.
    EXPECT_TRUE(s.log.Take().empty());
}

TEST(DropDown, TapOpensAListOfOptionButtonsAndTappingOneSelectsItAndCloses) {
    Stage s;
    // Opening the list is not a change of value, so nothing is logged.
    EXPECT_TRUE(s.TapAt(kCentre).empty());
    ASSERT_TRUE(s.dropDown.IsExpanded());
    Node* list = s.dropDown.ListNode();
    // Stops the test here if the count is wrong, because the lines below reach into the children
    // by index.
    ASSERT_EQ(list->ChildCount(), 3u);
    EXPECT_EQ(list->Child(1).Name(), "Item 1");
    const Text* label = list->Child(1).Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "two");
    EXPECT_NE(list->Child(1).GetComponent<host::Button>(), nullptr);
    // Item 1 is centred 100 below the screen's centre: 25 to the header's lower edge, 50 for item
    // 0 and 25 to its own middle.
    EXPECT_EQ(s.scene.HitTest(Stage::Item(1)), &list->Child(1));

    EXPECT_EQ(s.TapAt(Stage::Item(2)), (Entries{"value 2"}));
    // Closed as far as the drop-down is concerned, even if its nodes are still waiting to be
    // freed.
    EXPECT_FALSE(s.dropDown.IsExpanded());
    EXPECT_EQ(s.dropDown.Value(), 2);
    EXPECT_EQ(s.caption.GetText(), "three");
    s.scene.Frame(0.1f);
    EXPECT_EQ(s.node.Find("List"), nullptr);  // freed at the end of the frame
    EXPECT_EQ(s.node.Find("Blocker"), nullptr);
}

TEST(DropDown, TappingOutsideOrTheHeaderClosesWithoutAChange) {
    // The first point is near the top left corner, far from header and list. The second is the
    // header, where a tap must close the open list and not open it again.
    for (const Vector2 outside : {Vector2{30, 1200}, kCentre}) {
        Stage s;
        s.dropDown.Show();
        EXPECT_TRUE(s.dropDown.IsExpanded());
        EXPECT_TRUE(s.TapAt(outside).empty());
        EXPECT_FALSE(s.dropDown.IsExpanded());
        EXPECT_EQ(s.dropDown.Value(), 0);
    }
}

TEST(DropDown, ClosedWhenDeactivatedAndNotOpenedWhenNotInteractable) {
    Stage s;
    s.dropDown.Show();
    s.node.SetActive(false);
    EXPECT_FALSE(s.dropDown.IsExpanded());
    // Becoming active again does not reopen the list; the last check would find it expanded
    // otherwise.
    s.node.SetActive(true);
    s.dropDown.SetInteractable(false);
    EXPECT_TRUE(s.TapAt(kCentre).empty());
    EXPECT_FALSE(s.dropDown.IsExpanded());
}

TEST(DropDown, OpensUpwardsWithoutRoomBelow) {
    Stage s;
    s.node.SetLocalPosition({0, -600});  // 15 units above the bottom of the screen
    s.dropDown.Show();
    const host::Rect list = s.dropDown.ListNode()->WorldRect();
    // The header's centre is at 640 - 600 = 40 and its top edge at 40 + 25 = 65. The list of 150
    // cannot go below, so its bottom edge sits on 65.
    EXPECT_FLOAT_EQ(list.y, 40 + 25);
    EXPECT_FLOAT_EQ(list.height, 150);
    // Item 0 is still the top one: item 2 lies along the drop-down's top edge.
    EXPECT_EQ(s.scene.HitTest({360, 65 + 125}), &s.dropDown.ListNode()->Child(0));
    // The lowest item spans 65 to 115, so this point is the middle of item 2.
    EXPECT_EQ(s.TapAt({360, 65 + 25}), (Entries{"value 2"}));
}

TEST(DropDown, AListThatFitsNeitherWayStaysOnTheScreenWithItsMargin) {
    struct Case {
        const char* name;
        float y;    // the drop-down's offset from the screen's centre
        int count;  // options, 50 high each
        bool upwards;
    };
    // The header is 50 high on a screen of 1280. At the centre there are 615 units either way, too
    // few for 1000. At -500 there are 1115 above and at 500 there are 1115 below, too few for
    // 1200. The larger side decides the direction, and a tie goes downwards.
    const Case cases[] = {
        {"centred, 1000 high", 0, 20, false},
        {"near the bottom, 1200 high", -500, 24, true},
        {"near the top, 1200 high", 500, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.node.SetLocalPosition({0, c.y});
        // Makes a list of count entries, all "x"; just their number matters here.
        s.dropDown.SetOptions(Entries(static_cast<std::size_t>(c.count), "x"));
        s.dropDown.Show();
        const host::Rect list = s.dropDown.ListNode()->WorldRect();
        const float margin = s.dropDown.ListStyle().screenMargin;
        EXPECT_FLOAT_EQ(list.height, 50.0f * static_cast<float>(c.count));
        // The list is shifted to stay on the screen, and the 0.01 allows for rounding in the
        // positions.
        EXPECT_GE(list.y, margin - 0.01f);
        EXPECT_LE(list.Max().y, 1280 - margin + 0.01f);
        // The first option stays at the top, in view.
        const host::Rect first = s.dropDown.ListNode()->Child(0).WorldRect();
        EXPECT_FLOAT_EQ(first.Max().y, list.Max().y);
        // A pivot at the bottom (0) means the list grows upwards from the header, one at the top
        // (1) that it grows downwards.
        EXPECT_EQ(s.dropDown.ListNode()->Layout().pivot.y, c.upwards ? 0.0f : 1.0f);
    }
}

TEST(DropDown, TheStyleCanPreferAboveAndPadsAndAlignsTheItems) {
    Stage s;
    host::DropDownListStyle style;
    style.preferAbove = true;
    style.listPadding = 6;
    style.textAlignment = host::TextAlignment::MiddleCenter;
    s.dropDown.SetListStyle(style);
    s.dropDown.Show();
    const host::Rect list = s.dropDown.ListNode()->WorldRect();
    // There is room below as well, so it is the preference that puts the list on the header's top
    // edge at 665.
    EXPECT_FLOAT_EQ(list.y, 640 + 25);
    // Three items of 50 plus the padding above and below make 162.
    EXPECT_FLOAT_EQ(list.height, 3 * 50 + 2 * 6);
    // The items, the chosen one's highlight with them, keep inside the list's border.
    const Node& top = s.dropDown.ListNode()->Child(0);
    EXPECT_FLOAT_EQ(top.WorldRect().x, list.x + 6);
    EXPECT_FLOAT_EQ(top.WorldRect().Max().x, list.Max().x - 6);
    EXPECT_FLOAT_EQ(top.WorldRect().Max().y, list.Max().y - 6);
    EXPECT_FLOAT_EQ(s.dropDown.ListNode()->Child(2).WorldRect().y, list.y + 6);
    EXPECT_EQ(top.Find("Label")->GetComponent<Text>()->Alignment(),
              host::TextAlignment::MiddleCenter);
    // Without room above it opens below.
    s.dropDown.Hide();
    s.node.SetLocalPosition({0, 600});
    s.dropDown.Show();
    // Centred at 640 + 600 = 1240, the header leaves 15 units above it, so the preference gives
    // way and the list hangs from the lower edge at 1215.
    EXPECT_FLOAT_EQ(s.dropDown.ListNode()->WorldRect().Max().y, 1240 - 25);
}

TEST(DropDown, OptionChangesWhileOpenRebuildTheList) {
    Stage s;
    s.dropDown.Show();
    s.dropDown.SetOptions({"a", "b", "c", "d"});
    ASSERT_TRUE(s.dropDown.IsExpanded());
    // The list node is asked for again after the change, so the test does not rely on the old one
    // having survived.
    EXPECT_EQ(s.dropDown.ListNode()->ChildCount(), 4u);
    // Item 3 did not exist when the list was opened; tapping it shows that the rebuilt buttons are
    // in place and working.
    EXPECT_EQ(s.TapAt(Stage::Item(3)), (Entries{"value 3"}));
}
