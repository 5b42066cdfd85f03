#pragma once

#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

// Reading the manager's references to screens: a screen counts while its object is neither
// freed nor asked to go.
struct LiveRefs {
    static bool IsLive(const host::Component* component) {
        return component != nullptr && !component->GetNode().IsDestroyRequested();
    }

    // The referenced screens in order; an entry that no longer counts reads as null.
    template <class T>
    static std::vector<T*> Snapshot(const std::vector<host::Weak<T>>& refs) {
        std::vector<T*> result;
        result.reserve(refs.size());
        for (const auto& ref : refs)
            result.push_back(IsLive(ref.Get()) ? ref.Get() : nullptr);
        return result;
    }
};

}  // namespace Quorin::MiniPopup
