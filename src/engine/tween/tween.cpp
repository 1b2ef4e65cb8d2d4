/*
 * Runs tweens and sequences from a single list that Step advances. Step adds the frame's time to a
 * tween's elapsed time and hands it to Goto, which reads the start value once, works out loop and
 * progress, and calls apply with the eased result. The system's list owns the states while
 * TweenRef holds them weakly, so dropping a reference does not stop a tween. A Sequence is itself
 * a tween in that list, and its apply drives the tweens placed on it, which leave the list.
 */
#include "engine/tween/tween.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {
TweenSystem* current = nullptr;
}

float detail::TweenState::TotalTime() const {
  return loops < 0 ? INFINITY : delay + duration * static_cast<float>(loops);
}

// Takes an absolute time, so it can also move backwards, as a sequence played in yoyo does. During
// the delay it applies nothing.
bool detail::TweenState::Goto(float time) {
  elapsed = time;
  if (time < delay) return false;
  if (!started) {
    // Capture runs once in the tween's life, so later loops start from the same value as the
    // first.
    started = true;
    if (capture) capture();
  }
  float local = time - delay;
  bool atEnd = loops >= 0 && local >= duration * static_cast<float>(loops);
  float progress = 1;
  int loop = 0;
  // A zero duration skips the division and keeps progress at 1, which lets Call finish as soon as
  // its delay is over.
  if (duration > 0) {
    if (atEnd) {
      // At the end the last loop counts as complete; dividing would give the start of a loop that
      // does not exist.
      loop = loops - 1;
    } else {
      loop = static_cast<int>(std::floor(local / duration));
      progress = (local - static_cast<float>(loop) * duration) / duration;
    }
  }
  // Odd loops run backwards: with a duration of 2, local time 2.5 is loop 1 at progress 0.25,
  // applied as 0.75. Two yoyo loops therefore end at the start value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  if (apply) apply(progress >= 1 ? 1 : progress <= 0 ? 0 : Evaluate(ease, progress));
  return atEnd;
}

