#pragma once

#include <memory>
#include <type_traits>

namespace host {

// Base of objects that can be watched by Weak: nodes and components.
class Trackable {
  public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // Shared with every Weak watching this object; expires when the object is freed.
    std::weak_ptr<const void> LifeToken() const { return token_; }

  protected:
    ~Trackable() = default;

  private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A non-owning reference that reads as null once its object has been freed. A node that was
// asked to Destroy() stays reachable until it is freed at the end of the frame.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        static_assert(std::is_base_of_v<Trackable, std::remove_const_t<T>>);
        if (object) token_ = object->LifeToken();
    }

    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Whether both watch the same object (both empty counts as the same).
    bool operator==(const Weak& o) const { return Get() == o.Get(); }

  private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace host
