/*
 * Answers key questions for callers that hold no input themselves: the overloads without arguments
 * look up the manager's scene input, then pass it to the overloads that query it.
 */
#include "ui/BackKey.h"

#include "host/scene/Input.h"
#include "host/scene/Scene.h"
#include "ui/UIManager.h"

namespace {

// Borrowed from the manager's scene and looked up anew on each call, so no pointer is kept.
const host::Input* ManagerInput() {
    const auto* manager = Quorin::MiniPopup::UIManager::Instance();
    return manager ? &manager->GetScene().GetInput() : nullptr;
}

}  // namespace

bool BackKey::IsPressBackKey() {
    const host::Input* input = ManagerInput();
    return input != nullptr && IsPressBackKey(*input);
}

bool BackKey::IsPressAnyKey() {
    const host::Input* input = ManagerInput();
    return input != nullptr && IsPressAnyKey(*input);
}

bool BackKey::IsPressBackKey(const host::Input& input) {
    return input.KeyWentDown(host::kBackKeyCode);
}

bool BackKey::IsPressAnyKey(const host::Input& input) {
    return input.AnyKeyWentDown();
}
