#pragma once

#include "ui/core/UIItemController.h"

// The item view of a cell of a host::ScrollList. A cell is a plain node that the list hands out
// and recycles, so this is the component to put on the cell template; it keeps the contract of
// UIItemController. A cell scrolled out of view is deactivated, which runs RemoveOldAction.
template <class T>
class UICellViewItemController : public UIItemController<T> {};
