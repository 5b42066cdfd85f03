#pragma once

#include "host/core/Weak.h"
#include "host/scene/Component.h"

namespace host {
class Node;
}

namespace Quorin::MiniPopup {

// Fits a rectangle to the screen's safe area (as the manager captured it) by its anchors when
// it joins the scene; offsets are left as they are. Place it after the manager exists: one made
// earlier reads an all-zero area.
class SafeAreaComponent : public host::Component {
  public:
    // Fits `rectTransform`, or this component's own node when none is given.
    explicit SafeAreaComponent(host::Node* rectTransform = nullptr);

    void UpdateSafeArea();

  protected:
    void Awake() override { UpdateSafeArea(); }

  private:
    host::Weak<host::Node> rectTransform_;
    bool hasTarget_ = false;
};

}  // namespace Quorin::MiniPopup
