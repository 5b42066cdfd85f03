/*
 * Uses three flags to turn the component callbacks into one init, activations from the start on,
 * and event adds and removes that come in pairs.
 */
#include "ui/effects/BaseView.h"

void BaseView::Init() {
    if (_initialized) return;
    _initialized = true;
    OnInit();
}

void BaseView::Start() {
    _isStart = true;
    Init();
    OnActive();
    AddEvents();
}

void BaseView::OnEnable() {
    if (!_isStart) return;
    OnActive();
    AddEvents();
}

void BaseView::OnDisable() {
    RemoveEvents();
}

void BaseView::OnDestroy() {
    RemoveEvents();
}

void BaseView::AddEvents() {
    if (_addEvent) return;
    // Set before the hook runs, so a nested call cannot add the events twice.
    _addEvent = true;
    OnAddEvent();
}

void BaseView::RemoveEvents() {
    if (!_addEvent) return;
    _addEvent = false;
    OnRemoveEvent();
}
