#pragma once

#include <functional>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/tween/TweenSystem.h"

namespace xqtest {

// A scene driven by its manual clock in small steps, for watching animations frame by frame.
class SteppedScene {
  public:
    static constexpr float kStep = 0.01f;

    // Runs frames for about `seconds`; `each` sees the time since this call after every frame.
    void Advance(float seconds, const std::function<void(float)>& each = {}) {
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            scene.Frame(kStep);
            if (each) each(static_cast<float>(i) * kStep);
        }
    }

    // Whether a tween runs on the target (a node or a component).
    template <class Target>
    bool IsTweening(const Target& target) const {
        const host::TweenSystem* system = host::TweenSystem::Of(NodeOf(target));
        return system && system->IsTweening(target);
    }

    host::Scene scene;

  private:
    static const host::Node& NodeOf(const host::Node& node) { return node; }
    static const host::Node& NodeOf(const host::Component& component) {
        return component.GetNode();
    }
};

}  // namespace xqtest
