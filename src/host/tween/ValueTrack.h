#pragma once

#include <functional>
#include <utility>

#include "host/tween/TweenInterpolation.h"
#include "host/tween/TweenTrack.h"

namespace host {

// Animates one value reached through a getter and a setter, from the value read when the tween
// begins to a fixed end (or, when relative, to the start plus the end).
template <Tweenable T>
class ValueTrack : public TweenTrack {
  public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Begin() override {
        start_ = get_();
        to_ = relative_ ? Sum(start_, end_) : end_;
    }

    void Apply(float progress, const EaseCurve& curve, int cycles) override {
        const T value = Interpolate(start_, to_, curve(progress));
        set_(AddChange(value, start_, to_, static_cast<float>(cycles)));
    }

    void SetRelative(bool relative) override { relative_ = relative; }

  protected:
    T start_{};
    T to_{};

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    bool relative_ = false;
};

}  // namespace host
