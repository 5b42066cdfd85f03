// The Classic and Hide settings panel and the next-puzzle panel, driven by taps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/widgets/DropDown.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "screens/UIInroomNextLevelController.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIInroomView.h"
#include "screens/UISettingPopup.h"
#include "tests/screens/InroomPanelFixture.h"

namespace {

using Choice = std::tuple<int, int, int>;

// Node paths, all starting from the panel. The helpers below append child names to them, so a
// renamed node has to be changed here or there.
const std::string kPanel = "UIInroomSetting0Controller/Panel/";
const std::string kColor = kPanel + "ColorRow/Control/ColorButton";
const std::string kFirst = kPanel + "FirstRow/Control/FirstButton";
const std::string kLevel = kPanel + "LevelRow/Control/LevelDropDown";
const std::string kOk = kPanel + "OkButton";

// Puts the settings panel into a test scene and collects in `raised` what it reports, so a test
// can tell how often it reported as well as what.
class InroomSettingPanelTest : public ::testing::Test {
  protected:
    explicit InroomSettingPanelTest(bool video = false) : fixture(video) {
        panel.OnUpdateInroomSetting.Add(
            [this](int color, int first, int level) { raised.emplace_back(color, first, level); });
    }

    // Opens the drop-down and taps the option of `level`.
    void ChooseLevel(int level) {
        // The list has to be open before an option can be tapped. Options are named by level id
        // from zero, so "Item 4" is the one that reads "Level 5".
        ASSERT_TRUE(fixture.Tap(kLevel));
        ASSERT_TRUE(fixture.Tap(kLevel + "/List/Item " + std::to_string(level)));
    }
    host::Text& FirstText() {
        return *fixture.Find(kFirst + "/Caption")->GetComponent<host::Text>();
    }
    host::DropDown& Levels() { return *fixture.Find(kLevel)->GetComponent<host::DropDown>(); }
    const std::string& SideSprite() {
        return fixture.Find(kColor + "/ColorImg")->GetComponent<host::Image>()->Sprite();
    }

