#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "host/core/Color.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenSystem.h"
#include "host/tween/ValueTrack.h"

namespace host {

// Tweens of drawing components, written against what a component offers rather than against a
// widget class: any component with SetAlpha(float) and a getter GetAlpha() or Alpha() (an
// opacity), with GetColor()/SetColor(Color), or with SetFillAmount(float) and a getter
// GetFillAmount() or FillAmount() (the shown part of a filled image, 0..1). The component is the
// target: CompleteTweens(component) and KillTweens(component) reach these tweens, not those of
// its node.

namespace detail {

// The getters, under either name.
template <class C>
concept AlphaReadable = requires(const C& graphic) {
    { graphic.GetAlpha() } -> std::convertible_to<float>;
}
|| requires(const C& graphic) {
    { graphic.Alpha() } -> std::convertible_to<float>;
};

template <class C>
concept FillReadable = requires(const C& graphic) {
    { graphic.GetFillAmount() } -> std::convertible_to<float>;
}
|| requires(const C& graphic) {
    { graphic.FillAmount() } -> std::convertible_to<float>;
};

template <class C>
concept AlphaWritable = requires(C& graphic, float alpha) {
    graphic.SetAlpha(alpha);
};

template <class C>
concept FillWritable = requires(C& graphic, float amount) {
    graphic.SetFillAmount(amount);
};

}  // namespace detail

template <class C>
concept AlphaGraphic =
    std::derived_from<C, Component> && detail::AlphaReadable<C> && detail::AlphaWritable<C>;

template <class C>
concept ColorGraphic = std::derived_from<C, Component> && requires(C& graphic, Color color) {
    { graphic.GetColor() } -> std::convertible_to<Color>;
    graphic.SetColor(color);
};

template <class C>
concept FillGraphic =
    std::derived_from<C, Component> && detail::FillReadable<C> && detail::FillWritable<C>;

// What FadeTo accepts.
template <class C>
concept FadableGraphic = AlphaGraphic<C> || ColorGraphic<C>;

namespace detail {

template <AlphaGraphic C>
float AlphaOf(const C& graphic) {
    if constexpr (requires { graphic.GetAlpha(); }) {
        return static_cast<float>(graphic.GetAlpha());
    } else {
        return static_cast<float>(graphic.Alpha());
    }
}

template <FillGraphic C>
float FillOf(const C& graphic) {
    if constexpr (requires { graphic.GetFillAmount(); }) {
        return static_cast<float>(graphic.GetFillAmount());
    } else {
        return static_cast<float>(graphic.FillAmount());
    }
}

}  // namespace detail

// Fades the opacity to `alpha`: through SetAlpha when the component has it, else through the
// alpha channel of its colour (the other channels kept).
template <FadableGraphic C>
Tween FadeTo(C& graphic, float alpha, float duration) {
    std::unique_ptr<TweenTrack> track;
    if constexpr (AlphaGraphic<C>) {
        track = std::make_unique<ValueTrack<float>>(
            [&graphic] { return detail::AlphaOf(graphic); },
            [&graphic](float value) { graphic.SetAlpha(value); }, alpha);
    } else {
        track = std::make_unique<ValueTrack<float>>(
            [&graphic] { return static_cast<Color>(graphic.GetColor()).a; },
            [&graphic](float value) {
                graphic.SetColor(static_cast<Color>(graphic.GetColor()).WithAlpha(value));
            },
            alpha);
    }
    return TweenSystem::Start(graphic.GetNode(), graphic, std::move(track), duration);
}

// Tweens the whole colour, alpha included.
template <ColorGraphic C>
Tween ColorTo(C& graphic, Color color, float duration) {
    auto track = std::make_unique<ValueTrack<Color>>(
        [&graphic] { return static_cast<Color>(graphic.GetColor()); },
        [&graphic](Color value) { graphic.SetColor(value); }, color);
    return TweenSystem::Start(graphic.GetNode(), graphic, std::move(track), duration);
}

// Tweens the fill amount to `amount`.
template <FillGraphic C>
Tween FillTo(C& graphic, float amount, float duration) {
    auto track = std::make_unique<ValueTrack<float>>(
        [&graphic] { return detail::FillOf(graphic); },
        [&graphic](float value) { graphic.SetFillAmount(value); }, amount);
    return TweenSystem::Start(graphic.GetNode(), graphic, std::move(track), duration);
}

}  // namespace host
