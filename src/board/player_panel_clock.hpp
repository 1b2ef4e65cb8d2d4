// The turn clock of a player panel. It counts whole seconds down from the turn time in steps of a
// tenth of a second of game time, but measures the real-time clock, so time spent in the background
// counts. Ads freeze it; a tutorial popup holds its display while time runs on. When it runs out it
// calls its completion once, or opens the disconnected screen when the player was away too long.
#pragma once

#include <functional>

#include "engine/core/clock.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"

namespace board {

// What the clock asks of the game around it; an unset query answers false.
struct TurnClockHooks {
  std::function<int()> turnSeconds;
  std::function<bool()> adBreakShowing;
  std::function<bool()> rewardedAdShowing;
  std::function<bool()> timersPaused;
  std::function<bool()> interstitialShowing;
  std::function<bool()> tutorialActive;
  std::function<void()> openDisconnected;
  std::function<void()> playTimerSound;
};

class TurnCounter : public engine::Component {
 public:
  static constexpr const char* kTag = "timer_coroutine";
  static constexpr float kCounterStep = 0.1f;
  // Seconds overdue beyond which the player is taken for gone.
  static constexpr int kTimeout = 60;

  TurnCounter(const engine::Clock& clock, TurnClockHooks hooks, engine::Label* text, engine::Image* fill)
      : clock_(clock), hooks_(std::move(hooks)), text_(text), fill_(fill) {}

  std::function<void()> onComplete;

  // Starts a fresh count from the whole turn time.
  void Activated();
  void Deactivated();

  bool Running() const { return handle_.Active(); }
  int SecondsLeft() const { return realtimeCounter_; }
  float FillAmount() const { return fillAmount_; }

 private:
  void Step();
  void Count(double now);
  bool Frozen() const;
  // True when the count has ended.
  bool Expire();
  void WatchInterstitial();
  void Show();
  static bool Ask(const std::function<bool()>& query) { return query && query(); }

  const engine::Clock& clock_;
  TurnClockHooks hooks_;
  engine::Label* text_;
  engine::Image* fill_;
  engine::RoutineHandle handle_;
  float counter_ = 0;
  double timeSinceStartup_ = 0;
  int realtimeCounter_ = 0;
  float interstitialDelay_ = 0;
  float fillAmount_ = 1;
};

}  // namespace board
