#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "currency/UICurrencyImageEffectItemController.h"
#include "host/Node.h"
#include "host/Scene.h"
#include "host/Template.h"
#include "host/Text.h"
#include "host/TweenSystem.h"

namespace currencytest {

// A scene driven by its manual clock in small steps.
class CurrencyStage {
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

    host::Text& AddText(const std::string& name) {
        return scene.Root().CreateChild(name).AddComponent<host::Text>();
    }

    host::Node& AddPoint(const std::string& name, host::Vector2 world) {
        host::Node& node = scene.Root().CreateChild(name);
        node.SetWorldPosition(world);
        return node;
    }

    bool IsRolling(const host::Text& text) const {
        const host::TweenSystem* system = host::TweenSystem::Of(text.GetNode());
        return system && system->IsTweening(static_cast<const host::Component&>(text));
    }

    host::Scene scene;
};

// A flying icon template: one node with the icon controller.
inline host::Template IconTemplate(const std::string& name) {
    return host::Template(name, [] {
        auto node = std::make_unique<host::Node>();
        node->AddComponent<Quorin::MiniUI::UICurrencyImageEffectItemController>();
        return node;
    });
}

// The texts a text showed, one entry per change, with the time it changed.
struct TextChange {
    std::string text;
    float time;
};

}  // namespace currencytest
