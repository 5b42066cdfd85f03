// The hard-puzzle settings panel: its list of puzzles, the selection and solved marks, and
// rebuilds of the puzzles while it is open, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ChessHardItem.h"
#include "config/StoredBool.h"
#include "host/scene/Node.h"
#include "host/widgets/Image.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/Text.h"
#include "screens/UIInroomSetting0ItemController.h"
#include "screens/UIInroomSetting1Controller.h"
#include "screens/UIInroomView.h"
#include "tests/screens/InroomPanelFixture.h"

namespace {

using Choice = std::pair<int, int>;

// These are paths for the fixture's Tap and begin at the panel's own node, which must keep this
// name.
const std::string kPanel = "UIInroomSetting1Controller/Panel/";
const std::string kColor = kPanel + "ColorRow/Control/ColorButton";
const std::string kOk = kPanel + "OkButton";
const std::string kClose = kPanel + "CloseButton";

// Holds one panel in a headless scene together with the changes it reports. Members are
// initialised in declaration order, so the fixture has to stand ahead of the panel reference that
// is taken from it.
class HardListPanelTest : public ::testing::Test {
  protected:
    explicit HardListPanelTest(bool video = false) : fixture(video) {
        // Runs after the members are set up, so the panel can be subscribed to here. Pairs are
        // recorded as side first, then zero-based puzzle number.
        panel.OnUpdateInroomSetting.Add(
            [this](int color, int level) { raised.emplace_back(color, level); });
    }

    host::ScrollList& List() { return *panel.Scroller(); }
    // Null when the list has no cell for that index at the moment, for example a row scrolled out
    // of view.
    screens::UIInroomSetting0ItemController* CellOf(int dataIndex) {
        host::Node* node = List().CellAt(dataIndex);
        return node != nullptr ? node->GetComponent<screens::UIInroomSetting0ItemController>()
                               : nullptr;
    }
    // The index must have a cell right now, because the lookup's result is used without a check.
    std::string TextOf(int dataIndex) {
        return CellOf(dataIndex)->GetNode().Find("LevelTxt")->GetComponent<host::Text>()->GetText();
    }
    // Taps through the node's path, so the press takes the input route instead of calling the
    // panel; false when the index has no cell.
    bool TapCell(int dataIndex) {
        host::Node* node = List().CellAt(dataIndex);
        return node != nullptr && fixture.Driver().TapPath(node->Path());
    }
    // The data indexes of the cells in view that show the selection mark.
    std::vector<int> Selected() {
        // Collects each marked cell instead of stopping at the first, so comparing with a
        // one-element vector also proves that an earlier mark was removed.
        std::vector<int> found;
        for (int index : List().ActiveDataIndices())
            if (CellOf(index)->IsSelected()) found.push_back(index);
        return found;
    }
    // Lets the list move the chosen puzzle to the top.
    void Settle() { fixture.Driver().AdvanceSeconds(0.3f); }

    panelstest::InroomPanelFixture fixture;
    // A reference to a component living in the fixture's scene; it must not be used once the
    // panel's node has been destroyed.
    screens::UIInroomSetting1Controller& panel = fixture.Add<screens::UIInroomSetting1Controller>(
        screens::UIInroomSetting1Controller::Make());
    std::vector<Choice> raised;
};

TEST_F(HardListPanelTest, ListsThePuzzlesNumberedFromOneWithTheOpeningOneSelectedAtTheTop) {
    // The arguments are the side and the zero-based puzzle, so index 3 is listed as "Puzzle 4".
    panel.Show(0, 3);
    Settle();
    ASSERT_EQ(List().NumberOfCells(), 10);
    const std::vector<int> visible = List().ActiveDataIndices();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.front(), 3);
    EXPECT_EQ(TextOf(3), "Puzzle 4 · Easy");
    EXPECT_EQ(Selected(), std::vector<int>{3});
    // Compares pointers: the panel's current selection must be the very cell that shows puzzle 3.
    EXPECT_EQ(panel.CurrentSelect(), CellOf(3));
    // The chosen cell starts right below the list's top edge, its spacing in view.
    EXPECT_NEAR(List().GetNode().WorldRect().Max().y - CellOf(3)->GetNode().WorldRect().Max().y,
                screens::UIInroomSetting1Controller::kCellSpacing, 0.5f);

