#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Node.h"
#include "host/scene/PointerTarget.h"
#include "host/scene/Scene.h"

namespace hosttest {

// An ordered record of what happened, compared with the expected entries.
class Log {
  public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // The entries so far; the log starts empty again.
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }

  private:
    std::vector<std::string> entries_;
};

// Records every lifecycle hook as "tag:Hook"; optional actions run inside the hooks.
class Recorder : public host::Component {
  public:
    Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onEnable;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;
    bool recordLateUpdate = false;

    using Component::Delay;
    using Component::StartRoutine;

  protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override {
        Record("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (recordLateUpdate) Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

  private:
    void Record(const char* hook) { log_.Add(tag_ + ":" + hook); }

    Log& log_;
    std::string tag_;
};

// A pointer target that records its events as "tag:Event".
class Target : public host::PointerTarget {
  public:
    Target(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    bool interactable = true;
    bool wantsDrag = false;

    bool IsInteractable() const override { return interactable; }
    bool WantsDrag() const override { return wantsDrag; }
    void OnClick() override { Record("Click"); }
    void OnPointerEnter() override { Record("Enter"); }
    void OnPointerExit() override { Record("Exit"); }
    void OnBeginDrag(host::Vector2) override { Record("BeginDrag"); }
    void OnDrag(host::Vector2, host::Vector2 delta) override {
        Record("Drag " + std::to_string(static_cast<int>(delta.x)) + "," +
               std::to_string(static_cast<int>(delta.y)));
    }
    void OnEndDrag(host::Vector2) override { Record("EndDrag"); }

  private:
    void Record(const std::string& event) { log_.Add(tag_ + ":" + event); }

    Log& log_;
    std::string tag_;
};

// A child of `parent` whose rectangle has `size` and whose pivot sits at `localPosition`.
inline host::Node& AddBox(host::Node& parent, const std::string& name, host::Vector2 size,
                          host::Vector2 localPosition = {}) {
    host::Node& box = parent.CreateChild(name);
    box.Layout().sizeDelta = size;
    box.SetLocalPosition(localPosition);
    return box;
}

}  // namespace hosttest
