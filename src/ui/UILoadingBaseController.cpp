/*
 * Shows and hides the overlay by switching its own node, and turns the icon in Update.
 */
#include "ui/UILoadingBaseController.h"

#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

void UILoadingBaseController::Show(std::string_view msg) {
    ShowMsg(msg);
    GetNode().SetActive(true);
}

void UILoadingBaseController::Hide() {
    GetNode().SetActive(false);
}

// The step is per frame, not per second: a full turn takes 360 frames, six seconds at 60 frames a
// second.
void UILoadingBaseController::Update() {
    // Rotations are counter-clockwise, so clockwise turns subtract.
    if (host::Node* icon = loadingIconImg_.Get())
        icon->SetLocalRotation(icon->LocalRotation() - kIconDegreesPerFrame);
}

}  // namespace Quorin::MiniPopup
