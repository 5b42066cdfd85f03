/*
 * Recycles currency icons through one first-in, first-out queue per kind. Take hands out the
 * oldest usable idle icon and falls back to Build, which instantiates the kind's template; Return
 * puts an icon at the back of its queue. Queues hold weak references, so the pool doesn't keep
 * icons alive, and dead entries are dropped when Take reaches them.
 */
#include "currency/CurrencyIconPool.h"

#include <string>
#include <utility>

#include "base/xDebug.h"
#include "host/scene/Node.h"

namespace Quorin::MiniUI {

CurrencyIconPool::CurrencyIconPool(Templates templates) : templates_(std::move(templates)) {}

void CurrencyIconPool::SetTemplate(Common::UserCurrencyType type, host::Template icon) {
    if (!Common::IsValidCurrencyType(type)) {
        xDebug::LogError("CurrencyIconPool: no currency kind " +
                         std::to_string(static_cast<int>(type)));
        return;
    }
    templates_[static_cast<std::size_t>(type)] = std::move(icon);
}

void CurrencyIconPool::Prepare(std::initializer_list<Common::UserCurrencyType> types) {
    // An existing queue is left as it is, so preparing a kind again loses no idle icons.
    for (Common::UserCurrencyType type : types)
        idle_.try_emplace(type);
}

bool CurrencyIconPool::HasQueue(Common::UserCurrencyType type) const {
    return idle_.contains(type);
}

UICurrencyImageEffectItemController* CurrencyIconPool::Take(Common::UserCurrencyType type,
                                                            host::Node& parent) {
    Queue& queue = idle_[type];
    while (!queue.empty()) {
        UICurrencyImageEffectItemController* icon = queue.front().Get();
        queue.pop_front();
        // An icon already marked for destruction still resolves through its weak reference but
        // would vanish in mid-flight, so it is passed over too. A reused icon keeps its parent;
        // the parent argument matters only for a new one.
        if (icon != nullptr && !icon->GetNode().IsDestroyRequested()) return icon;
    }
    return Build(type, parent);
}

// Return an icon once per Take: a second entry would let two flights be given the same icon.
// Hiding it is up to the caller.
void CurrencyIconPool::Return(Common::UserCurrencyType type,
                              UICurrencyImageEffectItemController& icon) {
    idle_[type].emplace_back(&icon);
}

std::size_t CurrencyIconPool::IdleCount(Common::UserCurrencyType type) const {
    // Uses find rather than indexing, so asking about an unknown kind creates no queue.
    const auto it = idle_.find(type);
    if (it == idle_.end()) return 0;
    std::size_t live = 0;
    for (const auto& icon : it->second) {
        if (icon.Get() != nullptr) ++live;
    }
    return live;
}

UICurrencyImageEffectItemController* CurrencyIconPool::Build(Common::UserCurrencyType type,
                                                             host::Node& parent) const {
    const int index = static_cast<int>(type);
    // The kind is checked first, because the index must be in range before templates_ is read.
    if (!Common::IsValidCurrencyType(type) || !templates_[index].IsValid()) {
        xDebug::LogError("CurrencyIconPool: no icon template for currency kind " +
                         std::to_string(index));
        return nullptr;
    }
    host::Node* node = host::Instantiate(templates_[index], parent);
    if (node == nullptr) {
        xDebug::LogError("CurrencyIconPool: icon template " + templates_[index].Name() +
                         " built nothing");
        return nullptr;
    }
    node->SetLocalRotation(0.0f);
    auto* icon = node->GetComponent<UICurrencyImageEffectItemController>();
    // A template without the controller still works: the component is added to the new node.
    if (icon == nullptr) icon = &node->AddComponent<UICurrencyImageEffectItemController>();
    return icon;
}

}  // namespace Quorin::MiniUI
