// The destroy-domino offer: when the opponent wins a round it scores the pips left in the player's
// hand, and for a rewarded ad the player may smash the most valuable of them with a hammer, so that
// the opponent scores that much less. The round end waits until the panel has closed and then
// decides the round again.
#pragma once

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/records.hpp"
#include "hud/offers/round_end_offer.hpp"
#include "rules/tile_value.hpp"

namespace match {
class GameplaySystem;
}

namespace hud {

class LevelUIController;

struct DestroyDominoPanel {
  engine::Node& root;
  engine::Image& progress;
  engine::Image& opponentAvatar;
  engine::Node& opponentPointsLine;
  engine::Node& hammer;
  engine::Label& opponentCurrentScore;
  engine::Label& opponentNewScore;
  engine::Label& destroyDominoText;
};

class UI_DestroyDomino : public RoundEndOffer {
 public:
  static constexpr int kDominoBonus = 10;

  UI_DestroyDomino(DestroyDominoPanel panel, const foundation::DestroyDominoVariable_Configurable& config,
                   foundation::RewardedAdsHandler& rewardedAdsHandler, LevelUIController& hud,
                   const foundation::Localizer* localizer);

  // Shows the offer when it is due and completes once the panel has closed: true when it showed.
  engine::Task<bool> CheckState();
  // What the opponent scored from the player's hand this round: its pips, and the domino bonus
  // when the opponent went out with the bonus on.
  int HandScore() const;

  // One strike per showing, while the panel is up.
  bool CanDestroy() const { return Rewardable() && selectedTile_; }
  void GetReward();
  // The domino the hammer is for, chosen when the panel shows.
  const rules::TileRef& SelectedTile() const { return selectedTile_; }

 private:
  static engine::Task<bool> Show(engine::Handle<UI_DestroyDomino> self, int score);
  static engine::Task<> PlayAnimation(engine::Handle<UI_DestroyDomino> self);
  void CreateTiles();
  void SelectTile();
  void Prepare(int score);

  DestroyDominoPanel panel_;
  const foundation::DestroyDominoVariable_Configurable& config_;
  LevelUIController& hud_;
  const foundation::Localizer* localizer_;
  rules::TileRef selectedTile_;
};

}  // namespace hud
