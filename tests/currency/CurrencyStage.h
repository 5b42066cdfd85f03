#pragma once

#include <memory>
#include <string>
#include <vector>

#include "currency/UICurrencyImageEffectItemController.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/widgets/Text.h"
#include "tests/support/SteppedScene.h"

namespace currencytest {

// A stepped scene with the texts and points the currency effects work on.
class CurrencyStage : public xqtest::SteppedScene {
  public:
    host::Text& AddText(const std::string& name) {
        return scene.Root().CreateChild(name).AddComponent<host::Text>();
    }

    host::Node& AddPoint(const std::string& name, host::Vector2 world) {
        host::Node& node = scene.Root().CreateChild(name);
        node.SetWorldPosition(world);
        return node;
    }

    bool IsRolling(const host::Text& text) const {
        return IsTweening(static_cast<const host::Component&>(text));
    }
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
