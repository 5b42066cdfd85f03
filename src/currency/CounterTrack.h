#pragma once

#include <functional>

#include "host/tween/Tween.h"
#include "host/tween/TweenTrack.h"

namespace host {
class Node;
class Trackable;
}  // namespace host

namespace Quorin::MiniUI {

// A tween track that counts a whole number from a fixed start to an end and hands each value
// to `show`. The value is worked out in long double, so amounts beyond float precision still
// count exactly to their end.
class CounterTrack : public host::TweenTrack {
  public:
    using Show = std::function<void(long long)>;

    CounterTrack(long long from, long long to, Show show);

    // A counter tween on `target`, living in the scene of `host` (an empty handle outside a
    // scene, in which case nothing is shown).
    static host::Tween Start(const host::Node& host, const host::Trackable& target, long long from,
                             long long to, float duration, Show show);

    void Begin() override {}
    void Apply(float progress, const host::EaseCurve& curve, int cycles) override;

  private:
    long long from_;
    long long to_;
    Show show_;
};

}  // namespace Quorin::MiniUI
