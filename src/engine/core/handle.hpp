// Checked handles. An object that others may outlive derives from Trackable; whoever keeps a
// reference to it holds a Handle, which reads as empty once the object is gone.
#pragma once

#include <memory>

namespace engine {

class Trackable {
 public:
  Trackable() : self_(std::make_shared<Trackable*>(this)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *self_ = nullptr; }

  std::weak_ptr<Trackable*> Weak() const { return self_; }

 private:
  std::shared_ptr<Trackable*> self_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) {  // NOLINT(google-explicit-constructor): a handle stands for its object
    if (object) weak_ = static_cast<const Trackable*>(object)->Weak();
  }
  Handle(T& object) : Handle(&object) {}  // NOLINT(google-explicit-constructor)

  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : weak_(other.weak_) {}  // NOLINT(google-explicit-constructor)

  T* Get() const {
    auto locked = weak_.lock();
    return locked && *locked ? static_cast<T*>(*locked) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <typename U>
  friend class Handle;
  std::weak_ptr<Trackable*> weak_;
};

}  // namespace engine
