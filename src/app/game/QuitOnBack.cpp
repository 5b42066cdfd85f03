/*
 * Polls the back key on each update; an empty callback is skipped.
 */
#include "app/game/QuitOnBack.h"

#include "host/Scene.h"

namespace game {

void QuitOnBack::Update() {
    if (GetScene().GetInput().BackKeyWentDown() && quit_) quit_();
}

}  // namespace game
