// Timed routines: calls after a delay or at an interval, each bound to an owner and named by a tag
// or held by a handle. A routine ends with its owner; one bound to a node's activity also ends when
// that node is deactivated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Node;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  bool Active() const {
    auto alive = alive_.lock();
    return alive && *alive;
  }
  void Cancel() {
    if (auto alive = alive_.lock()) *alive = false;
  }

 private:
  std::weak_ptr<bool> alive_;
};

struct RoutineOptions {
  std::string tag;
  bool realTime = false;
  // The node whose deactivation ends the routine, if any.
  Node* boundTo = nullptr;
};

class Routines {
 public:
  explicit Routines(const Clock& clock);
  ~Routines();
  static Routines& Current();

  RoutineHandle After(Trackable& owner, double seconds, std::function<void()> call, RoutineOptions options = {});
  // Calls every `interval` seconds, the first time after one interval.
  RoutineHandle Every(Trackable& owner, double interval, std::function<void()> call, RoutineOptions options = {});

  void Cancel(std::string_view tag);
  bool IsScheduled(std::string_view tag) const;

  void Step();
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Handle<Trackable> owner;
    Handle<Node> boundTo;
    bool bound = false;
    std::shared_ptr<bool> alive;
    std::string tag;
    bool realTime = false;
    double due = 0;
    double interval = 0;  // 0 for a single call
    std::function<void()> call;
  };
  RoutineHandle Schedule(Trackable& owner, double delay, double interval, std::function<void()> call,
                         RoutineOptions options);
  bool Valid(const Entry& entry) const;

  const Clock& clock_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