    // Opens the same panel again on another puzzle, so the mark and the scroll position of the
    // first showing must not linger.
    panel.Hide();
    panel.Show(0, 0);
    Settle();
    EXPECT_EQ(TextOf(0), "Puzzle 1 · Easy");
    EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(HardListPanelTest, AListLeftBetweenCellsSettlesWithOnlyWholeCellsInView) {
    panel.Show(0, 0);
    Settle();
    // The first two positions stop partway through a cell; 1e6 lies far beyond the end of the ten
    // puzzles and covers the last rows.
    for (const float left : {150.0f, 190.0f, 1e6f}) {
        SCOPED_TRACE(left);
        List().SetScrollPosition(left);
        fixture.Driver().AdvanceSeconds(1.0f);
        const host::Rect view = List().GetNode().WorldRect();
        const std::vector<int> shown = List().ActiveDataIndices();
        // A row left half in view would add one to this count, so the exact number shows that the
        // list has snapped to whole cells.
        EXPECT_EQ(shown.size(),
                  static_cast<std::size_t>(screens::UIInroomSetting1Controller::kVisibleCells));
        for (int index : shown) {
            const host::Rect cell = CellOf(index)->GetNode().WorldRect();
            // The bottom edge is checked here and the top edge next, each with one cell spacing
            // kept free and half a unit allowed for rounding.
            EXPECT_GE(cell.y, view.y + screens::UIInroomSetting1Controller::kCellSpacing - 0.5f)
                << index;
            EXPECT_LE(cell.Max().y,
                      view.Max().y - screens::UIInroomSetting1Controller::kCellSpacing + 0.5f)
                << index;
        }
    }
}

TEST_F(HardListPanelTest, TappingACellMovesTheMarkAndOkReportsTheChange) {
    // Opens on side 1 and puzzle 2. Tapping cell 4 leaves the side alone, so the report must be
    // the pair 1 and 4.
    panel.Show(1, 2);
    Settle();
    ASSERT_TRUE(TapCell(4));
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(panel.LevelId(), 4);
    ASSERT_TRUE(fixture.Tap(kOk));
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(raised, (std::vector<Choice>{{1, 4}}));

    struct Case {
        const char* name;
        int cell;  // -1: none
        int colorTaps;
        std::vector<Choice> expected;
    };
    // OK reports only when the final pair differs from the one the panel was opened with, here 0
    // and 2. Two side taps go 0, 1, 0 and end where they began, so nothing is raised; one side tap
    // and cell 3 give 1 and 3.
    const Case cases[] = {
        {"nothing changed", -1, 0, {}},
        {"side toggled twice", -1, 2, {}},
        {"the same puzzle again", 2, 0, {}},
        {"only the side", -1, 1, {{1, 2}}},
        {"another puzzle and the side", 3, 1, {{1, 3}}},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.name);
        // The panel and its recorder serve all the cases, so an earlier report would otherwise
        // count for the next one.
        raised.clear();
        // Starts each case from the same pair, whatever the case before it chose.
        panel.Show(0, 2);
        Settle();
        if (edit.cell >= 0) {
            ASSERT_TRUE(TapCell(edit.cell));
        }
        for (int i = 0; i < edit.colorTaps; ++i)
            ASSERT_TRUE(fixture.Tap(kColor));
        ASSERT_TRUE(fixture.Tap(kOk));
        EXPECT_EQ(raised, edit.expected);
    }
}

