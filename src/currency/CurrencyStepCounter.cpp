/*
 * Counts an amount text up or down in a coroutine that writes a value, waits `timer` seconds and
 * steps on until the target ends the count. CountUp and CountDown make the step usable, build the
 * routine and pass it to StartOn, which runs it on the text's node. The routine holds its own last
 * string and watches the text through a weak reference.
 */
#include "currency/CurrencyStepCounter.h"

#include <utility>

#include "base/xDebug.h"
#include "currency/Utility.h"
#include "host/core/Weak.h"
#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/scene/Routine.h"
#include "host/widgets/Text.h"

namespace Quorin::MiniUI {

namespace {

// A step of 0 or less would never get anywhere; it counts as 1.
long long UsableStep(long long step) {
    return step <= 0 ? 1 : step;
}

host::Routine Up(host::Weak<host::Text> text, long long value, long long newValue, long long step,
                 float timer, std::string lastValue) {
    // The target is written when a step lands on it: 0 to 8 by 4 writes 0, 4, 8, and 0 to 10 by 4
    // writes the same. A start above the target skips to the last text after one wait.
    bool more = value <= newValue;
    while (more) {
        // The text can go away during a wait, so it is looked up again before each write.
        if (text.Get() == nullptr) co_return;
        text->SetText(Utility::FormatThousands(value));
        co_await host::WaitSeconds(timer);
        // Past the end of the type is past newValue too.
        more = !__builtin_add_overflow(value, step, &value) && value <= newValue;
    }
    co_await host::WaitSeconds(timer);
    if (text.Get() != nullptr) text->SetText(std::move(lastValue));
}

host::Routine Down(host::Weak<host::Text> text, long long value, long long newValue, long long step,
                   float timer, std::string lastValue) {
    // Unlike in Up, the target is left to the last text: 10 to 2 by 4 writes 10 and 6 only.
    bool more = value > newValue;
    while (more) {
        if (text.Get() == nullptr) co_return;
        text->SetText(Utility::FormatThousands(value));
        co_await host::WaitSeconds(timer);
        more = !__builtin_sub_overflow(value, step, &value) && value > newValue;
    }
    co_await host::WaitSeconds(timer);
    if (text.Get() != nullptr) text->SetText(std::move(lastValue));
}

host::RoutineHandle StartOn(host::Text* text, host::Routine routine) {
    if (text == nullptr) {
        xDebug::LogWarning("CurrencyStepCounter: no text to count on");
        return {};
    }
    return text->GetNode().StartRoutine(std::move(routine));
}

}  // namespace

host::RoutineHandle CurrencyStepCounter::CountUp(host::Text* text, long long oldValue,
                                                 long long newValue, long long step, float timer,
                                                 std::string lastValue) {
    return StartOn(text,
                   Up(text, oldValue, newValue, UsableStep(step), timer, std::move(lastValue)));
}

host::RoutineHandle CurrencyStepCounter::CountDown(host::Text* text, long long oldValue,
                                                   long long newValue, long long step, float timer,
                                                   std::string lastValue) {
    return StartOn(text,
                   Down(text, oldValue, newValue, UsableStep(step), timer, std::move(lastValue)));
}

}  // namespace Quorin::MiniUI
