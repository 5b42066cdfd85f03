/*
 * Rocks the defeat icon in an endless back-and-forth tween while enabled; without an icon it does
 * nothing.
 */
#include "screens/UILoseTransfController.h"

#include "host/tween/NodeTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenSystem.h"

namespace screens {

void UILoseTransfController::OnEnable() {
    if (iconImg_ == nullptr) return;
    // Each start begins at the same angle, wherever the last loop was stopped.
    iconImg_->SetLocalRotation(kFromDegrees);
    host::LocalRotateTo(*iconImg_, kToDegrees, kRockSeconds).SetLoops(-1, host::LoopType::Yoyo);
}

void UILoseTransfController::OnDisable() {
    if (iconImg_ != nullptr) host::KillTweens(*iconImg_);
}

}  // namespace screens
