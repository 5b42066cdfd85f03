/*
 * Rolls a number through a tween that calls Show for each value. Show also stores the value, so a
 * roll cut off at 40 on its way to 100 leaves 40 as the start of the next.
 */
#include "currency/ValueBox.h"

#include <string_view>

#include "currency/CounterTrack.h"
#include "host/tween/TweenSystem.h"

namespace Quorin::MiniUI {

void ValueBox::Start() {
    // A roll asked for before the first frame is brought to its end rather than lost.
    roll_.Complete();
    host::KillTweens(*this);
    Show(_currentValue);
}

void ValueBox::OnDestroy() {
    // The roll's callback holds a bare `this`, so it must not run once the component is gone.
    host::KillTweens(*this);
}

void ValueBox::UpdateValue(int value) {
    roll_.Kill();
    roll_ = CounterTrack::Start(GetNode(), *this, _currentValue, value, kRollSeconds,
                                [this](long long shown) { Show(shown); });
}

void ValueBox::Show(long long value) {
    _currentValue = static_cast<int>(value);
    if (host::Text* text = _valueText.Get()) text->SetText(Format(value));
}

std::string ValueBox::Format(long long value) const {
    const std::string number = std::to_string(value);
    if (_content.empty()) return number;
    std::string out;
    for (std::size_t i = 0; i < _content.size(); ++i) {
        const std::string_view rest = std::string_view(_content).substr(i);
        // One pass from left to right, so escaped braces are used up in pairs: "{{0}}" comes out
        // as "{0}", without the number.
        if (rest.starts_with("{0}")) {
            out += number;
            i += 2;
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += _content[i];
            ++i;
        } else {
            out += _content[i];
        }
    }
    return out;
}

}  // namespace Quorin::MiniUI
