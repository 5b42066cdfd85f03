#pragma once

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniUI {

// A coin counter: rolls its text to a new coin amount, with the bonus after a "+" (120+5).
class Common_CoinBox : public host::Component {
  public:
    static constexpr float kDefaultTime = 0.5f;

    explicit Common_CoinBox(host::Text* coinText = nullptr, float time = kDefaultTime,
                            float delay = 0.0f)
        : _time(time), _delay(delay), _coinText(coinText) {}

    void SetCoinText(host::Text* text) { _coinText = text; }
    int Coin() const { return _coin; }
    int Bonus() const { return _bonus; }

    // Stores both and, after the delay, rolls from the previous coin amount to `coin`; a roll
    // still running is replaced.
    void UpdateValue(int coin, int bounus);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Show(long long coin) const;

    float _time;
    float _delay;
    host::Weak<host::Text> _coinText;
    int _coin = 0;
    int _bonus = 0;
    host::Tween roll_;
};

}  // namespace Quorin::MiniUI
