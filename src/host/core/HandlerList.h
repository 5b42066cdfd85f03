#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace host {

// Identifies a handler added to a HandlerList; 0 names none.
using HandlerId = std::uint64_t;

// The handlers of one widget event (a click, a value change), called in the order they were
// added. Handlers may add and remove handlers while they run: a handler removed during a call
// is not called after its removal, one added during a call waits for the next one.
template <class... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;

    // An empty function is not added (the result is 0).
    HandlerId Add(Handler handler) {
        if (!handler) return 0;
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }

    // False when no handler had this id.
    bool Remove(HandlerId id) {
        const auto it = Find(id);
        if (it == handlers_.end()) return false;
        handlers_.erase(it);
        return true;
    }

    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (Find(entry.id) != handlers_.end()) entry.handler(args...);
        }
    }

  private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };

    typename std::vector<Entry>::const_iterator Find(HandlerId id) const {
        return std::find_if(handlers_.begin(), handlers_.end(),
                            [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> handlers_;
    HandlerId nextId_ = 1;
};

}  // namespace host
