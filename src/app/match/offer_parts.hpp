// The match screen's in-round offers: their panels on the HUD, their rewarded buttons, and the
// resources through which each paid offer reports its reward (one unit awarded with the offer's
// source and spent again at once).
#pragma once

#include <memory>

#include "foundation/remote/resource.hpp"
#include "foundation/variables/serializers.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/offers/bonus_score.hpp"
#include "hud/offers/level_offers.hpp"
#include "hud/summary/summary_layout.hpp"
#include "widgets/kit.hpp"

namespace app {

class Services;

class OfferParts {
 public:
  // The panels go into the HUD's offers slot, and the HUD is given the offers.
  OfferParts(Services& services, widgets::Kit& kit, hud::LevelUIController& hud);
  ~OfferParts();

  void SetGameplay(match::GameplaySystem& gameplay);
  // The bonus score stands on the round summary, over its rewards.
  hud::SummaryBonusScore& BuildBonusScore(widgets::Kit& kit, const hud::SummaryLayout& summary);

 private:
  foundation::Resource& NewResource(std::string name);
  void BuildExtraOpponentDominoes(widgets::Kit& kit, engine::Node& slot);
  void BuildSendBackToBoneyard(widgets::Kit& kit, engine::Node& slot);
  void BuildGoldenTile(widgets::Kit& kit, engine::Node& column, engine::Node& slot);
  void BuildStealPoints(widgets::Kit& kit, engine::Node& slot, hud::LevelUIController& hud);
  void BuildDestroyDomino(widgets::Kit& kit, engine::Node& slot, hud::LevelUIController& hud);

  Services& services_;
  hud::LevelUIController& hud_;
  hud::UI_BonusScore* bonusScore_ = nullptr;
  std::vector<std::unique_ptr<foundation::Resource>> resources_;
  // Stored: the golden tile's tutorial has been shown.
  std::unique_ptr<foundation::BoolVariable> goldenTileTutorialShown_;
  hud::LevelOffers::Widgets widgets_;
  std::unique_ptr<hud::LevelOffers> offers_;
};

}  // namespace app
