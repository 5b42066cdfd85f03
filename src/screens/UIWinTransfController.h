#pragma once

#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace screens {

// The victory banner's motion: while enabled the light turns a full circle clockwise every
// kTurnSeconds at constant speed, and the icon squashes to kSquashScale high and back, each
// way in kSquashSeconds. Disabling stops both loops.
class UIWinTransfController : public host::Component {
  public:
    static constexpr float kTurnSeconds = 7.0f;
    static constexpr float kSquashSeconds = 0.6f;
    static constexpr float kSquashScale = 0.85f;

    void SetLightImg(host::Node* light) { lightImg_ = light; }
    void SetIconImg(host::Node* icon) { iconImg_ = icon; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    host::Node* lightImg_ = nullptr;
    host::Node* iconImg_ = nullptr;
};

}  // namespace screens
