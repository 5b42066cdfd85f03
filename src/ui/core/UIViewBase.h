#pragma once

#include "host/scene/Component.h"
#include "ui/core/ViewArgument.h"

namespace Quorin::MiniPopup::Core {

// Base of every view and popup. The scene calls OnCustomAwake when the object is created,
// OnCustomStart before its first frame and OnCustomHide when it is destroyed; the manager calls
// OnCustomShow on every show, OnCustomHide on every hide and OnCustomForceClose when the back
// key is pressed while this object is on top. All are empty here, so a screen that does not
// override OnCustomForceClose ignores the back key.
class UIViewBase : public host::Component {
  public:
    virtual void OnCustomShow(const InstantiateData& instantiateData) { (void)instantiateData; }
    virtual void OnCustomHide() {}
    virtual void OnCustomForceClose() {}

  protected:
    virtual void OnCustomAwake() {}
    virtual void OnCustomStart() {}

    void Awake() override { OnCustomAwake(); }
    void Start() override { OnCustomStart(); }
    void OnDestroy() override { OnCustomHide(); }
};

}  // namespace Quorin::MiniPopup::Core
