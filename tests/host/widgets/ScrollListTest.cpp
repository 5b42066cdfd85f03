/*
 * Drives a ScrollList through a data source that records which cells it is asked for, and checks
 * layout, scrolling, node reuse and input. The list asks the source for a count and sizes, works
 * out the range in view and requests nodes for that range; nodes that leave it go to a pool from
 * which DequeueCell serves later requests. Stage attaches the source and loads once, so tests
 * start with cells 0 to 2 built. After a test changes the source's data it must call ReloadData
 * for the list to take it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/ScrollList.h"
#include "host/widgets/ScrollListDataSource.h"
#include "tests/support/WidgetTestSupport.h"

using host::IndexRange;
using host::Node;
using host::Scene;
using host::ScrollDirection;
using host::ScrollList;
using host::Template;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using Indices = std::vector<int>;
using Entries = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre = hosttest::kScreenCentre;
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A cell remembers the data index it shows; its button logs taps.
class CellView : public host::Component {
  public:
    int dataIndex = -1;
};

// Cells from a template, with the sizes given; records the indexes asked for.
class Source : public host::ScrollListDataSource {
  public:
    explicit Source(Log& log) : log_(log) {}

    // The override lets a test report a count that does not match the sizes, such as -4.
    int NumberOfCells(ScrollList&) override { return count ? *count : Count(); }
    // The checked access throws for an index outside the sizes, so a list that asks too far fails
    // the test instead of reading stray memory.
    float CellSize(ScrollList&, int dataIndex) override {
        return sizes.at(static_cast<std::size_t>(dataIndex));
    }
    // Notes the request before anything else, so it is recorded even when onCell takes over and
    // returns no node. Otherwise the node may be a reused one that still holds its former index,
    // which is why dataIndex is written on each such call.
    Node* CellNode(ScrollList& list, int dataIndex, int cellIndex) override {
        asked.push_back(dataIndex);
        EXPECT_EQ(cellIndex, dataIndex);
        if (onCell) return onCell(list, dataIndex);
        Node* node = list.DequeueCell(cell);
        node->GetComponent<CellView>()->dataIndex = dataIndex;
        return node;
    }

    int Count() const { return static_cast<int>(sizes.size()); }

    std::vector<float> sizes = std::vector<float>(10, 100.0f);
    std::optional<int> count;  // overrides the number of sizes
    Indices asked;
    // When set, replaces the default way of supplying a node; it may return null, a foreign node
    // or reload the list.
    std::function<Node*(ScrollList&, int)> onCell;
    // The factory captures this Source, so the object must stay where it is while the template can
    // be used.
    Template cell{
        "Cell", [this] {
            auto node = std::make_unique<Node>();
            node->AddComponent<CellView>();
            // The handler reads dataIndex when the tap arrives, not when the node is built, so a
            // reused cell logs the index it shows now. The raw pointer stays good when the
            // unique_ptr is returned, since the node itself does not move.
            node->AddComponent<host::Button>().Clicked().Add([this, view = node.get()] {
                log_.Add("tap " + std::to_string(view->GetComponent<CellView>()->dataIndex));
            });
            return node;
        }};

  private:
    Log& log_;
};

// A 400 x 300 list at the centre of the screen (top edge at y 790) of ten 100-high cells.
struct Stage {
    // The load comes last because it calls back into the source, which has to be attached by then.
    Stage()
        : node(AddBox(scene.Root(), "List", {400, 300})), list(node.AddComponent<ScrollList>()) {
        list.SetDataSource(&source);
        list.ReloadData();
    }

    // World rectangle of the cell showing `dataIndex`.
    host::Rect CellRect(int dataIndex) const { return list.CellAt(dataIndex)->WorldRect(); }
    // Pushes a press, two moves and a release, then runs a single frame. The halfway move makes
    // the gesture arrive in two steps, as a real drag would, instead of one jump.
    void Drag(Vector2 from, Vector2 by) {
        host::Input& input = scene.GetInput();
        input.PushPointerDown(from);
        input.PushPointerMove(from + by * 0.5f);
        input.PushPointerMove(from + by);
        input.PushPointerUp(from + by);
        scene.Frame(0.1f);
    }

    // Members are destroyed in reverse order, so the scene with its list goes before the source it
    // points to, and the source before the log it writes to.
    Log log;
    Source source{log};
    Scene scene;
    Node& node;
    ScrollList& list;
};

}  // namespace

// Ten cells of 100 make 1000, less the 300 of the viewport leaves 700 to scroll. Ranges include
// both ends, so {0, 2} is three cells.
TEST(ScrollList, ShowsOnlyTheCellsInViewLaidOutFromTheTop) {
    Stage s;
    EXPECT_NE(s.node.GetComponent<host::RectMask>(), nullptr);
    EXPECT_EQ(s.list.NumberOfCells(), 10);
    EXPECT_FLOAT_EQ(s.list.ContentLength(), 1000);
    EXPECT_FLOAT_EQ(s.list.ScrollSize(), 700);
    EXPECT_EQ(s.list.VisibleRange(), (IndexRange{0, 2}));
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{0, 1, 2}));
    // The source was not asked for cells 3 to 9, which lie below the viewport.
    EXPECT_EQ(s.source.asked, (Indices{0, 1, 2}));
    EXPECT_EQ(s.list.Content().ChildCount(), 3u);
    EXPECT_EQ(s.CellRect(0), (host::Rect{160, 690, 400, 100}));
    EXPECT_EQ(s.CellRect(2), (host::Rect{160, 490, 400, 100}));
    // Cell 1 starts at 100, so at position 150 its top is 50 above the list's top edge: 790 + 50 =
    // 840, and its lower side is at 740. Cell 0 ends at 100 and has no node any more.
    s.list.SetScrollPosition(150);
    EXPECT_EQ(s.CellRect(1), (host::Rect{160, 740, 400, 100}));
    EXPECT_EQ(s.list.CellAt(0), nullptr);
    EXPECT_EQ(s.list.CellAt(-1), nullptr);
}

// A cell that merely touches an edge is out of range: at 100 the view covers 100 to 400, so cell
// 0, ending at 100, and cell 4, starting at 400, are left out. At 50 the view cuts through cells 0
// and 3 and both count. NaN goes to the start.
TEST(ScrollList, VisibleRangeFollowsTheClampedScrollPosition) {
    struct Case {
        float asked;
        float position;
        IndexRange range;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 2}},     {50, 50, {0, 3}},    {100, 100, {1, 3}}, {699, 699, {6, 9}},
        {700, 700, {7, 9}}, {5000, 700, {7, 9}}, {-10, 0, {0, 2}},   {kNan, 0, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Stage s;
        s.list.SetScrollPosition(c.asked);
        EXPECT_FLOAT_EQ(s.list.ScrollPosition(), c.position);
        EXPECT_EQ(s.list.VisibleRange(), c.range);
        Indices expected;
        for (int i = c.range.first; i <= c.range.last; ++i)
            expected.push_back(i);
        EXPECT_EQ(s.list.ActiveDataIndices(), expected);
    }
}

// Walks the whole scroll length in steps of 10 and collects the distinct nodes met. At multiples
// of 100 three cells are in view, elsewhere four, so four nodes are enough for all ten cells.
TEST(ScrollList, CellsLeavingTheViewAreDeactivatedAndReused) {
    Stage s;
    std::set<Node*> seen;
    for (float position = 0; position <= 700; position += 10) {
        s.list.SetScrollPosition(position);
        for (int i : s.list.ActiveDataIndices()) {
            Node* cell = s.list.CellAt(i);
            seen.insert(cell);
            EXPECT_TRUE(cell->ActiveSelf());
            EXPECT_EQ(cell->GetComponent<CellView>()->dataIndex, i);
        }
    }
    EXPECT_LE(seen.size(), 4u);  // never more nodes than cells in view at once
    EXPECT_EQ(s.list.Content().ChildCount(), seen.size());
    // The walk ends at 700 with cells 7 to 9 showing; the other nodes wait in the pool but remain
    // children of the content.
    EXPECT_EQ(s.list.RecycledCellCount(), seen.size() - 3);
    for (std::size_t i = 0; i < s.list.Content().ChildCount(); ++i) {
        Node& cell = s.list.Content().Child(i);
        // A pooled node keeps its last index, which another node may be showing now. Comparing the
        // node itself, not just the index, tells the two apart.
        const bool active = s.list.CellAt(cell.GetComponent<CellView>()->dataIndex) == &cell;
        EXPECT_EQ(cell.ActiveSelf(), active);
    }
}

// The argument is a share of the 700 scrollable units, so 0.5 gives 350. Values beyond 0..1,
// infinity included, are clamped and NaN counts as 0.
TEST(ScrollList, ReloadDataKeepsANormalisedPosition) {
    struct Case {
        float normalized;
        float position;
    };
    const std::vector<Case> cases = {{0, 0},  {0.5f, 350}, {1, 700},   {2, 700},
                                     {-1, 0}, {kNan, 0},   {kInf, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        Stage s;
        s.list.ReloadData(c.normalized);
        EXPECT_FLOAT_EQ(s.list.ScrollPosition(), c.position);
        EXPECT_FLOAT_EQ(s.list.NormalizedScrollPosition(), c.position / 700);
    }
}

TEST(ScrollList, ReloadDataAsksTheSourceAgain) {
    Stage s;
    s.source.sizes = {50, 50};
    // Drops the requests of the load done by Stage, so that the later check sees this reload
    // alone.
    s.source.asked.clear();
    s.list.ReloadData(0.3f);
    EXPECT_EQ(s.list.NumberOfCells(), 2);
    EXPECT_FLOAT_EQ(s.list.ScrollSize(), 0);  // everything fits
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 0);
    EXPECT_EQ(s.source.asked, (Indices{0, 1}));
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{0, 1}));
    // Three nodes came back from the first load and two were taken again, which leaves one.
    EXPECT_EQ(s.list.RecycledCellCount(), 1u);

    // An empty list, positioned the way the hard-puzzle panel does: no cells, no failure.
    s.source.sizes.clear();
    // Zero divided by zero is NaN, which must end at position 0 here too.
    s.list.ReloadData(0.0f / 0.0f);
    s.list.JumpToDataIndex(3);
    EXPECT_TRUE(s.list.ActiveDataIndices().empty());
    EXPECT_TRUE(s.list.VisibleRange().Empty());
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 0);
    // With nothing to scroll the share must read as 0, not as the NaN of a division by a zero
    // scroll size.
    EXPECT_FLOAT_EQ(s.list.NormalizedScrollPosition(), 0);
}

// A negative, NaN or infinite size is taken as 0, so one bad cell cannot spoil the positions after
// it: cell 3 still starts at 0 and the content is 100 long. Cells without length are not built,
// and the size of an index past the end is 0.
TEST(ScrollList, BadCountsAndSizesCountAsZero) {
    Stage s;
    s.source.count = -4;
    s.list.ReloadData();
    EXPECT_EQ(s.list.NumberOfCells(), 0);
    // Without the override the count follows the sizes again, here 4.
    s.source.count.reset();
    s.source.sizes = {-50, kNan, kInf, 100};
    s.list.ReloadData();
    EXPECT_EQ(s.list.NumberOfCells(), 4);
    EXPECT_FLOAT_EQ(s.list.CellSize(0), 0);
    EXPECT_FLOAT_EQ(s.list.CellSize(1), 0);
    EXPECT_FLOAT_EQ(s.list.CellSize(2), 0);
    EXPECT_FLOAT_EQ(s.list.CellStart(3), 0);
    EXPECT_FLOAT_EQ(s.list.CellSize(99), 0);
    EXPECT_FLOAT_EQ(s.list.ContentLength(), 100);
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{3}));
}

// The content is 10 x 100 + 9 x 10 + 2 x 5 = 1100, so positions end at 800. With useSpacing the
// gap before the cell is kept in view: 225 - 10 = 215 for cell 2, and 5 - 10 clamps to 0 for cell
// 0. The offsets are shares of viewport and cell: 225 - 0.5 x 300 + 0.5 x 100 = 125. NaN offsets
// count as 0.
TEST(ScrollList, JumpToDataIndexPutsTheCellAtTheStart) {
    struct Case {
        int index;
        float scrollerOffset;
        float cellOffset;
        bool useSpacing;
        float position;
    };
    // Cells 100 high, 10 apart, with 5 of padding at each end: cell i starts at 5 + 110 i.
    const std::vector<Case> cases = {
        {0, 0, 0, true, 0},    {0, 0, 0, false, 5},         {2, 0, 0, true, 215},
        {2, 0, 0, false, 225}, {2, 0.5f, 0.5f, false, 125}, {-3, 0, 0, true, 0},
        {9, 0, 0, false, 800}, {50, 0, 0, false, 800},      {2, kNan, kNan, false, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Stage s;
        s.list.SetSpacing(10);
        s.list.SetPadding(5, 5);
        EXPECT_FLOAT_EQ(s.list.ContentLength(), 1100);
        s.list.JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing);
        EXPECT_FLOAT_EQ(s.list.ScrollPosition(), c.position);
    }
    Stage s;
    s.list.JumpToDataIndex(4);
    EXPECT_EQ(s.list.VisibleRange(), (IndexRange{4, 6}));
    EXPECT_FLOAT_EQ(s.CellRect(4).Max().y, 790);
}

// The press lands on a cell's button, so without the cancelling a drag would also log a tap.
TEST(ScrollList, DragsScrollWithThePointerAndCancelTheTapOnACell) {
    Stage s;
    s.Drag(kCentre, {0, 60});  // pulling up shows later cells
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 60);
    EXPECT_TRUE(s.log.Take().empty());
    EXPECT_FALSE(s.list.IsDragging());
    s.Drag(kCentre, {0, -100});
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 0);  // clamped at the start
    // Six drags of 140 add up to 840, more than the 700 available.
    s.Drag(kCentre, {0, 140});
    s.Drag(kCentre, {0, 140});
    s.Drag(kCentre, {0, 140});
    s.Drag(kCentre, {0, 140});
    s.Drag(kCentre, {0, 140});
    s.Drag(kCentre, {0, 140});
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 700);  // clamped at the end

    // Back at the start, the screen centre lies 150 below the top edge, inside cell 1; at 700 it
    // would hit another cell.
    s.list.SetScrollPosition(0);
    // The middle of cell 1.
    EXPECT_EQ(hosttest::TapAndTake(s.scene, s.log, kCentre), (Entries{"tap 1"}));
}

// The pointer moves in screen units: 60 of them cover 30 units of a list drawn at double scale.
TEST(ScrollList, DragsFollowTheListsScale) {
    Stage s;
    s.node.SetLocalScale({2, 2});
    s.Drag(kCentre, {0, 60});
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 30);
}

// At position 50 cell 3 spans y 440 to 540. The point at 470 is on the cell but below the
// viewport's edge at 490, so nothing is hit; 510 is on the visible part.
TEST(ScrollList, TapsOnCellPartsOutsideTheViewportMiss) {
    Stage s;
    s.list.SetScrollPosition(50);  // cell 3 hangs 50 below the bottom edge (y 490)
    // Stops here if the cell is absent, since the last comparison would otherwise accept null
    // against null.
    ASSERT_NE(s.list.CellAt(3), nullptr);
    EXPECT_EQ(s.scene.HitTest({360, 470}), nullptr);
    EXPECT_EQ(s.scene.HitTest({360, 510}), s.list.CellAt(3));
}

// The main axis is now the width of 400, so four cells fit and take the list's full height of 300.
// Scrolling by 60 moves cell 1 from x 260 to 200 and brings the first part of cell 4 into view.
TEST(ScrollList, HorizontalListsRunLeftToRight) {
    Stage s;
    s.list.SetDirection(ScrollDirection::Horizontal);
    s.list.ReloadData();
    EXPECT_FLOAT_EQ(s.list.ViewportLength(), 400);
    EXPECT_EQ(s.list.VisibleRange(), (IndexRange{0, 3}));
    EXPECT_EQ(s.CellRect(1), (host::Rect{260, 490, 100, 300}));
    s.Drag(kCentre, {-60, 0});  // pulling left shows later cells
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 60);
    EXPECT_EQ(s.CellRect(1), (host::Rect{200, 490, 100, 300}));
    EXPECT_EQ(s.list.VisibleRange(), (IndexRange{0, 4}));
}

// A viewport of 500 leaves 1000 - 500 = 500 to scroll, so the old position 700 is pulled back and
// five cells fit.
TEST(ScrollList, FollowsChangesOfTheViewportSize) {
    Stage s;
    s.list.SetScrollPosition(700);
    s.node.SetSize({400, 500});
    s.scene.Frame(0.1f);
    EXPECT_FLOAT_EQ(s.list.ScrollPosition(), 500);
    EXPECT_EQ(s.list.VisibleRange(), (IndexRange{5, 9}));
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{5, 6, 7, 8, 9}));
}

// Asks for three cells and gets null for cell 0, a node from elsewhere in the scene for cell 1 and
// null again for cell 2. The foreign node is moved under the content and stretched from 10 to the
// cell's 100.
TEST(ScrollList, CopesWithSourcesThatBuildNoCellOrTheirOwn) {
    Stage s;
    Node& own = AddBox(s.scene.Root(), "Own", {10, 10});
    s.source.onCell = [&](ScrollList& list, int dataIndex) -> Node* {
        if (dataIndex == 0) return nullptr;
        if (dataIndex == 1) return &own;
        list.DequeueCell(s.source.cell);  // dequeued but not given back
        return nullptr;
    };
    s.list.ReloadData();
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{1}));
    EXPECT_EQ(own.Parent(), &s.list.Content());
    EXPECT_FLOAT_EQ(s.CellRect(1).height, 100);
    // The three cells of the first load wait in the pool, the one dequeued for cell 2 too.
    EXPECT_EQ(s.list.RecycledCellCount(), 3u);
    // The list's own node cannot become a child of its content, as the tree would then contain a
    // loop, so no cell results.
    s.source.onCell = [&](ScrollList&, int) -> Node* { return &s.node; };  // itself
    s.list.ReloadData();
    EXPECT_TRUE(s.list.ActiveDataIndices().empty());
}

// The outer reload stands at the end of ten cells when the callback shrinks the data to two and
// reloads. Once the inner reload is done the outer one must not go on with its old range, or cells
// that no longer exist would appear.
TEST(ScrollList, SourcesMayReloadWhileCellsAreBuilt) {
    Stage s;
    bool reloaded = false;
    s.source.onCell = [&](ScrollList& list, int dataIndex) -> Node* {
        if (!reloaded) {
            // Set before the inner reload, which calls this function again and would otherwise
            // recurse without end.
            reloaded = true;
            s.source.sizes = {100, 100};
            list.ReloadData();
        }
        Node* node = list.DequeueCell(s.source.cell);
        node->GetComponent<CellView>()->dataIndex = dataIndex;
        return node;
    };
    s.list.ReloadData(1.0f);
    EXPECT_EQ(s.list.NumberOfCells(), 2);
    EXPECT_EQ(s.list.ActiveDataIndices(), (Indices{0, 1}));
}
