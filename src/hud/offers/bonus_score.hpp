// The bonus-score offer: on the summary of a round the player won with few points, an arrow swings
// over a dial of prizes. A press stops it and fixes the prize; a rewarded ad pays it out, the points
// fly to the player's score, and when they lift the total to the target the round becomes a won
// match. A high-value ad doubles every prize.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/records.hpp"
#include "hud/summary/summary_features.hpp"
#include "widgets/counting/animated_counter.hpp"
#include "widgets/effects/motion_effects.hpp"
#include "widgets/feature/feature_controller.hpp"
#include "widgets/shared/double_button.hpp"

namespace match {
class GameplaySystem;
}

namespace hud {

class LevelUIController;

struct BonusScorePanel {
  engine::Node& featureRoot;
  engine::Image& progress;
  widgets::SmoothRotationEffect& scoreArrow;
  // Innermost first: one label for the middle zone, two for each pair either side of it.
  engine::Label& stage1Text;
  engine::Label& stage2AText;
  engine::Label& stage2BText;
  engine::Label& stage3AText;
  engine::Label& stage3BText;
  engine::Node& highCPMRoot;
  // Dimmed once the arrow has stopped, as a control that cannot be used.
  engine::Node& featureButton;
};

// The summary's counters of the player's round and match scores, which count the bonus in.
struct BonusScoreSummary {
  widgets::UI_AnimatedCounter& playerPoints;
  widgets::UI_AnimatedCounter& playerPointsTotal;
};

class UI_BonusScore : public widgets::UI_FeatureController, public SummaryBonusScore {
 public:
  // Upper bounds of the zones as the arrow's turn reads them (the sine of half its angle),
  // innermost first; the dial's picture draws the same bounds.
  static std::vector<float> DefaultAngleToScore();

  UI_BonusScore(BonusScorePanel panel, BonusScoreSummary summary,
                const foundation::BonusScoreVariable_Configurable& config, foundation::RewardedAdsHandler& adsHandler,
                LevelUIController& uiController);

  void SetGameplay(match::GameplaySystem& gameplaySystem) { gameplaySystem_ = &gameplaySystem; }
  void CheckState(match::SummaryData& data, bool roundWon, std::function<void()> onTargetReached) override;
  bool PayingOut() const override { return payingOut_; }
  void ActivateFeature(bool activate);
  void OnButtonAction();
  // One payout per showing, once the arrow has stopped.
  bool CanAddScore() const { return Shown() && stopTimer_ && !payingOut_ && !paid_; }
  void AddScore();
  void Disable(bool wasDisrupted);
  bool Shown() const { return panel_.featureRoot.ActiveSelf(); }
  int PointsToWin() const { return pointsToWin_; }

  std::vector<float> angleToScore = DefaultAngleToScore();

 private:
  static engine::Task<> StartTimer(engine::Handle<UI_BonusScore> self, float seconds);
  static engine::Task<> PayOut(engine::Handle<UI_BonusScore> self);
  void SetPrizeTexts();
  int Prize(int zone) const;

  BonusScorePanel panel_;
  BonusScoreSummary summary_;
  const foundation::BonusScoreVariable_Configurable& config_;
  foundation::RewardedAdsHandler& adsHandler_;
  LevelUIController& uiController_;
  match::GameplaySystem* gameplaySystem_ = nullptr;
  match::SummaryData summaryData_;
  std::function<void()> onTargetReached_;
  int pointsToWin_ = 0;
  bool stopTimer_ = false;
  bool isHighCPM_ = false;
  bool payingOut_ = false;
  bool paid_ = false;
  // Told apart so that the countdown of an earlier showing leaves a new one alone.
  int showing_ = 0;
};

// Its rewarded button: the press asks for the ad and stops the arrow at once.
class UI_BonusScoreRewardedButton : public widgets::UI_DoubleButton {
 public:
  UI_BonusScoreRewardedButton(foundation::RewardedAdsHandler& ads, UI_BonusScore& bonusScore,
                              std::function<void()> reward)
      : UI_DoubleButton(ads, std::move(reward), "bonus_score"), bonusScore_(bonusScore) {}

 protected:
  void OnButtonClick() override;

 private:
  UI_BonusScore& bonusScore_;
};

}  // namespace hud
