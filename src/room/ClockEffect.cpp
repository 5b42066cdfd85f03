/*
 * Sets the fill going as one endless linear tween; SetImage starts none, so the image must be set
 * beforehand.
 */
#include "room/ClockEffect.h"

#include "host/tween/GraphicTweens.h"
#include "host/tween/LoopType.h"

namespace room {

void ClockEffect::Start() {
    host::Image* image = image_.Get();
    if (image == nullptr) return;
    image->SetFillAmount(0.0f);
    host::FillTo(*image, 1.0f, kSecondsEachWay)
        .SetEase(host::Ease::Linear)
        .SetLoops(-1, host::LoopType::Yoyo);
}

}  // namespace room
