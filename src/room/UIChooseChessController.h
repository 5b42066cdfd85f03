#pragma once

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace room {

// The selection highlight: its picture turns by one degree every frame (per frame, not per
// second), counter-clockwise as seen by the player.
class UIChooseChessController : public host::Component {
  public:
    static constexpr float kDegreesPerFrame = 1.0f;

    host::Node* Img() const { return img_.Get(); }
    void SetImg(host::Node* img) { img_ = host::Weak<host::Node>(img); }

  protected:
    void Update() override;

  private:
    host::Weak<host::Node> img_;
};

}  // namespace room
