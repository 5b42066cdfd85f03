#pragma once

#include <functional>

#include "host/Node.h"
#include "host/Scene.h"
#include "host/TweenSystem.h"

namespace uicoretest {

// A scene driven by its manual clock in small steps, for watching effects frame by frame.
class EffectStage {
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

    bool IsTweening(const host::Node& node) const {
        const host::TweenSystem* system = host::TweenSystem::Of(node);
        return system && system->IsTweening(node);
    }

    host::Scene scene;
};

}  // namespace uicoretest
