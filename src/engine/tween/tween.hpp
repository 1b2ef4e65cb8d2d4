// Tweens: values that move from where they are to a target over time, eased, after a delay, looped
// or played back and forth. Every tween belongs to an owner (a node or a component) and ends with
// it, silently. Tweens step with the frame loop and can be stepped by a test.
//
// The start value is read when a tween leaves its delay, so a tween that waits starts from wherever
// its target is by then.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState {
  Handle<Trackable> owner;
  const Trackable* target = nullptr;  // what Kill(target) matches: the owner
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1 loops for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool realTime = false;
  bool paused = false;

  std::function<void()> capture;     // reads the start value
  std::function<void(float)> apply;  // applies an eased progress, 0 to 1 (beyond for back and elastic)
  std::function<void()> onComplete;

  float elapsed = 0;
  bool started = false;
  bool finished = false;  // completed or killed
  bool inSequence = false;

  // Moves the tween to `time` since its creation (its delay included). Returns true at its end.
  bool Goto(float time);
  float TotalTime() const;
};
}  // namespace detail

// A reference to a tween for setting it up and stopping it; safe to keep after the tween ended.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  TweenRef& Delay(float seconds);
  TweenRef& SetEase(Ease ease);
  TweenRef& Loops(int count, LoopType type = LoopType::Restart);
  TweenRef& OnComplete(std::function<void()> callback);
  // Steps with real time, which the time scale does not touch.
  TweenRef& RealTime();
  TweenRef& Pause(bool paused = true);

  bool Active() const;
  // Stops the tween; with `complete` it first jumps to its end value and runs its completion.
  void Kill(bool complete = false);

  std::shared_ptr<detail::TweenState> State() const { return state_.lock(); }

 private:
  std::weak_ptr<detail::TweenState> state_;
};

class Sequence;

class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Current();

  // A tween of any value. `get` is read when the tween starts, `set` receives the eased value.
  template <typename T>
  TweenRef To(Trackable& owner, std::function<T()> get, std::function<void(const T&)> set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Add(
        owner, duration, [from, get] { *from = get(); }, [from, to, set](float t) { set(*from + (to - *from) * t); });
  }

  // A tween from raw parts: `capture` when it starts, `apply` with each eased progress.
  TweenRef Add(Trackable& owner, float duration, std::function<void()> capture, std::function<void(float)> apply);

  // A delayed call that belongs to `owner`.
  TweenRef Call(Trackable& owner, float delay, std::function<void()> callback);

  // Stops every tween of `owner`; with `complete` each first jumps to its end value.
  int Kill(const Trackable& owner, bool complete = false);
  int CountOf(const Trackable& owner) const;

  void Step(float deltaSeconds, float realDeltaSeconds);
  size_t Count() const { return tweens_.size(); }

 private:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> Create(Trackable& owner);

  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  std::vector<std::shared_ptr<detail::TweenState>> stepping_;
};

// Tweens placed on one timeline and played as one.
class Sequence {
 public:
  explicit Sequence(Trackable& owner);

  // Places a tween at the end of the timeline, or with the last placed one, or at a time.
  Sequence& Append(TweenRef tween);
  Sequence& Join(TweenRef tween);
  Sequence& Insert(float time, TweenRef tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

  TweenRef Ref() const { return TweenRef(state_); }

 private:
  struct Entry {
    float at;
    std::shared_ptr<detail::TweenState> tween;
    bool fired;
  };
  void Place(float at, TweenRef tween);

  Trackable& owner_;
  std::shared_ptr<detail::TweenState> state_;
  std::shared_ptr<std::vector<Entry>> entries_;
  float end_ = 0;
  float lastStart_ = 0;
};

}  // namespace engine
