/*
 * Pays out coins or experience once a button's ad callback starts GetReward. Both versions read
 * the amount first, wait, build one flight with a landing callback, pass reward and flight to the
 * profile handler without awaiting it, and then wait again. The landing callbacks reach the
 * counter or the experience widget through handles, since either may be gone by then.
 */
#include "profile/free_coins/free_reward_buttons.hpp"

#include "engine/task/frame_loop.hpp"

namespace profile {
namespace {
// The flights start about the middle of the screen, a little to its right and above it.
glm::vec3 RandomStart(engine::Random& random, float z) { return {random.Range(0, 1), random.Range(0, 1), z}; }
}  // namespace

engine::Task<> UI_FreeCoinsButton::GetReward() {
  const int amount = parts_.freeCoins.Value();
  if (amount <= 0) co_return;
  std::vector<foundation::RewardConfig> rewards{{"coins", amount, {}}};
  auto& bar = parts_.resourcesPanel;
  auto* own = parts_.coinsCounter;
  // Shown first: a panel that wakes shows its placeholder until its counter is set.
  bar.ShowPanels({"coins"}, own ? std::vector<std::string>{"coins"} : std::vector<std::string>{});
  if (auto* counter = bar.GetPanelCounter("coins")) counter->SetCounter();
  const auto token = LifetimeToken();
  co_await engine::Delay(kFreeRewardBeforeFlight, token);
  const float barZ = bar.GetNode().WorldPosition().z;
  auto* barCounter = bar.GetPanelCounter("coins");
  auto* barIcon = bar.GetPanel("coins");
  // The screen's own counter wins over the bar's icon, whose depth is shifted by kTargetZ: an icon
  // at z 10 gives a target at z 4.5. With neither, the flight heads for the origin.
  glm::vec3 target = own ? own->GetNode().WorldPosition()
                         : (barIcon ? barIcon->WorldPosition() - glm::vec3(0, 0, kTargetZ) : glm::vec3(0));
  // The same preference as for the target, so the counter that animates is the one the coins fly
  // to.
  engine::Handle<widgets::UI_AnimatedResourceCounter> counter(own ? own : barCounter);
  Flights flights{.parent = &parts_.flightsParent,
                  .starts = {RandomStart(parts_.random, barZ)},
                  .targets = {target},
                  .callbacks = {[counter] {
                    if (auto* shown = counter.Get()) shown->UpdateWithAnim();
                  }}};
  parts_.profileHandler.AddFreeCoins(std::move(rewards), std::move(flights)).Detach();
  co_await engine::Delay(kFreeRewardAfterFlight, token);
}

engine::Task<> UI_FreeExpButton::GetReward() {
  const int amount = parts_.freeExp.Value();
  if (amount <= 0) co_return;
  const auto token = LifetimeToken();
  co_await engine::Delay(kFreeRewardBeforeFlight, token);
  engine::Handle<UI_ProfileExp> exp(&parts_.profileExp);
  auto& audio = parts_.audioController;
  Flights flights{.parent = &parts_.flightsParent,
                  .starts = {RandomStart(parts_.random, GetNode().WorldPosition().z - 1)},
                  .targets = {parts_.expTarget.WorldPosition()},
                  .callbacks = {[exp, &audio] {
                    if (auto* widget = exp.Get()) widget->UpdateValues(true);
                    // Outside the test above, so the sound plays even when the widget is gone.
                    audio.PlayExp();
                  }}};
  parts_.profileHandler.AddFreeExp({"exp", amount, {}}, std::move(flights)).Detach();
  co_await engine::Delay(kFreeRewardAfterFlight, token);
}

}  // namespace profile
