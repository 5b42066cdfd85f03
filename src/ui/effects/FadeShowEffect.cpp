/*
 * Builds the fades of one graphic for BaseEffect to run. Target resolves a weak reference at each
 * show and hide, so a graphic that is gone yields a warning and an empty tween. The resting alpha
 * has to be taken before the first show, which sets the graphic's alpha to 0.
 */
#include "ui/effects/FadeShowEffect.h"

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TweenSystem.h"

void FadeShowEffect::SetImage(host::Graphic* graphic, float toAlpha) {
    _image = graphic;
    _toAlpha = toAlpha;
    setUp_ = true;
}

void FadeShowEffect::TakeOwnGraphic() {
    // An explicit SetImage wins over the element's own graphic, even when it was given null.
    if (setUp_) return;
    host::Graphic* graphic = GetNode().GetComponent<host::Graphic>();
    if (!graphic) return;
    SetImage(graphic, graphic->Alpha());
}

host::Graphic* FadeShowEffect::Target() const {
    host::Graphic* graphic = _image.Get();
    if (!graphic) Quorin::xDebug::LogWarning("FadeShowEffect: no graphic on " + GetNode().Path());
    return graphic;
}

host::Tween FadeShowEffect::OnShowEffect() {
    host::Graphic* graphic = Target();
    if (!graphic) return {};
    graphic->SetAlpha(0.0f);
    // Other fades of the same graphic would fight this one.
    host::KillTweens(*graphic);
    return host::FadeTo(*graphic, _toAlpha, Time());
}

host::Tween FadeShowEffect::OnHideEffect() {
    host::Graphic* graphic = Target();
    if (!graphic) return {};
    return host::FadeTo(*graphic, 0.0f, Time() / 2.0f);
}
