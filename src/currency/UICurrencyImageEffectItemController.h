#pragma once

#include "host/scene/Component.h"

namespace Quorin::MiniUI {

// One flying currency icon of the fly-to effect; the manager keeps idle ones hidden in a pool.
class UICurrencyImageEffectItemController : public host::Component {
  public:
    void Show();
    void Hide();
};

}  // namespace Quorin::MiniUI
