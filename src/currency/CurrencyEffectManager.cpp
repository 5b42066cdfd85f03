/*
 * Follows the player record's coin and gem events and passes the old and new amounts to
 * CurrencyTextRoll, while separate static calls launch icon flights and counters. A routine
 * started in OnInit waits until the currency source yields a record, then subscribes to it. The
 * last amounts are static, so they are shared beyond any one manager and serve as the old value of
 * the next change. Flying icons are taken from the pool, moved by a jump tween and returned when
 * that tween is killed.
 */
#include "currency/CurrencyEffectManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/xDebug.h"
#include "currency/CurrencyStepCounter.h"
#include "currency/CurrencyTextRoll.h"
#include "currency/GameManagerCurrency.h"
#include "currency/Utility.h"
#include "helper/CustomRandom.h"
#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"

namespace Quorin::MiniUI {

namespace {

using Common::UserCurrencyType;

// Spread of the icons around the start point, and the largest arc height, in world units.
constexpr float kOffsetX = 1.0f;
constexpr float kOffsetY = 0.5f;
constexpr float kMaxArc = 2.0f;
constexpr float kMinIconGap = 0.05f;
constexpr float kMaxIconGap = 0.1f;
// The jump's curve parameter (the default curve itself ignores it).
constexpr float kJumpOvershoot = 5.0f;

// The difference for an increase, held at the largest long long when it doesn't fit. The caller
// has already checked that to is greater than from, so an overflow can only be upward; from -1 to
// the maximum, for instance, gives the maximum.
long long SaturatedIncrease(long long from, long long to) {
    long long difference = 0;
    if (__builtin_sub_overflow(to, from, &difference)) return std::numeric_limits<long long>::max();
    return difference;
}

}  // namespace

// An empty source is replaced by GameManagerCurrency, so a caller passes one only to read a
// different record.
CurrencyEffectManager::CurrencyEffectManager(CurrencyIconPool::Templates icons,
                                             CurrencySource source)
    : dicCurrencyImageEffect_(std::move(icons)),
      source_(source ? std::move(source) : GameManagerCurrency) {}

void CurrencyEffectManager::SetIconTemplate(UserCurrencyType type, host::Template icon) {
    dicCurrencyImageEffect_.SetTemplate(type, std::move(icon));
}

// Small amounts fly one icon per unit up to 5; from 6 the count follows bands, so it isn't
// monotonic: 5 gives five icons, 6 gives four. Upper bounds of the bands are exclusive: 599 gives
// four, 600 gives five, and 10,000 or more gives twelve.
int CurrencyEffectManager::IconCount(long long amount) {
    if (amount <= 0) return 0;
    if (amount <= 5) return static_cast<int>(amount);
    if (amount < 600) return 4;
    if (amount < 2'000) return 5;
    if (amount < 5'000) return 6;
    if (amount < 10'000) return 8;
    return 12;
}

// These values are static and outlive the manager, so without the reset the previous account's
// amounts would be handed to the next ShowChange as the old value.
void CurrencyEffectManager::OnLogoutSuccess() {
    TempCoin = -1;
    TempGem = -1;
    TempExp = -1;
}

// --- Player record ------------------------------------------------------------------------

void CurrencyEffectManager::OnInit() {
    Singleton::OnInit();
    dicCurrencyImageEffect_.Prepare({UserCurrencyType::xGem, UserCurrencyType::Coin,
                                     UserCurrencyType::Gem, UserCurrencyType::Exp,
                                     UserCurrencyType::MMR});
    // The record may not be reachable yet at this point, so subscribing is left to a routine that
    // polls for it.
    StartRoutine(SubscribeWhenReady());
}

void CurrencyEffectManager::OnDestroy() {
    // The handlers are removed only if the source still yields the record subscribed to. Otherwise
    // that record may already be gone, and the raw pointer must not be followed.
    if (subscribed_ != nullptr && CurrentCurrency() == subscribed_) Unsubscribe();
    subscribed_ = nullptr;
}

Common::UserCurrency* CurrencyEffectManager::CurrentCurrency() const {
    return source_ ? source_() : nullptr;
}

host::Routine CurrencyEffectManager::SubscribeWhenReady() {
    co_await host::WaitUntil([this] { return CurrentCurrency() != nullptr; });
    // The source is asked again after the wait, and its answer is checked again before being
    // dereferenced.
    if (Common::UserCurrency* currency = CurrentCurrency()) Subscribe(*currency);
}

void CurrencyEffectManager::Subscribe(Common::UserCurrency& currency) {
    // Drops the handlers of an earlier record first; their ids are about to be overwritten and
    // could not be removed afterwards.
    Unsubscribe();
    subscribed_ = &currency;
    coinHandler_ = currency.OnUpdateCoin.Add([this] { OnUpdateCoin(); });
    gemHandler_ = currency.OnUpdateGem.Add([this] { OnUpdateGem(); });
}

// Does nothing without a subscription. It leaves subscribed_ set, and both callers assign it right
// afterwards.
void CurrencyEffectManager::Unsubscribe() {
    if (subscribed_ == nullptr) return;
    subscribed_->OnUpdateCoin.Remove(coinHandler_);
    subscribed_->OnUpdateGem.Remove(gemHandler_);
    coinHandler_ = gemHandler_ = 0;
}

// The event carries no amount, so the handler reads it from the record, which has stored the new
// value before raising the event.
void CurrencyEffectManager::OnUpdateCoin() {
    const Common::UserCurrency* currency = CurrentCurrency();
    if (currency == nullptr) return;
    const int64_t coin = currency->Coin();
    CurrencyTextRoll::ShowChange(tempCoinTxt_.Get(), TempCoin, coin, kRollSeconds,
                                 Utility::CurrencyToString, OnUpdateCoinChange);
    // Updated last, because the call above needs the former amount as its starting value.
    TempCoin = coin;
}

// Works as the coin handler does, but formats with FormatThousands and reports through the gem
// event.
void CurrencyEffectManager::OnUpdateGem() {
    const Common::UserCurrency* currency = CurrentCurrency();
    if (currency == nullptr) return;
    const int32_t gem = currency->Gem();
    CurrencyTextRoll::ShowChange(tempGemTxt_.Get(), TempGem, gem, kRollSeconds,
                                 Utility::FormatThousands, OnUpdateGemChange);
    TempGem = gem;
}

// --- Fly-to effects -----------------------------------------------------------------------

void CurrencyEffectManager::SetCurrencyEffect(host::Node* startTrans, host::Node* endTrans,
                                              int amount, float duration,
                                              UserCurrencyType currencyType, Callback onFlyToPos) {
    // The callback is run or scheduled on each path, so a caller can hang game progress on it.
    // With no manager or nothing to fly it runs before this call returns; with a missing endpoint
    // it goes through a zero delay.
    CurrencyEffectManager* manager = Instance();
    if (manager == nullptr || amount <= 0) {
        if (onFlyToPos) onFlyToPos();
        return;
    }
    if (startTrans == nullptr || endTrans == nullptr) {
        manager->RunSoon(std::move(onFlyToPos));
        return;
    }
    manager->LaunchIcons(startTrans->WorldPosition(), endTrans->WorldPosition(), IconCount(amount),
                         duration, currencyType, true);
    // Timed from the first icon, which starts without delay: a flight of 1 second calls back after
    // 0.95 seconds, while later icons may still be in the air.
    if (onFlyToPos) manager->Delay(duration - kCallbackLead, std::move(onFlyToPos));
}

void CurrencyEffectManager::SetCurrencyEffect(host::Text* text, host::Node* startTrans,
                                              host::Node* endTrans, long long oldValue,
                                              long long newValue, std::string lastValue,
                                              float duration, UserCurrencyType currencyType,
                                              Callback onFlyToPos) {
    // Without a manager the text still rolls, but with no icons and no shake. Icons also need both
    // endpoints and an actual increase; a decrease or equal amount just rolls the text with no
    // delay.
    CurrencyEffectManager* manager = Instance();
    float rollDelay = 0.0f;
    bool shake = true;
    if (manager == nullptr) {
        shake = false;
    } else if (startTrans != nullptr && endTrans != nullptr && newValue > oldValue) {
        // The last icon's start delay becomes the roll's delay. It is uncapped here, so twelve
        // icons with eleven gaps of 0.05 to 0.1 seconds give about 0.55 to 1.1 seconds.
        rollDelay = manager->LaunchIcons(startTrans->WorldPosition(), endTrans->WorldPosition(),
                                         IconCount(SaturatedIncrease(oldValue, newValue)), duration,
                                         currencyType, false);
    }
    // With no text there is no roll to wait for, so the callback runs at once, even if icons have
    // just been launched.
    if (text == nullptr) {
        if (onFlyToPos) onFlyToPos();
        return;
    }
    CurrencyTextRoll::RollToLast(*text, oldValue, newValue, duration, rollDelay, shake,
                                 std::move(lastValue), std::move(onFlyToPos));
}

// Rejects an invalid kind before the pool is touched, since Take would create a queue for it. A
// count of 0 launches nothing and gives a delay of 0.
float CurrencyEffectManager::LaunchIcons(host::Vector2 from, host::Vector2 to, int count,
                                         float duration, UserCurrencyType type, bool capDelays) {
    if (!Common::IsValidCurrencyType(type)) {
        xDebug::LogError("CurrencyEffectManager: no currency kind " +
                         std::to_string(static_cast<int>(type)));
        return 0.0f;
    }
    float delay = 0.0f;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            delay += Helper::CustomRandom::Range(kMinIconGap, kMaxIconGap);
            // Delays accumulate, so eleven gaps could reach 1.1 seconds; icons that pass the cap
            // all start at 1 second.
            if (capDelays) delay = std::min(delay, kMaxIconDelay);
        }
        UICurrencyImageEffectItemController* icon = dicCurrencyImageEffect_.Take(type, GetNode());
        // A kind without a usable template yields null; that icon is skipped, but its gap still
        // counts toward the returned delay.
        if (icon != nullptr) LaunchIcon(*icon, type, from, to, duration, delay);
    }
    return delay;
}

void CurrencyEffectManager::LaunchIcon(UICurrencyImageEffectItemController& icon,
                                       UserCurrencyType type, host::Vector2 from, host::Vector2 to,
                                       float duration, float delay) {
    // Icons coming from the pool were hidden when their last flight ended, so they must be shown
    // again.
    icon.Show();
    host::Node& node = icon.GetNode();
    // Only the start is scattered, by up to 1 unit sideways and 0.5 vertically; the icons converge
    // on one end point.
    node.SetWorldPosition({from.x + Helper::CustomRandom::Range(-kOffsetX, kOffsetX),
                           from.y + Helper::CustomRandom::Range(-kOffsetY, kOffsetY)});
    const float arc = Helper::CustomRandom::Range(-kMaxArc, kMaxArc);
    // The tween's callback may run after the manager or the icon is gone, so it holds weak
    // references to both and checks each one separately. If only the manager is gone, the icon is
    // hidden but not pooled.
    host::Weak<CurrencyEffectManager> manager(this);
    host::Weak<UICurrencyImageEffectItemController> weak(&icon);
    // Back to the pool however the jump ends, so a stopped flight loses no icon.
    host::JumpTo(node, to, arc, 1, duration)
        .SetDelay(delay)
        .SetEase(host::kDefaultEase, kJumpOvershoot)
        .OnKill([manager, weak, type] {
            UICurrencyImageEffectItemController* live = weak.Get();
            if (live == nullptr) return;
            live->Hide();
            if (CurrencyEffectManager* owner = manager.Get())
                owner->dicCurrencyImageEffect_.Return(type, *live);
        });
}

// Puts the callback through a zero delay instead of calling it directly; an empty callback is
// ignored.
void CurrencyEffectManager::RunSoon(Callback call) {
    if (call) Delay(0.0f, std::move(call));
}

// --- Stepping counters --------------------------------------------------------------------

host::RoutineHandle CurrencyEffectManager::UpdateCurrency(host::Text* text, long long oldValue,
                                                          long long newValue, long long temp,
                                                          float timer, std::string lastValue) {
    // Uses no manager state, so a counter can be started even when no instance exists.
    return CurrencyStepCounter::CountUp(text, oldValue, newValue, temp, timer,
                                        std::move(lastValue));
}

host::RoutineHandle CurrencyEffectManager::UpdateCurrencyInvert(host::Text* text,
                                                                long long oldValue,
                                                                long long newValue, long long temp,
                                                                float timer,
                                                                std::string lastValue) {
    return CurrencyStepCounter::CountDown(text, oldValue, newValue, temp, timer,
                                          std::move(lastValue));
}

}  // namespace Quorin::MiniUI
