#pragma once

#include <string_view>
#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "ui/LiveRefs.h"
#include "ui/ScreenTemplates.h"

namespace Quorin::MiniPopup {

// One kind of screen of the view and popup manager (T is the popup or the view base): the
// templates by id and the instances made from them, in creation order.
template <class T>
class ScreenRegistry {
  public:
    // `kind` names the screens in the messages ("popup", "view").
    explicit ScreenRegistry(std::string_view kind) : templates_(kind) {}

    // Forgets every template and instance (the instances' objects stay where they are).
    void Clear() {
        templates_.Clear();
        instances_.clear();
    }
    void Register(const std::vector<host::Template>& templates) { templates_.Register(templates); }

    // Makes and records an instance from the template of `name` under `parent`; null, with a
    // message, when there is no such template or its clone holds no T (the clone is removed).
    T* Create(std::string_view name, host::Node& parent) {
        host::Node* node = templates_.Clone(name, parent);
        if (node == nullptr) return nullptr;
        auto* screen = node->GetComponent<T>();
        if (screen == nullptr) {
            // A template that builds no screen is as good as none.
            ScreenTemplates::ReportBuiltNothing(name);
            node->Destroy();
            return nullptr;
        }
        instances_.emplace_back(screen);
        return screen;
    }

    // The first live instance named `name`; with `inactiveOnly`, the first hidden one.
    T* Find(std::string_view name, bool inactiveOnly = false) const {
        for (const host::Weak<T>& ref : instances_) {
            T* screen = ref.Get();
            if (!LiveRefs::IsLive(screen) || screen->GetNode().Name() != name) continue;
            if (inactiveOnly && screen->GetNode().ActiveSelf()) continue;
            return screen;
        }
        return nullptr;
    }

    const std::vector<host::Weak<T>>& Instances() const { return instances_; }

  private:
    ScreenTemplates templates_;
    std::vector<host::Weak<T>> instances_;
};

}  // namespace Quorin::MiniPopup
