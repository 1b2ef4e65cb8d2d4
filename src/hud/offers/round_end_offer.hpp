// What the two offers at the end of a round lost share: a panel that the round end waits for, a
// countdown that holds still while an ad shows, one reward per showing, and a wait for the paid ad
// to go so that the player sees what was paid for.
#pragma once

#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/hud_slots.hpp"

namespace match {
class GameplaySystem;
}

namespace hud {

class RoundEndOffer : public foundation::UIBehaviour_Component {
 public:
  void SetGameplay(match::GameplaySystem& gameplaySystem) { gameplaySystem_ = &gameplaySystem; }
  bool Shown() const { return root_.ActiveSelf(); }
  // The countdown ran out: the panel goes unless its reward is playing.
  void Skip();

 protected:
  RoundEndOffer(engine::Node& root, engine::Image& progress, foundation::RewardedAdsHandler& rewardedAdsHandler,
                EPowerup powerup)
      : rewardedAdsHandler_(rewardedAdsHandler), root_(root), progress_(progress), powerup_(powerup) {}

  // A new showing, not yet rewarded, whose countdown runs for `seconds` of the match.
  void BeginShowing(float seconds);
  // Open to its one reward while its match goes on.
  bool Rewardable() const;
  bool MatchLeft() const { return match_.IsCancelled(); }
  // Takes the showing's reward and reports the power-up; its effect plays from here.
  void TakeReward();
  // Until the panel closes; leaving the match takes the panel away with it.
  static engine::Task<> WhileShown(engine::Handle<RoundEndOffer> self, engine::CancellationToken match,
                                   engine::CancellationToken lifetime);
  // While the paid ad is still up; false when the offer or its match went meanwhile.
  static engine::Task<bool> AfterTheAd(engine::Handle<RoundEndOffer> self, engine::CancellationToken lifetime);

  foundation::RewardedAdsHandler& rewardedAdsHandler_;
  match::GameplaySystem* gameplaySystem_ = nullptr;
  bool isAnimationPlaying_ = false;

 private:
  static engine::Task<> StartTimer(engine::Handle<RoundEndOffer> self, float seconds, engine::CancellationToken token);

  engine::Node& root_;
  engine::Image& progress_;
  EPowerup powerup_;
  bool rewarded_ = false;
  // The match of the showing: leaving it closes the panel and ends the reward's effect.
  engine::CancellationToken match_;
};

}  // namespace hud
