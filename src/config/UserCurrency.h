#pragma once

#include <cstdint>

#include "host/core/HandlerList.h"

namespace Common {

// The player's currency counters. Writing a counter stores the value and, only when it
// changed, raises the matching event after the store.
class UserCurrency {
  public:
    using Event = host::HandlerList<>;

    Event OnUpdateXGem;
    Event OnUpdateCoin;
    Event OnUpdateGem;
    Event OnUpdateExp;

    int32_t XGem() const { return xGem_; }
    void SetXGem(int32_t value) { Write(xGem_, value, OnUpdateXGem); }
    int64_t Coin() const { return coin_; }
    void SetCoin(int64_t value) { Write(coin_, value, OnUpdateCoin); }
    int32_t Gem() const { return gem_; }
    void SetGem(int32_t value) { Write(gem_, value, OnUpdateGem); }
    int32_t Exp() const { return exp_; }
    void SetExp(int32_t value) { Write(exp_, value, OnUpdateExp); }

  private:
    template <class T>
    static void Write(T& field, T value, Event& event) {
        const bool changed = field != value;
        field = value;
        if (changed) event.Invoke();
    }

    int32_t xGem_ = 0;
    int64_t coin_ = 0;
    int32_t gem_ = 0;
    int32_t exp_ = 0;
};

}  // namespace Common
