#pragma once

#include <string>

#include "host/scene/RoutineHandle.h"

namespace host {
class Text;
}

namespace Quorin::MiniUI {

// Counters that step an amount text by a fixed amount, a fixed time apart, then show a last
// text. They run as routines of the text's node, so they end with it.
class CurrencyStepCounter {
  public:
    // oldValue, oldValue + step, ... while not above newValue, then `lastValue`.
    static host::RoutineHandle CountUp(host::Text* text, long long oldValue, long long newValue,
                                       long long step, float timer, std::string lastValue);
    // oldValue, oldValue - step, ... while above newValue, then `lastValue`.
    static host::RoutineHandle CountDown(host::Text* text, long long oldValue, long long newValue,
                                         long long step, float timer, std::string lastValue);
};

}  // namespace Quorin::MiniUI
