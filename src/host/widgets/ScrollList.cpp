/*
 * Shows a long list with nodes for just the cells in view, reusing the nodes of cells that left.
 * ReloadData asks the data source for the count and sizes, from which the starts and content
 * length follow. Scrolling moves the content node, then RefreshVisible pools the cells out of
 * range and obtains the missing ones. A reused node passes from pool_ through dequeued_ to active_
 * and back. The data source may call into the list during a refresh; refreshes and reloads asked
 * for then are noted and served later.
 */
#include "host/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/core/UnitInterval.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "host/widgets/RaycastFilter.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/ScrollListDataSource.h"

namespace host {

namespace {

constexpr int kMaxCells = 1'000'000;
constexpr float kMaxLength = 1.0e6f;
// Cells built during a refresh may change the list again; the refresh repeats a few times.
constexpr int kMaxRefreshPasses = 4;

// Not-a-number and the infinities become 0; std::clamp alone would pass the first through and turn
// positive infinity into the cap.
float Length(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, kMaxLength) : 0.0f;
}

float NotNan(float value) {
    return std::isnan(value) ? 0.0f : value;
}

// The first index in [0, count) for which `test` holds (`test` is false, then true).
template <class Test>
int FirstWhere(int count, const Test& test) {
    // Indices below low fail the test and those from high on pass it; the two close in until they
    // meet. The result is count when no index passes.
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (test(mid)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

// Lays `node` out along the list: a vertical item hangs from the top and spans the width, a
// horizontal one starts at the left and spans the height.
void PlaceAlong(Node& node, ScrollDirection direction, float start, float length) {
    RectLayout& layout = node.Layout();
    if (direction == ScrollDirection::Vertical) {
        layout.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        layout.pivot = {0.5f, 1.0f};
        layout.sizeDelta = {0.0f, length};
        layout.anchoredPosition = {0.0f, -start};
    } else {
        layout.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        layout.pivot = {0.0f, 0.5f};
        layout.sizeDelta = {length, 0.0f};
        layout.anchoredPosition = {start, 0.0f};
    }
}

// A node can still be reachable after its destruction was requested, so that counts as gone too.
bool IsGone(Node* node) {
    return !node || node->IsDestroyRequested();
}

}  // namespace

void ScrollList::SetDirection(ScrollDirection direction) {
    direction_ = direction;
    Relayout();
}

void ScrollList::SetSpacing(float spacing) {
    spacing_ = Length(spacing);
    Relayout();
}

void ScrollList::SetPadding(float start, float end) {
    paddingStart_ = Length(start);
    paddingEnd_ = Length(end);
    Relayout();
}

void ScrollList::ReloadData(float normalizedPosition) {
    if (refreshing_) {
        // A reload would empty the lists the running pass works on, so it waits until
        // RefreshVisible is done. A later request replaces an earlier one.
        pendingReload_ = normalizedPosition;
        return;
    }
    // The order matters: the old cells go back to the pool before the indices change meaning, and
    // the sizes must be known before ScrollSize can turn the fraction into a position.
    PutAwayAll();
    QueryCells();
    position_ = Clamped(UnitInterval::Clamp(normalizedPosition) * ScrollSize());
    PlaceContent();
    RefreshVisible();
}

Node* ScrollList::DequeueCell(const Template& cellTemplate) {
    DropDeadCells();
    const auto reusable = std::find_if(pool_.begin(), pool_.end(), [&](const Cell& cell) {
        return cell.key == cellTemplate.Name();
    });
    if (reusable != pool_.end()) {
        // Copied before the erase, which invalidates the iterator.
        Cell cell = *reusable;
        pool_.erase(reusable);
        cell.node->SetActive(true);
        dequeued_.push_back(cell);
        return cell.node.Get();
    }
    Node* built = Instantiate(cellTemplate, Content());
    if (!built) return nullptr;
    built->SetActive(true);
    // The cell waits in dequeued_, with -1 for no index yet, until AdoptCell sees which node the
    // data source returned.
    dequeued_.push_back({-1, built, cellTemplate.Name()});
    return built;
}

void ScrollList::SetScrollPosition(float position) {
    position_ = Clamped(position);
    PlaceContent();
    RefreshVisible();
}

float ScrollList::ScrollSize() const {
    return std::max(contentLength_ - ViewportLength(), 0.0f);
}

float ScrollList::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0.0f ? position_ / size : 0.0f;
}

void ScrollList::SetNormalizedScrollPosition(float normalized) {
    SetScrollPosition(UnitInterval::Clamp(normalized) * ScrollSize());
}

void ScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                 bool useSpacing) {
    if (sizes_.empty()) return;
    const auto i = static_cast<std::size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
    float target =
        starts_[i] + NotNan(cellOffset) * sizes_[i] - NotNan(scrollerOffset) * ViewportLength();
    // Moves back over the gap before the cell; the first cell has the start padding there instead
    // of spacing.
    if (useSpacing) target -= i == 0 ? paddingStart_ : spacing_;
    SetScrollPosition(target);
}

