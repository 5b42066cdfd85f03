/*
 * Each update stores the new amounts, kills the running roll and starts a CounterTrack, whose
 * values come back through Show to the text.
 */
#include "currency/Common_CoinBox.h"

#include <string>

#include "currency/CounterTrack.h"
#include "host/tween/TweenSystem.h"

namespace Quorin::MiniUI {

void Common_CoinBox::Start() {
    if (host::Text* text = _coinText.Get()) text->SetText("0");
}

void Common_CoinBox::UpdateValue(int coin, int bounus) {
    // A roll starts from the last target, not the number on screen: 100 to 200 interrupted by 300
    // continues from 200.
    const int previous = _coin;
    _coin = coin;
    _bonus = bounus;
    roll_.Kill();
    roll_ = CounterTrack::Start(GetNode(), *this, previous, coin, _time,
                                [this](long long value) { Show(value); });
    roll_.SetDelay(_delay);
}

void Common_CoinBox::OnDestroy() {
    host::KillTweens(*this);
}

void Common_CoinBox::Show(long long coin) const {
    host::Text* text = _coinText.Get();
    if (text == nullptr) return;
    std::string shown = std::to_string(coin);
    if (_bonus > 0) shown.append("+").append(std::to_string(_bonus));
    text->SetText(std::move(shown));
}

}  // namespace Quorin::MiniUI