    // Must stay above `panel`, whose initialiser adds the controller to this fixture; members are
    // built in the order of declaration.
    panelstest::InroomPanelFixture fixture;
    screens::UIInroomSetting0Controller& panel = fixture.Add<screens::UIInroomSetting0Controller>(
        screens::UIInroomSetting0Controller::Make());
    // Reports in the order they came, each as side, who moves first and level.
    std::vector<Choice> raised;
};

// What is done between Show and OK, and the report that must follow; an empty `expected` means
// there must be none.
struct EditCase {
    const char* name;
    std::vector<std::string> taps;
    std::optional<int> level;  // chosen in the drop-down after the taps
    std::optional<Choice> expected;
};

TEST_F(InroomSettingPanelTest, OkRaisesOnlyAChangeWithAllThreeValues) {
    // Every case starts from side 0, first 0 and level 4. Toggling the side twice goes from 0 to 1
    // and back, so OK finds nothing changed and stays silent. With all three edited the report is
    // 1, 1, 7. A single change still reports the two unchanged values with it.
    const EditCase cases[] = {
        {"nothing changed", {}, std::nullopt, std::nullopt},
        {"side toggled twice", {kColor, kColor}, std::nullopt, std::nullopt},
        {"same level chosen again", {}, 4, std::nullopt},
        {"only who moves first", {kFirst}, std::nullopt, Choice{0, 1, 4}},
        {"only the side", {kColor}, std::nullopt, Choice{1, 0, 4}},
        {"only the level", {}, 2, Choice{0, 0, 2}},
        {"all three", {kColor, kFirst}, 7, Choice{1, 1, 7}},
    };
    for (const EditCase& edit : cases) {
        SCOPED_TRACE(edit.name);
        // Cleared so that each case sees only its own report.
        raised.clear();
        panel.Show(0, 0, 4);
        for (const std::string& tap : edit.taps)
            ASSERT_TRUE(fixture.Tap(tap));
        if (edit.level) ChooseLevel(*edit.level);
        ASSERT_TRUE(fixture.Tap(kOk));
        // OK closes the panel whether or not there was anything to report.
        EXPECT_FALSE(panel.GetNode().ActiveSelf());
        if (edit.expected) {
            // Comparing the whole list also proves that there was exactly one report.
            EXPECT_EQ(raised, std::vector<Choice>{*edit.expected});
        } else {
            EXPECT_TRUE(raised.empty());
        }
    }
}

TEST_F(InroomSettingPanelTest, ShowsLevelsAndWhoMovesFirstInTheLanguage) {
    panel.SetNetworkCheck([] { return true; });
    panel.Show(0, 1, 99);
    // One option per bot level, numbered from 1, the online ones marked; a level beyond them
    // is clamped to the last.
    ASSERT_EQ(Levels().OptionCount(), 9);
    EXPECT_EQ(Levels().Options().front(), "Level 1");
    EXPECT_EQ(Levels().Options()[7], "Level 8");
    EXPECT_EQ(Levels().Options().back(), "Level 9 (online)");
    // Ids count from zero, so the last of nine options is 8 and reads "Level 9".
    EXPECT_EQ(panel.LevelId(), 8);
    EXPECT_EQ(fixture.Find(kLevel + "/Caption")->GetComponent<host::Text>()->GetText(),
              "Level 9 (online)");
    // First 1 means the computer begins; one tap turns it to 0, the player.
    EXPECT_EQ(FirstText().GetText(), "Computer Moves First");
    ASSERT_TRUE(fixture.Tap(kFirst));
    EXPECT_EQ(FirstText().GetText(), "You Move First");
    EXPECT_EQ(panel.FirstId(), 0);
}

TEST_F(InroomSettingPanelTest, AnOnlineLevelTheRoomCannotAskForSaysItPlaysAsTheStrongestBuiltIn) {
    bool online = false;
    // The check reads the variable by reference, so each case can switch the network without
    // setting a new check.
    panel.SetNetworkCheck([&online] { return online; });
    struct Case {
        bool served;  // the room asks the service in this game (Classic)
        bool online;
        int level;
        std::string note;
    };
    // Id 8 is the online level and 7 the strongest built-in one, shown as level 8. Where the room
    // does not ask the service, the network makes no difference: both such cases at id 8 give the
    // same note. At id 7 no note is due.
    const Case cases[] = {
        {true, false, 8, "Offline: plays as level 8 until the network is back"},
        {true, false, 7, ""},
        {true, true, 8, ""},
        {false, true, 8, "Hidden Pieces: plays as level 8"},
        {false, false, 8, "Hidden Pieces: plays as level 8"},
        {false, true, 7, ""},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << check.served << check.online << check.level);
        online = check.online;
        panel.SetOnlineLevelsServed(check.served);
        // Opening at level 0 first shows that the note of the previous case is gone, and makes the
        // choice below a real change.
        panel.Show(0, 0, 0);
        EXPECT_EQ(panel.OnlineNoteText(), "");
        ChooseLevel(check.level);
        EXPECT_EQ(panel.OnlineNoteText(), check.note);
        // The next Show at that level says the same at once.
        panel.Show(0, 0, check.level);
        EXPECT_EQ(panel.OnlineNoteText(), check.note);
        ASSERT_TRUE(fixture.Tap(kOk));
    }
}

TEST_F(InroomSettingPanelTest, TheOwnerStoresTheChoiceAndTheNextShowStartsFromIt) {
    // The in-room screen's side: store the reported values.
    panel.OnUpdateInroomSetting.Add([](int color, int first, int level) {
        screens::UIInroomView::SetCOLOR(color);
        screens::UIInroomView::SetFIRST_CLASSIC(first);
        screens::UIInroomView::SetLEVEL(level);
    });
    panel.Show(screens::UIInroomView::COLOR(), screens::UIInroomView::FIRST_CLASSIC(),
               screens::UIInroomView::LEVEL());
    ASSERT_TRUE(fixture.Tap(kFirst));
    ChooseLevel(1);
    ASSERT_TRUE(fixture.Tap(kOk));
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 1);
    EXPECT_EQ(screens::UIInroomView::FIRST_CLASSIC(), 1);

    // Hiding without OK drops the edits; the next Show starts from the stored values.
    panel.Show(screens::UIInroomView::COLOR(), screens::UIInroomView::FIRST_CLASSIC(),
               screens::UIInroomView::LEVEL());
    // This edit is thrown away by Hide, so the side must be 0 again when the panel is next shown.
    ASSERT_TRUE(fixture.Tap(kColor));
    panel.Hide();
    panel.Show(screens::UIInroomView::COLOR(), screens::UIInroomView::FIRST_CLASSIC(),
               screens::UIInroomView::LEVEL());
    EXPECT_EQ(panel.ColorId(), 0);
    // The stored level 1, read as a number from one.
    EXPECT_EQ(Levels().SelectedText(), "Level 2");
    EXPECT_EQ(FirstText().GetText(), "Computer Moves First");
    ASSERT_TRUE(fixture.Tap(kOk));
    // Only the first OK reported. The edit dropped by Hide did not, and the last OK found nothing
    // changed.
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(InroomSettingPanelTest, TheLevelListOpensInsideThePanelAndLeavesOkInView) {
    panel.Show(0, 0, 4);
    ASSERT_TRUE(fixture.Tap(kLevel));
    ASSERT_TRUE(Levels().IsExpanded());
    const host::Rect list = Levels().ListNode()->WorldRect();
    const host::Rect panelRect = fixture.Find("UIInroomSetting0Controller/Panel")->WorldRect();
    const host::Rect ok = fixture.Find(kOk)->WorldRect();
    // World y grows upwards, so y is a rectangle's lower edge and Max().y its upper one.
    EXPECT_GE(list.y, panelRect.y);
    EXPECT_LE(list.Max().y, panelRect.Max().y);
    EXPECT_GE(list.y, ok.Max().y);
    // The list opens upwards: its lower edge meets the drop-down's upper edge, which keeps it
    // clear of the OK button.
    EXPECT_FLOAT_EQ(list.y, fixture.Find(kLevel)->WorldRect().Max().y);
}

