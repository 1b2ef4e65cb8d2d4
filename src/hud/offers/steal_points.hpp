// The steal-points offer: when the opponent wins a round, the player may take a fixed number of the
// opponent's round points for a rewarded ad. The panel shows both round scores before and after the
// steal; the round end waits until it has closed and then decides the round again.
#pragma once

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/records.hpp"
#include "hud/offers/round_end_offer.hpp"

namespace match {
class GameplaySystem;
}

namespace hud {

class LevelUIController;

struct StealPointsPanel {
  engine::Node& root;
  engine::Label& pointsBigText;
  engine::Label& opponentCurrentScore;
  engine::Label& opponentNewScore;
  engine::Label& playerCurrentScore;
  engine::Label& playerNewScore;
  engine::Label& stealText;
  engine::Label& buttonText;
  engine::Image& playerAvatar;
  engine::Image& opponentAvatar;
  engine::Node& opponentPointsLine;
  engine::Node& playerPointsLine;
  engine::Image& progress;
};

class UI_StealPoints : public RoundEndOffer {
 public:
  UI_StealPoints(StealPointsPanel panel, const foundation::StealPointsVariable_Configurable& config,
                 foundation::RewardedAdsHandler& rewardedAdsHandler, LevelUIController& hud,
                 const foundation::Localizer* localizer);

  // Shows the offer when it is due and completes once the panel has closed: true when it showed.
  engine::Task<bool> CheckState();

  // One steal per showing, while the panel is up.
  bool CanSteal() const { return Rewardable(); }
  void GetReward();

 private:
  static engine::Task<bool> Show(engine::Handle<UI_StealPoints> self, int opponentPoints, int playerPoints);
  static engine::Task<> Steal(engine::Handle<UI_StealPoints> self);
  void Prepare(int opponentPoints, int playerPoints);

  StealPointsPanel panel_;
  const foundation::StealPointsVariable_Configurable& config_;
  LevelUIController& hud_;
  const foundation::Localizer* localizer_;
};

}  // namespace hud
