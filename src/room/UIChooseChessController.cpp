#include "room/UIChooseChessController.h"

namespace room {

void UIChooseChessController::Update() {
    host::Node* img = img_.Get();
    if (img == nullptr) return;
    // Kept within one turn so the angle never loses precision over a long game.
    float angle = img->LocalRotation() + kDegreesPerFrame;
    if (angle >= 360.0f) angle -= 360.0f;
    img->SetLocalRotation(angle);
}

}  // namespace room
