#pragma once

#include "host/scene/Component.h"

// A view component showing one item. The item is not owned: views point at records that their
// list or board keeps (a board piece, a language, a puzzle), so that a view always shows the
// record's current state; null means no item. The owner clears the item (or drops the view)
// before freeing the record.
//
// Setting the item runs RemoveOldAction (drop what was attached to the old item), stores the new
// one and runs OnChangeValue (redraw), also when it is the same item again. Deactivating the
// component runs RemoveOldAction and keeps the item.
template <class T>
class UIItemController : public host::Component {
  public:
    T* Item() const { return item; }
    void SetItem(T* value) {
        RemoveOldAction();
        item = value;
        OnChangeValue();
    }

  protected:
    virtual void RemoveOldAction() {}
    virtual void OnChangeValue() {}
    void OnDisable() override { RemoveOldAction(); }

    T* item = nullptr;
};
