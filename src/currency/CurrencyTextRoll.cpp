/*
 * Rolls amount texts with tweens made by CounterTrack and settles them on a final string. Both
 * entry points first finish the rolls already on the text, then start a new one whose step
 * callback writes the running value and whose kill callback writes the last text. The callbacks
 * outlive the call, so they reach the text through a weak reference.
 */
#include "currency/CurrencyTextRoll.h"

#include <utility>

#include "currency/CounterTrack.h"
#include "currency/Utility.h"
#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniUI {

namespace {

void Announce(host::Text* text, const std::string& shown,
              const host::HandlerList<std::string>& changed) {
    if (text != nullptr) text->SetText(shown);
    changed.Invoke(shown);
}

}  // namespace

void CurrencyTextRoll::FinishRolls(host::Text& text) {
    host::CompleteTweens(static_cast<const host::Component&>(text));
}

void CurrencyTextRoll::ShowChange(host::Text* text, long long shown, long long amount,
                                  float seconds, const Format& final,
                                  const host::HandlerList<std::string>& changed) {
    // Must come before any new text is written: an older roll writes its own final text as it
    // ends, which would otherwise replace the newer one.
    if (text != nullptr) FinishRolls(*text);
    if (text == nullptr || shown == -1 || shown == amount) {
        Announce(text, final(amount), changed);
        return;
    }
    host::Weak<host::Text> weak(text);
    // Only the address of the handler list is kept for the callbacks, while `final` is called as
    // the kill callback is built and need not outlive this call.
    const auto* events = &changed;
    host::Tween roll = CounterTrack::Start(text->GetNode(), *text, shown, amount, seconds,
                                           [weak, events](long long value) {
                                               if (host::Text* live = weak.Get())
                                                   Announce(live, std::to_string(value), *events);
                                           });
    // Without a valid roll there is no kill callback to rely on, so the final text is announced
    // here.
    if (!roll.IsValid()) {
        Announce(text, final(amount), changed);
        return;
    }
    // Settles also when the roll is stopped early, so the text never keeps a half-way amount.
    roll.OnKill([weak, events, last = final(amount)] { Announce(weak.Get(), last, *events); });
}

void CurrencyTextRoll::RollToLast(host::Text& text, long long from, long long to, float seconds,
                                  float delay, bool shake, std::string last, Callback done) {
    FinishRolls(text);
    host::Node& node = text.GetNode();
    if (shake) {
        // A shake still running would otherwise be the start of the next one.
        host::CompleteTweens(node);
        host::ShakeScale(node, seconds);
    }
    host::Weak<host::Text> weak(&text);
    host::Tween roll = CounterTrack::Start(node, text, from, to, seconds, [weak](long long value) {
        if (host::Text* live = weak.Get()) live->SetText(Utility::FormatThousands(value));
    });
    if (!roll.IsValid()) {
        text.SetText(std::move(last));
        if (done) done();
        return;
    }
    // `done` runs even if the text is gone by then, so what it captures must not depend on the
    // text being alive.
    roll.SetDelay(delay).OnKill([weak, last = std::move(last), done = std::move(done)] {
        if (host::Text* live = weak.Get()) live->SetText(last);
        if (done) done();
    });
}

}  // namespace Quorin::MiniUI
