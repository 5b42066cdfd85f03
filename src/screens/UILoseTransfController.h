#pragma once

#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace screens {

// The defeat banner's motion: while enabled the icon rocks from kFromDegrees to kToDegrees and
// back, each way in kRockSeconds. Disabling stops the loop.
class UILoseTransfController : public host::Component {
  public:
    static constexpr float kFromDegrees = -6.0f;
    static constexpr float kToDegrees = 13.0f;
    static constexpr float kRockSeconds = 0.7f;

    void SetIconImg(host::Node* icon) { iconImg_ = icon; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    host::Node* iconImg_ = nullptr;
};

}  // namespace screens
