#pragma once

#include "host/scene/Component.h"

// A component with a guarded lifecycle: before its first frame it runs OnInit (once), OnActive
// and adds its events; on every later enable OnActive and adds its events (the first enable,
// which comes before the start, does nothing, so OnActive runs once per activation); on disable
// and destruction it removes its events when they were added.
class BaseView : public host::Component {
  public:
    // Runs OnInit once.
    void Init();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnInit() {}
    virtual void OnActive() {}
    virtual void OnAddEvent() {}
    virtual void OnRemoveEvent() {}

  private:
    void AddEvents();
    void RemoveEvents();

    bool _initialized = false;
    bool _addEvent = false;
    bool _isStart = false;
};