TweenRef& TweenRef::Delay(float seconds) {
  if (auto s = State()) s->delay = seconds;
  return *this;
}
TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto s = State()) s->ease = ease;
  return *this;
}
TweenRef& TweenRef::Loops(int count, LoopType type) {
  if (auto s = State()) {
    // A count of 0 is taken as 1, and a negative one loops for ever.
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
  }
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (auto s = State()) s->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::RealTime() {
  if (auto s = State()) s->realTime = true;
  return *this;
}
TweenRef& TweenRef::Pause(bool paused) {
  if (auto s = State()) s->paused = paused;
  return *this;
}

bool TweenRef::Active() const {
  auto s = State();
  return s && !s->finished && s->owner;
}

namespace {
void Finish(detail::TweenState& s, bool complete) {
  if (s.finished) return;
  // Set before the callback runs, so a completion that kills its own tween returns at the check
  // above instead of completing twice.
  s.finished = true;
  // An endless tween has no end value to jump to, so it just stops and its completion is not
  // called.
  if (complete && s.loops >= 0 && s.owner) {
    s.Goto(s.TotalTime());
    if (s.onComplete) s.onComplete();
  }
}
}  // namespace

void TweenRef::Kill(bool complete) {
  if (auto s = State()) Finish(*s, complete);
}

TweenSystem::TweenSystem() {
  if (current) log::Fatal("Tween", "one tween system at a time");
  current = this;
}

TweenSystem::~TweenSystem() { current = nullptr; }

TweenSystem& TweenSystem::Current() {
  if (!current) log::Fatal("Tween", "no tween system exists");
  return *current;
}

std::shared_ptr<detail::TweenState> TweenSystem::Create(Trackable& owner) {
  auto state = std::make_shared<detail::TweenState>();
  state->owner = Handle<Trackable>(&owner);
  // Only ever compared as an address; whether the owner still exists is asked of the handle.
  state->target = &owner;
  return state;
}

TweenRef TweenSystem::Add(Trackable& owner, float duration, std::function<void()> capture,
                          std::function<void(float)> apply) {
  auto state = Create(owner);
  state->duration = duration;
  state->capture = std::move(capture);
  state->apply = std::move(apply);
  tweens_.push_back(state);
  return TweenRef(state);
}

TweenRef TweenSystem::Call(Trackable& owner, float delay, std::function<void()> callback) {
  auto ref = Add(owner, 0, {}, {});
  ref.Delay(delay).OnComplete(std::move(callback));
  return ref;
}

// Tweens inside a sequence are passed over, because the sequence's own tween stands for them.
// Killed tweens stay in the list until the next Step removes them.
int TweenSystem::Kill(const Trackable& owner, bool complete) {
  int count = 0;
  // Completion callbacks may start new tweens: go over a copy.
  auto snapshot = tweens_;
  for (auto& tween : snapshot) {
    if (tween->target == &owner && !tween->finished && !tween->inSequence) {
      Finish(*tween, complete);
      ++count;
    }
  }
  return count;
}

int TweenSystem::CountOf(const Trackable& owner) const {
  int count = 0;
  for (const auto& tween : tweens_) {
    if (tween->target == &owner && !tween->finished && !tween->inSequence) ++count;
  }
  return count;
}

void TweenSystem::Step(float deltaSeconds, float realDeltaSeconds) {
  // Tweens made by a completion in this step begin with the next one.
  stepping_.assign(tweens_.begin(), tweens_.end());
  for (auto& tween : stepping_) {
    if (tween->finished || tween->inSequence || tween->paused) continue;
    if (!tween->owner) {
      tween->finished = true;
      continue;
    }
    float dt = tween->realTime ? realDeltaSeconds : deltaSeconds;
    if (tween->Goto(tween->elapsed + dt)) {
      // Marked first, so the completion already sees this tween as inactive.
      tween->finished = true;
      if (tween->onComplete) tween->onComplete();
    }
  }
  stepping_.clear();
  // The loop skips paused tweens before it looks at their owner, so those whose owner has gone are
  // dropped here.
  std::erase_if(tweens_, [](const auto& t) { return t->finished || (!t->owner && !t->inSequence); });
}

Sequence::Sequence(Trackable& owner) : owner_(owner), entries_(std::make_shared<std::vector<Entry>>()) {
  auto entries = entries_;
  state_ = TweenSystem::Current().Add(owner, 0, {}, {}).State();
  // Progress is turned back into seconds on the timeline, which holds only while it is linear.
  state_->ease = Ease::Linear;
  // A raw pointer, since a shared one held by the state's own function would keep the state alive
  // for ever. The entries are shared, so playback does not need the Sequence object.
  auto* state = state_.get();
  state_->apply = [entries, state](float progress) {
    float time = progress * state->duration;
    for (auto& entry : *entries) {
      float local = time - entry.at;
      const auto& tween = *entry.tween;
      // A tween not yet reached is left alone so that its start value is not read early. One that
      // has started is still moved when time runs back before it, clamped to its time 0.
      if ((local < 0 && !tween.started) || !tween.owner || tween.finished || tween.paused) continue;
      bool atEnd = entry.tween->Goto(std::max(0.0f, local));
      if (atEnd && !entry.fired) {
        entry.fired = true;
        if (entry.tween->onComplete) entry.tween->onComplete();
      } else if (!atEnd) {
        entry.fired = false;
      }
    }
  };
}

// Set up the tween's delay and loops before placing it, as its length is measured here. Placed at
// 1 with a delay of 0.5 and a duration of 2, it ends at 3.5. An empty or expired reference is
// ignored.
void Sequence::Place(float at, TweenRef tween) {
  auto s = tween.State();
  if (!s) return;
  if (s->loops < 0) {
    // A sequence has an end, so a tween that would never end plays its loop once here.
    log::Warning("Tween", "a tween looping for ever was placed in a sequence; it plays once");
    s->loops = 1;
  }
  s->inSequence = true;
  // The entry now keeps the state alive, and only the sequence advances it.
  std::erase(TweenSystem::Current().tweens_, s);
  entries_->push_back({at, s, false});
  end_ = std::max(end_, at + s->TotalTime());
  lastStart_ = at;
  state_->duration = end_;
}

Sequence& Sequence::Append(TweenRef tween) {
  Place(end_, tween);
  return *this;
}
Sequence& Sequence::Join(TweenRef tween) {
  Place(lastStart_, tween);
  return *this;
}
Sequence& Sequence::Insert(float time, TweenRef tween) {
  Place(time, tween);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  // lastStart_ stays, so a Join after an interval still starts with the last placed tween.
  end_ += seconds;
  state_->duration = end_;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Place(end_, TweenSystem::Current().Call(owner_, 0, std::move(callback)));
  return *this;
}

}  // namespace engine
