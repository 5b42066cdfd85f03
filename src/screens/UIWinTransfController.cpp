/*
 * Starts two endless tweens when enabled and kills them when disabled, skipping a node that was
 * not set.
 */
#include "screens/UIWinTransfController.h"

#include "host/tween/NodeTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenSystem.h"

namespace screens {

void UIWinTransfController::OnEnable() {
    if (lightImg_ != nullptr) {
        lightImg_->SetLocalRotation(0.0f);
        // A relative turn of -360 degrees ends at the angle it began with, so restarting the loop
        // shows no jump.
        host::LocalRotateTo(*lightImg_, -360.0f, kTurnSeconds, host::RotateMode::Relative)
            .SetEase(host::Ease::Linear)
            .SetLoops(-1, host::LoopType::Restart);
    }
    if (iconImg_ != nullptr) {
        iconImg_->SetLocalScale({1.0f, 1.0f});
        host::ScaleYTo(*iconImg_, kSquashScale, kSquashSeconds).SetLoops(-1, host::LoopType::Yoyo);
    }
}

void UIWinTransfController::OnDisable() {
    if (lightImg_ != nullptr) host::KillTweens(*lightImg_);
    if (iconImg_ != nullptr) host::KillTweens(*iconImg_);
}

}  // namespace screens
