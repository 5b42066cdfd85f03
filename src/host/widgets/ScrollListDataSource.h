#pragma once

namespace host {

class Node;
class ScrollList;

// What a ScrollList shows, asked by the list when it reloads and as cells come into view.
class ScrollListDataSource {
  public:
    virtual ~ScrollListDataSource() = default;

    virtual int NumberOfCells(ScrollList& list) = 0;
    // The cell's length along the scrolling direction.
    virtual float CellSize(ScrollList& list, int dataIndex) = 0;
    // The node showing `dataIndex`: normally list.DequeueCell(cellTemplate), set up for that
    // item. `cellIndex` is the place of the cell in the list, equal to `dataIndex`. Null leaves
    // the place empty.
    virtual Node* CellNode(ScrollList& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace host
