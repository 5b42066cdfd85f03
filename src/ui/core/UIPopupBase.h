#pragma once

#include "host/core/Weak.h"
#include "ui/core/UIViewBase.h"
#include "ui/effects/BaseEffect.h"

namespace Quorin::MiniPopup::Core {

// A dialog. When it has a show/hide effect, hiding it through the manager plays the effect's
// hide animation before the object is deactivated; the effect plays its show animation by
// itself whenever the popup becomes active.
class UIPopupBase : public UIViewBase {
  public:
    ::BaseEffect* BaseEffect() const { return baseEffect_.Get(); }
    void SetBaseEffect(::BaseEffect* effect) { baseEffect_ = host::Weak<::BaseEffect>(effect); }

  private:
    host::Weak<::BaseEffect> baseEffect_;
};

}  // namespace Quorin::MiniPopup::Core
