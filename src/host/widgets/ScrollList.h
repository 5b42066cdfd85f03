#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/core/IndexRange.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/PointerTarget.h"
#include "host/widgets/ScrollDirection.h"

namespace host {

class Node;
class ScrollListDataSource;
class Template;

// A scrolling list of cells from a data source (ScrollListDataSource). The list's node is the
// viewport: it gets a RectMask (the backend clips the cells to it, and taps outside it miss
// them) and a "Content" child that moves as the list scrolls. Only the cells in view exist as
// active children of the content; a cell leaving the view is deactivated and kept for reuse,
// and DequeueCell hands such cells out again for the same template.
//
// The scroll position is the distance scrolled from the start (the top, or the left end), from
// 0 to ScrollSize() = content length - viewport length (0 when everything fits); the normalised
// position is its fraction of ScrollSize(). Drags scroll the list with the pointer, clamped at
// the ends. Cells follow each other from the start padding, `spacing` apart; a vertical cell
// spans the content's width and a horizontal one its height.
//
// Out-of-range input is clamped: positions to the ends (not-a-number to the start), data
// indexes to the cells, negative counts and sizes to 0.
class ScrollList : public PointerTarget {
  public:
    ScrollListDataSource* DataSource() const { return dataSource_; }
    // The source must outlive the list or be replaced first.
    void SetDataSource(ScrollListDataSource* source) { dataSource_ = source; }

    ScrollDirection Direction() const { return direction_; }
    void SetDirection(ScrollDirection direction);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    float PaddingStart() const { return paddingStart_; }
    float PaddingEnd() const { return paddingEnd_; }
    void SetPadding(float start, float end);

    // Asks the data source again for the number and sizes of the cells, puts every cell away,
    // scrolls to `normalizedPosition` and builds the cells in view.
    void ReloadData(float normalizedPosition = 0.0f);
    // For CellNode: a cell put away earlier for this template (by its name), active again, or
    // a new one built from it under the content; null when the template builds nothing.
    Node* DequeueCell(const Template& cellTemplate);

    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float normalized);
    // Scrolls at once so that the point `cellOffset` (a fraction of the cell) of cell
    // `dataIndex` is at `scrollerOffset` (a fraction of the viewport) from the start; with
    // `useSpacing` the gap before the cell (the spacing, or the start padding for the first
    // cell) stays in view as well. Nothing happens without cells.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                         bool useSpacing = true);

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The cell's size and its start's distance from the content's start (0 for bad indexes).
    float CellSize(int dataIndex) const;
    float CellStart(int dataIndex) const;
    float ContentLength() const { return contentLength_; }
    float ViewportLength() const;

    // The cells that overlap the viewport at the current position.
    IndexRange VisibleRange() const;
    // The active cell showing `dataIndex`, or null.
    Node* CellAt(int dataIndex) const;
    // The data indexes of the active cells, ascending.
    std::vector<int> ActiveDataIndices() const;
    std::size_t RecycledCellCount() const { return pool_.size(); }
    Node& Content();

    bool IsDragging() const { return dragging_; }
    bool WantsDrag() const override { return true; }
    bool HitTest(Vector2 worldPoint) const override;
    void OnBeginDrag(Vector2 worldPoint) override;
    void OnDrag(Vector2 worldPoint, Vector2 delta) override;
    void OnEndDrag(Vector2 worldPoint) override;

  protected:
    void Awake() override;
    // Follows changes of the viewport's size.
    void Update() override;

  private:
    struct Cell {
        int dataIndex = -1;
        Weak<Node> node;
        std::string key;  // the template name it is reused for
    };

    void QueryCells();
    void ComputeStarts();
    void Relayout();
    void PlaceContent();
    void PlaceCell(Node& node, int dataIndex) const;
    void RefreshVisible();
    void RefreshPass();
    void Obtain(int dataIndex);
    void AdoptCell(Node* node, int dataIndex);
    void PutAway(Cell cell);
    void PutAwayDequeued(const Node* kept);
    void PutAwayAll();
    void DropDeadCells();
    float Clamped(float position) const;

    ScrollListDataSource* dataSource_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    float spacing_ = 0.0f;
    float paddingStart_ = 0.0f;
    float paddingEnd_ = 0.0f;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    float contentLength_ = 0.0f;
    float position_ = 0.0f;
    float shownViewport_ = 0.0f;
    Weak<Node> content_;
    std::vector<Cell> active_;
    std::vector<Cell> pool_;
    std::vector<Cell> dequeued_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    std::optional<float> pendingReload_;
    bool dragging_ = false;
};

}  // namespace host