float ScrollList::CellSize(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0.0f;
    return sizes_[static_cast<std::size_t>(dataIndex)];
}

float ScrollList::CellStart(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0.0f;
    return starts_[static_cast<std::size_t>(dataIndex)];
}

float ScrollList::ViewportLength() const {
    const Vector2 size = GetNode().Size();
    return Length(direction_ == ScrollDirection::Vertical ? size.y : size.x);
}

IndexRange ScrollList::VisibleRange() const {
    const int count = NumberOfCells();
    const float viewport = ViewportLength();
    if (count == 0 || viewport <= 0.0f) return {};
    const float begin = position_;
    const float end = position_ + viewport;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // Both searches rely on starts and ends that never decrease, which holds because lengths are
    // not negative. With cells of 100, no gaps, position 150 and viewport 200, cell 1 is the first
    // to end past 150 and cell 4 the first to start at or past 350, so the range is 1 to 3.
    const int first =
        FirstWhere(count, [&](int i) { return starts_[at(i)] + sizes_[at(i)] > begin; });
    const int pastLast = FirstWhere(count, [&](int i) { return starts_[at(i)] >= end; });
    return {first, pastLast - 1};
}

Node* ScrollList::CellAt(int dataIndex) const {
    for (const Cell& cell : active_) {
        if (cell.dataIndex == dataIndex && !IsGone(cell.node.Get())) return cell.node.Get();
    }
    return nullptr;
}

std::vector<int> ScrollList::ActiveDataIndices() const {
    std::vector<int> indices;
    for (const Cell& cell : active_) {
        if (!IsGone(cell.node.Get())) indices.push_back(cell.dataIndex);
    }
    // Cells are stored in the order they were adopted, which after scrolling back is not index
    // order.
    std::sort(indices.begin(), indices.end());
    return indices;
}

Node& ScrollList::Content() {
    if (Node* content = content_.Get()) return *content;
    Node* content = GetNode().Find("Content");
    if (!content) content = &GetNode().CreateChild("Content");
    content_ = content;
    PlaceAlong(*content, direction_, -position_, contentLength_);
    return *content;
}

bool ScrollList::HitTest(Vector2 worldPoint) const {
    return RaycastFilter::Hits(*this, worldPoint);
}

void ScrollList::OnBeginDrag(Vector2 /*worldPoint*/) {
    dragging_ = true;
}

void ScrollList::OnDrag(Vector2 /*worldPoint*/, Vector2 delta) {
    // The drag arrives in world units; under a scale of 0.5, a drag of 10 scrolls by 20.
    const Vector2 local = GetNode().WorldMatrix().Inverse().ApplyToVector(delta);
    const bool vertical = direction_ == ScrollDirection::Vertical;
    // The content follows the pointer: dragging up brings later cells into view and raises the
    // position, while dragging right brings earlier ones and lowers it.
    SetScrollPosition(vertical ? position_ + local.y : position_ - local.x);
}

void ScrollList::OnEndDrag(Vector2 /*worldPoint*/) {
    dragging_ = false;
}

void ScrollList::Awake() {
    if (!GetNode().GetComponent<RectMask>()) GetNode().AddComponent<RectMask>();
    PlaceContent();
}

void ScrollList::Update() {
    // Work is done only when the viewport's length differs from the one last refreshed, as after a
    // resize.
    if (ViewportLength() == shownViewport_) return;
    position_ = Clamped(position_);
    PlaceContent();
    RefreshVisible();
}

void ScrollList::QueryCells() {
    // Without a data source, or with a negative count, the list is empty.
    const int count = dataSource_ ? std::clamp(dataSource_->NumberOfCells(*this), 0, kMaxCells) : 0;
    sizes_.assign(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i)
        sizes_[static_cast<std::size_t>(i)] = Length(dataSource_->CellSize(*this, i));
    ComputeStarts();
}

void ScrollList::ComputeStarts() {
    starts_.resize(sizes_.size());
    // A padding of 10, a spacing of 5 and sizes 40 and 60 give starts 10 and 55 and a length of
    // 115 plus the end padding.
    float at = paddingStart_;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        if (i > 0) at += spacing_;
        starts_[i] = at;
        at += sizes_[i];
    }
    contentLength_ = at + paddingEnd_;
}

void ScrollList::Relayout() {
    ComputeStarts();
    position_ = Clamped(position_);
    PlaceContent();
    // Cells that stay in view must be placed here, because the refresh places just the ones it
    // adopts.
    for (const Cell& cell : active_) {
        if (Node* node = cell.node.Get()) PlaceCell(*node, cell.dataIndex);
    }
    RefreshVisible();
}

