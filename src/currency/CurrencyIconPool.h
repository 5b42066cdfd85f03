#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <map>

#include "currency/UICurrencyImageEffectItemController.h"
#include "currency/UserCurrencyType.h"
#include "host/core/Weak.h"
#include "host/scene/Template.h"

namespace host {
class Node;
}

namespace Quorin::MiniUI {

// The flying icons of each currency kind: one template per kind and a queue of idle icons
// made from it. An icon freed elsewhere simply drops out of its queue.
class CurrencyIconPool {
  public:
    using Templates = std::array<host::Template, Common::kUserCurrencyTypeCount>;

    explicit CurrencyIconPool(Templates templates = {});

    void SetTemplate(Common::UserCurrencyType type, host::Template icon);
    // Makes sure each kind has a queue, empty when new.
    void Prepare(std::initializer_list<Common::UserCurrencyType> types);
    bool HasQueue(Common::UserCurrencyType type) const;

    // An idle icon of the kind, else a new one built from the kind's template under `parent`
    // with no rotation. Null (with a log message) for a kind without a valid template.
    UICurrencyImageEffectItemController* Take(Common::UserCurrencyType type, host::Node& parent);
    void Return(Common::UserCurrencyType type, UICurrencyImageEffectItemController& icon);
    // Live idle icons of the kind.
    std::size_t IdleCount(Common::UserCurrencyType type) const;

  private:
    using Queue = std::deque<host::Weak<UICurrencyImageEffectItemController>>;

    UICurrencyImageEffectItemController* Build(Common::UserCurrencyType type,
                                               host::Node& parent) const;

    Templates templates_;
    std::map<Common::UserCurrencyType, Queue> idle_;
};

}  // namespace Quorin::MiniUI
