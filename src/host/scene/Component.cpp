/*
 * Forwards a component's requests to its node, the node's scene and that scene's routine runner,
 * and passes changes of the enabled flag on to Lifecycle.
 */
#include "host/scene/Component.h"

#include <utility>

#include "host/scene/Lifecycle.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"

namespace host {

Scene& Component::GetScene() const {
    return *node_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; the refresh that follows awakening takes it into
    // account.
    if (awake_) Lifecycle::Refresh(*this);
}

const Clock& Component::Time() const {
    return GetScene().GetClock();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return node_->StartRoutine(std::move(routine));
}

RoutineHandle Component::Delay(float seconds, std::function<void()> call, TimeMode mode) {
    // On a detached node the call is dropped and the handle is empty.
    if (!node_->GetScene()) return {};
    return GetScene().Routines().Delay(seconds, std::move(call), mode, node_);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (node_->GetScene()) GetScene().Routines().Stop(handle);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return node_->GetScene() && GetScene().Routines().IsRunning(handle);
}

}  // namespace host