void ScrollList::PlaceContent() {
    // The content moves against the scroll: position 150 lifts a vertical content by 150.
    PlaceAlong(Content(), direction_, -position_, contentLength_);
}

void ScrollList::PlaceCell(Node& node, int dataIndex) const {
    PlaceAlong(node, direction_, CellStart(dataIndex), CellSize(dataIndex));
}

void ScrollList::RefreshVisible() {
    if (refreshing_) {
        // A call from inside a pass, say while the data source builds a cell, asks for another
        // pass instead of changing active_ under the running one.
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    for (int pass = 0; pass < kMaxRefreshPasses; ++pass) {
        refreshAgain_ = false;
        RefreshPass();
        if (!refreshAgain_) break;
    }
    refreshing_ = false;
    shownViewport_ = ViewportLength();
    // The request is cleared before the call, so the reload can leave a new one. refreshing_ must
    // be false by now, or the reload would just be postponed again.
    if (pendingReload_) ReloadData(*std::exchange(pendingReload_, std::nullopt));
}

void ScrollList::RefreshPass() {
    DropDeadCells();
    const IndexRange range = VisibleRange();
    std::vector<Cell> leaving;
    const auto out = std::stable_partition(
        active_.begin(), active_.end(), [&](const Cell& c) { return range.Contains(c.dataIndex); });
    leaving.assign(out, active_.end());
    active_.erase(out, active_.end());
    // Leaving cells are pooled before new ones are obtained, so the data source can dequeue them
    // in the same pass.
    for (Cell& cell : leaving)
        PutAway(std::move(cell));
    // Stops once another pass is asked for, since the range may be out of date.
    for (int i = range.first; i <= range.last && !refreshAgain_; ++i) {
        if (!CellAt(i)) Obtain(i);
    }
}

void ScrollList::Obtain(int dataIndex) {
    if (!dataSource_) return;
    AdoptCell(dataSource_->CellNode(*this, dataIndex, dataIndex), dataIndex);
}

// Takes the node the data source gave for `dataIndex` as its cell; cells dequeued but not
// given back go back to the pool.
void ScrollList::AdoptCell(Node* node, int dataIndex) {
    // A node that did not come from DequeueCell is pooled under its own name. For the others the
    // template's name is looked up before dequeued_ is emptied below.
    std::string key = node ? node->Name() : std::string();
    for (const Cell& cell : dequeued_) {
        if (cell.node.Get() == node) key = cell.key;
    }
    PutAwayDequeued(node);
    if (IsGone(node)) return;
    const auto sameNode = [node](const Cell& cell) { return cell.node.Get() == node; };
    // A node already in use for another index does not get a second entry; this index goes without
    // a cell for now.
    if (std::any_of(active_.begin(), active_.end(), sameNode)) return;
    // The data source may return a node it kept itself that still lies in the pool; left there, it
    // could be dequeued while on show.
    pool_.erase(std::remove_if(pool_.begin(), pool_.end(), sameNode), pool_.end());
    Node& content = Content();
    if (node->Parent() != &content && !node->SetParent(content, false)) return;
    node->SetActive(true);
    PlaceCell(*node, dataIndex);
    active_.push_back({dataIndex, node, std::move(key)});
}

void ScrollList::PutAway(Cell cell) {
    Node* node = cell.node.Get();
    if (IsGone(node)) return;
    node->SetActive(false);
    cell.dataIndex = -1;
    pool_.push_back(std::move(cell));
}

void ScrollList::PutAwayDequeued(const Node* kept) {
    // Taking the vector out first leaves the member empty during the loop, so a nested call cannot
    // put the same cell away twice.
    std::vector<Cell> dequeued = std::exchange(dequeued_, {});
    for (Cell& cell : dequeued) {
        if (cell.node.Get() != kept) PutAway(std::move(cell));
    }
}

void ScrollList::PutAwayAll() {
    std::vector<Cell> active = std::exchange(active_, {});
    for (Cell& cell : active)
        PutAway(std::move(cell));
    PutAwayDequeued(nullptr);
}

void ScrollList::DropDeadCells() {
    const auto dead = [](const Cell& cell) { return IsGone(cell.node.Get()); };
    active_.erase(std::remove_if(active_.begin(), active_.end(), dead), active_.end());
    pool_.erase(std::remove_if(pool_.begin(), pool_.end(), dead), pool_.end());
}

float ScrollList::Clamped(float position) const {
    // Not-a-number is tested first because std::clamp would return it. ScrollSize is at least 0,
    // so the bounds stay in order.
    return std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, ScrollSize());
}

}  // namespace host
