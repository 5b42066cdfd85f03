#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace Quorin::MiniSingleton {

// Base of every manager: one registered instance per T for the process.
//
// A T registers itself when it is awakened in a scene (which happens when it is added to a
// node of a scene, active or not), and then runs Init(false), so OnInit runs once, before any
// OnEnable or Start. A T awakened while another live T is registered destroys its own node and
// does nothing else. The registration ends when the object is freed (its node destroyed, or the
// scene ended); a node that was asked to Destroy() no longer counts as live.
//
// Derived classes override OnInit (calling the base first) rather than Awake.
template <class T>
class Singleton : public host::Component {
  public:
    // The registered live instance, or null.
    static T* Instance() {
        T* instance = instance_.Get();
        if (instance == nullptr || instance->GetNode().IsDestroyRequested()) return nullptr;
        return instance;
    }
    static bool IsExists() { return Instance() != nullptr; }

    // Runs OnInit when it has not run yet, or when forced.
    void Init(bool forceInit) {
        if (isInit_ && !forceInit) return;
        isInit_ = true;
        OnInit();
    }
    bool IsInit() const { return isInit_; }

    // When no instance exists, adds a node named `name` under `parent` carrying a new T (made
    // from `args`), which registers itself. Gives the instance (null when `parent` is outside
    // any scene, since only scene objects register).
    template <class... Args>
    static T* CreateInstanceIfNull(host::Node& parent, std::string name, Args&&... args) {
        if (T* existing = Instance()) return existing;
        host::Node& node = parent.CreateChild(std::move(name));
        node.template AddComponent<T>(std::forward<Args>(args)...);
        return Instance();
    }

  protected:
    virtual void OnInit() {}

  private:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (T* existing = Instance(); existing != nullptr && existing != self) {
            GetNode().Destroy();
            return;
        }
        instance_ = host::Weak<T>(self);
        Init(false);
    }

    static inline host::Weak<T> instance_;
    bool isInit_ = false;
};

}  // namespace Quorin::MiniSingleton
