#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Singleton.h"
#include "config/UserCurrency.h"
#include "currency/CurrencyIconPool.h"
#include "currency/UserCurrencyType.h"
#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"
#include "host/widgets/Text.h"

namespace host {
class Node;
}

namespace Quorin::MiniUI {

// The currency display: keeps the coin and gem texts in step with the player record, flies
// currency icons from one screen point to another, and runs rolling and stepping counters.
class CurrencyEffectManager : public MiniSingleton::Singleton<CurrencyEffectManager> {
  public:
    // Gives the player record's currency, or null while the record is not reachable.
    using CurrencySource = std::function<Common::UserCurrency*()>;
    using Callback = std::function<void()>;

    static constexpr float kRollSeconds = 0.8f;
    // The fly-to callback runs this long before the flight's duration is over.
    static constexpr float kCallbackLead = 0.05f;
    // The longest delay between the first and the last icon of an icons-only flight.
    static constexpr float kMaxIconDelay = 1.0f;

    // `source` defaults to the bootstrap object's player record.
    explicit CurrencyEffectManager(CurrencyIconPool::Templates icons = {},
                                   CurrencySource source = {});

    // The amounts last shown; -1 until one was shown.
    static inline int64_t TempCoin = -1;
    static inline int32_t TempGem = -1;
    static inline int32_t TempExp = -1;

    // Raised with the amount text just displayed.
    static inline host::HandlerList<std::string> OnUpdateGemChange;
    static inline host::HandlerList<std::string> OnUpdateCoinChange;
    static inline host::HandlerList<> OnUpdateExpChange;

    void SetCoinText(host::Text* text) { tempCoinTxt_ = text; }
    void SetGemText(host::Text* text) { tempGemTxt_ = text; }
    host::Text* CoinText() const { return tempCoinTxt_.Get(); }
    host::Text* GemText() const { return tempGemTxt_.Get(); }
    void SetIconTemplate(Common::UserCurrencyType type, host::Template icon);
    const CurrencyIconPool& IconPool() const { return dicCurrencyImageEffect_; }
    // Whether the coin and gem changes of a player record are being followed.
    bool IsSubscribed() const { return subscribed_ != nullptr; }

    // How many icons fly for an amount (0 for none).
    static int IconCount(long long amount);

    // Flies icons of `currencyType` from `startTrans` to `endTrans` over `duration` seconds and
    // calls `onFlyToPos` shortly before they land.
    static void SetCurrencyEffect(host::Node* startTrans, host::Node* endTrans, int amount,
                                  float duration, Common::UserCurrencyType currencyType,
                                  Callback onFlyToPos);
    // The same for an increase from `oldValue` to `newValue`, while `text` shakes and rolls to
    // `newValue` and then shows `lastValue`; `onFlyToPos` runs when the roll is done.
    static void SetCurrencyEffect(host::Text* text, host::Node* startTrans, host::Node* endTrans,
                                  long long oldValue, long long newValue, std::string lastValue,
                                  float duration, Common::UserCurrencyType currencyType,
                                  Callback onFlyToPos);

    // Shows oldValue, oldValue + temp, ... up to newValue, `timer` seconds apart, then
    // `lastValue`. The routine belongs to the text's node (empty handle without a scene).
    static host::RoutineHandle UpdateCurrency(host::Text* text, long long oldValue,
                                              long long newValue, long long temp, float timer,
                                              std::string lastValue);
    // The same counting down to newValue.
    static host::RoutineHandle UpdateCurrencyInvert(host::Text* text, long long oldValue,
                                                    long long newValue, long long temp, float timer,
                                                    std::string lastValue);

    static void OnLogoutSuccess();

  protected:
    void OnInit() override;
    void OnDestroy() override;

  private:
    Common::UserCurrency* CurrentCurrency() const;
    host::Routine SubscribeWhenReady();
    void Subscribe(Common::UserCurrency& currency);
    void Unsubscribe();
    void OnUpdateCoin();
    void OnUpdateGem();

    // Starts `count` icons one after another; gives the last icon's delay.
    float LaunchIcons(host::Vector2 from, host::Vector2 to, int count, float duration,
                      Common::UserCurrencyType type, bool capDelays);
    void LaunchIcon(UICurrencyImageEffectItemController& icon, Common::UserCurrencyType type,
                    host::Vector2 from, host::Vector2 to, float duration, float delay);
    void RunSoon(Callback call);

    CurrencyIconPool dicCurrencyImageEffect_;
    host::Weak<host::Text> tempCoinTxt_;
    host::Weak<host::Text> tempGemTxt_;
    CurrencySource source_;
    Common::UserCurrency* subscribed_ = nullptr;
    host::HandlerId coinHandler_ = 0;
    host::HandlerId gemHandler_ = 0;
};

}  // namespace Quorin::MiniUI