TEST_F(HardListPanelTest, PuzzlesArrivingWhileOpenAreShownSortedAndKeepTheChoice) {
    panel.Show(0, 3);
    Settle();
    // Moves the choice away from the opening puzzle 3, so a rebuild that fell back to the opening
    // one would be noticed.
    ASSERT_TRUE(TapCell(5));
    // The service hands its packs in another order than their numbers.
    fixture.ArrivePacks({2, 0, 1});
    Settle();
    ASSERT_EQ(panel.ChessHardItems().size(), 30u);
    // An id equal to its position at each of the 30 places means sorted, without gaps or
    // duplicates.
    for (std::size_t i = 0; i < panel.ChessHardItems().size(); ++i)
        ASSERT_EQ(panel.ChessHardItems()[i]->Id(), static_cast<int>(i));
    EXPECT_EQ(panel.LevelId(), 5);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    EXPECT_EQ(TextOf(5), "Puzzle 6 · Easy");

    // Once hidden, the panel no longer follows the configuration.
    panel.Hide();
    // Checks the subscription itself, while the arrival that follows checks the effect: the hidden
    // panel must still hold its 30 puzzles.
    EXPECT_TRUE(fixture.gameManager->ConfigGame().OnUpdateChessHardItemLst.Empty());
    fixture.ArrivePacks({0});
    EXPECT_EQ(panel.ChessHardItems().size(), 30u);
}

// The close button leaves the panel with nothing chosen, whatever was tapped.
TEST_F(HardListPanelTest, CloseLeavesWithoutAChange) {
    panel.Show(0, 2);
    Settle();
    // Changes the puzzle here and the side next, so a close that reported either one would fill
    // the recorder.
    ASSERT_TRUE(TapCell(4));
    ASSERT_TRUE(fixture.Tap(kColor));
    ASSERT_TRUE(fixture.Tap(kClose));
    EXPECT_FALSE(panel.GetNode().ActiveSelf());
    EXPECT_TRUE(raised.empty());
}

TEST_F(HardListPanelTest, ShowingAgainSubscribesOnce) {
    panel.Show(0, 0);
    // No Hide comes between the two calls. A second subscription would make a single rebuild run
    // the panel's handler twice.
    panel.Show(0, 1);
    EXPECT_EQ(fixture.gameManager->ConfigGame().OnUpdateChessHardItemLst.Count(), 1u);
}

TEST_F(HardListPanelTest, SolvedPuzzlesCarryTheirMark) {
    // Stored before the panel is shown, under the zero-based number: key 1 belongs to the row
    // reading "Puzzle 2".
    StoredBool::SetBool(screens::UIInroomView::HardModeKey(1), true);
    StoredBool::SetBool(screens::UIInroomView::HardModeKey(3), true);
    panel.Show(0, 0);
    Settle();
    for (int index : List().ActiveDataIndices()) {
        SCOPED_TRACE(index);
        // Looks at each row in view, so a mark wrongly shown on an unsolved puzzle fails as well
        // as a missing one.
        EXPECT_EQ(CellOf(index)->IsSolvedShown(), index == 1 || index == 3);
    }
}

TEST_F(HardListPanelTest, AnEmptyListShowsNoCellsAndStillConfirms) {
    // With no pack the configuration holds no puzzles, yet the panel is opened on number 4, which
    // then has no row.
    fixture.ArrivePacks({});
    panel.Show(0, 4);
    Settle();
    EXPECT_EQ(List().NumberOfCells(), 0);
    EXPECT_TRUE(List().ActiveDataIndices().empty());
    // Calls the cell handler directly with null; this must neither crash nor change the chosen
    // number.
    panel.PressUIInroomSetting0ItemController(nullptr);
    ASSERT_TRUE(fixture.Tap(kColor));
    ASSERT_TRUE(fixture.Tap(kOk));
    // The side went from 0 to 1 and the number stayed at 4, although no listed puzzle has it.
    EXPECT_EQ(raised, (std::vector<Choice>{{1, 4}}));
}