TEST_F(InroomSettingPanelTest, TheSideShowsTheKingOfTheChosenColourSet) {
    // The colour set chosen in the settings and the sprite number expected for Black's king.
    struct Case {
        int weakColor;
        int blackSprite;
    };
    // Set 5 shows the same king as set 0. Red's king is sprite 6 in all three cases.
    for (const Case& set : {Case{0, 13}, Case{1, 20}, Case{5, 13}}) {
        SCOPED_TRACE(set.weakColor);
        // Stored before Show, so that the panel opens with the king of this set.
        screens::UISettingPopup::SetWEAK_COLOR(set.weakColor);
        panel.Show(0, 0, 0);
        EXPECT_EQ(SideSprite(), fixture.Sprite(6));
        ASSERT_TRUE(fixture.Tap(kColor));
        EXPECT_EQ(SideSprite(), fixture.Sprite(set.blackSprite));
        // Hidden without OK, so the toggled side is dropped before the next set is tried.
        panel.Hide();
    }
}

TEST_F(InroomSettingPanelTest, NextLevelPanelHidesThenCallsItsOwner) {
    auto& next = fixture.Add<screens::UIInroomNextLevelController>(
        screens::UIInroomNextLevelController::Make());
    const std::string ok = "UIInroomNextLevelController/Panel/OkButton";
    EXPECT_FALSE(fixture.Tap(ok));  // built hidden
    next.Show();
    ASSERT_TRUE(fixture.Tap(ok));  // no owner yet: only hides
    EXPECT_FALSE(next.GetNode().ActiveSelf());
    int calls = 0;
    // Filled in from inside the call, because afterwards the panel is hidden either way and the
    // order could no longer be seen.
    bool hiddenWhenCalled = false;
    next.OnNextLevel = [&] {
        ++calls;
        hiddenWhenCalled = !next.GetNode().ActiveSelf();
    };
    next.Show();
    ASSERT_TRUE(fixture.Tap(ok));
    EXPECT_EQ(calls, 1);
    // The panel is already closed when its owner acts, so the owner may show it again without
    // having it hidden afterwards.
    EXPECT_TRUE(hiddenWhenCalled);
}

// The same fixture with video asked for, as pictures need a renderer; the tests above run without
// one.
class InroomSettingPanelPictureTest : public InroomSettingPanelTest {
  protected:
    InroomSettingPanelPictureTest() : InroomSettingPanelTest(true) {}
};

TEST_F(InroomSettingPanelPictureTest, Screenshot) {
    if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();
    screens::UISettingPopup::SetWEAK_COLOR(0);
    panel.Show(1, 1, 4);
    fixture.Driver().AdvanceFrames(2);
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("inroom_setting_panel").empty())
        << fixture.Driver().Messages();
    // The second picture shows the panel with the level list open over it.
    ASSERT_TRUE(fixture.Tap(kLevel));
    fixture.Driver().AdvanceFrames(2);
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("inroom_setting_panel_levels").empty());
}

}  // namespace
