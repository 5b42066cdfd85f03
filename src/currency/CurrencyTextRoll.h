#pragma once

#include <functional>
#include <string>

#include "host/core/HandlerList.h"

namespace host {
class Text;
}

namespace Quorin::MiniUI {

// The rolling amount texts of the currency display. A roll is a tween whose target is the
// text component, so finishing the text's animations finishes its roll.
class CurrencyTextRoll {
  public:
    using Format = std::function<std::string(long long)>;
    using Callback = std::function<void()>;

    // Brings the text to the end of every running roll, completion actions included.
    static void FinishRolls(host::Text& text);

    // The amount text after a change of the record from `shown` (-1: nothing shown yet) to
    // `amount`: the first amount and an unchanged one are set at once, any other rolls there
    // over `seconds` in plain digits and ends on `final`. `changed` hears every text shown; the
    // roll keeps a reference to it, so it must outlive the roll (the manager's static events).
    // Without a text only the final text is announced.
    static void ShowChange(host::Text* text, long long shown, long long amount, float seconds,
                           const Format& final, const host::HandlerList<std::string>& changed);

    // Rolls the text from `from` to `to` with thousands separators over `seconds` after
    // `delay`, optionally shaking its scale meanwhile; then sets `last` and calls `done`. A text
    // outside a scene gets `last` and `done` runs at once.
    static void RollToLast(host::Text& text, long long from, long long to, float seconds,
                           float delay, bool shake, std::string last, Callback done);
};

}  // namespace Quorin::MiniUI