// Rebuilds while the panel is open replace the puzzles; no cell, shown or put away, may keep
// reading the old ones. Run under AddressSanitizer as well.
TEST_F(HardListPanelTest, CellsNeverReadPuzzlesARebuildReplaced) {
    panel.Show(0, 2);
    Settle();
    // The old records, kept only through what the panel and its cells hold.
    std::vector<std::weak_ptr<const Config::ChessHardItem>> old;
    // Iterates by reference and stores weak pointers, so the test itself keeps no puzzle alive.
    for (const auto& item : panel.ChessHardItems())
        old.push_back(item);
    // One pack, then none, then two: the list is replaced, emptied and filled again while cells
    // from earlier rounds still exist.
    const std::vector<int> packs[] = {{3}, {}, {1, 2}};
    for (const std::vector<int>& arriving : packs) {
        SCOPED_TRACE(arriving.size());
        fixture.ArrivePacks(arriving);
        Settle();
        const auto& items = panel.ChessHardItems();
        ASSERT_EQ(List().NumberOfCells(), static_cast<int>(items.size()));
        for (auto* cell :
             List().Content().GetComponentsInChildren<screens::UIInroomSetting0ItemController>(
                 true)) {
            const Config::ChessHardItem* shown = cell->Item();
            // A cell that holds no puzzle has nothing outdated to read.
            if (shown == nullptr) continue;
            // Compares addresses, not contents, since a rebuilt puzzle may carry the same number
            // as the one it replaced.
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [shown](const auto& item) {
                return item.get() == shown;
            })) << "a cell reads a replaced puzzle";
        }
        // Redraw by scrolling to the end and back, then tap the first cell.
        List().SetNormalizedScrollPosition(1.0f);
        List().SetNormalizedScrollPosition(0.0f);
        const std::vector<int> visible = List().ActiveDataIndices();
        // After the empty round there is no cell to tap.
        if (visible.empty()) continue;
        ASSERT_TRUE(TapCell(visible.front()));
        EXPECT_EQ(panel.LevelId(), items[static_cast<std::size_t>(visible.front())]->Id());
        // A search limited to position 0 tests for a prefix: number 2 must give a text starting
        // with "Puzzle 3 · ". The difficulty after it is left open.
        EXPECT_EQ(TextOf(visible.front())
                      .rfind("Puzzle " + std::to_string(panel.LevelId() + 1) + " · ", 0),
                  0u);
    }
    // An owner still left in the panel or one of its cells would keep the old record from
    // expiring.
    for (const auto& item : old)
        EXPECT_TRUE(item.expired()) << "the replaced puzzles are let go";
}

// A panel destroyed while shown leaves the configuration's event.
TEST_F(HardListPanelTest, ADestroyedPanelNoLongerFollowsRebuilds) {
    panel.Show(0, 0);
    // The frame after this lets the destruction take effect; from then on the panel reference is
    // dead and the test uses just the fixture.
    panel.GetNode().Destroy();
    fixture.Driver().AdvanceFrames(1);
    EXPECT_TRUE(fixture.gameManager->ConfigGame().OnUpdateChessHardItemLst.Empty());
    // Raises the event once more; a handler left behind would run on the destroyed panel.
    fixture.ArrivePacks({1});
}

// Differs from its base only in asking for video, so the other tests run without it.
class HardListPanelPictureTest : public HardListPanelTest {
  protected:
    HardListPanelPictureTest() : HardListPanelTest(true) {}
};

TEST_F(HardListPanelPictureTest, Screenshot) {
    if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();
    // Puzzles 3 and 4 follow the chosen puzzle 2 in the list, so the picture can show the
    // selection and the solved marks together.
    StoredBool::SetBool(screens::UIInroomView::HardModeKey(3), true);
    StoredBool::SetBool(screens::UIInroomView::HardModeKey(4), true);
    panel.Show(0, 2);
    fixture.Driver().AdvanceSeconds(0.1f);
    // Before the jump the list starts near the chosen puzzle; after it, at it.
    Settle();
    // An empty result means that no picture was saved; what the picture shows is not compared with
    // anything.
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("hard_list_panel").empty())
        << fixture.Driver().Messages();
}

}  // namespace
