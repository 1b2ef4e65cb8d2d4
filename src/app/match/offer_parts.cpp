#include "app/match/offer_parts.hpp"

#include "app/ads.hpp"
#include "app/services.hpp"
#include "foundation/remote/remote_records.hpp"
#include "hud/offers/offer_frame.hpp"
#include "hud/offers/offer_panels.hpp"

namespace app {

OfferParts::OfferParts(Services& services, widgets::Kit& kit, hud::LevelUIController& hud)
    : services_(services), hud_(hud) {
  auto& slot = hud.Layout().offersSlot;
  slot.SetActive(true);
  BuildExtraOpponentDominoes(kit, slot);
  BuildSendBackToBoneyard(kit, slot);
  BuildStealPoints(kit, slot, hud);
  BuildDestroyDomino(kit, slot, hud);
  offers_ = std::make_unique<hud::LevelOffers>(widgets_);
  hud.SetOffers(*offers_);
}

OfferParts::~OfferParts() = default;

void OfferParts::SetGameplay(match::GameplaySystem& gameplay) {
  offers_->SetGameplay(gameplay);
  if (bonusScore_) bonusScore_->SetGameplay(gameplay);
}

foundation::Resource& OfferParts::NewResource(std::string name) {
  foundation::Item item{name, name, "reward_" + name};
  resources_.push_back(std::make_unique<foundation::Resource>(services_.variables,
                                                              foundation::StoredVariable::Identity{name, name},
                                                              std::move(item), &services_.resourceReporting));
  return *resources_.back();
}

void OfferParts::BuildExtraOpponentDominoes(widgets::Kit& kit, engine::Node& slot) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildExtraDominoesPanel(kit, slot);
  auto& offer = layout.panel.featureRoot.Add<hud::UI_ExtraOpponentDominoes>(
      layout.panel, services_.Records().giveDominoes, ads, kit.localizer);
  layout.button.Add<hud::UI_OfferRewardedButton>(
      ads, "give_opponent_dominoes",
      hud::OfferReward{NewResource("give_dominoes"), "give_dominoes_rewarded_ad",
                       [&offer] { return offer.CanGiveDominoes(); }, [&offer] { offer.GiveDominoes(); }});
  widgets_.extraOpponentDominoes = &offer;
}

void OfferParts::BuildSendBackToBoneyard(widgets::Kit& kit, engine::Node& slot) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildSendBackPanel(kit, slot);
  auto& offer =
      layout.panel.featureRoot.Add<hud::UI_SendBackToBoneyard>(layout.panel, services_.Records().backToBoneyard, ads);
  layout.button.Add<hud::UI_OfferRewardedButton>(
      ads, "send_back_to_boneyard",
      hud::OfferReward{NewResource("back_to_boneyard"), "back_to_boneyard_rewarded_ad",
                       [&offer] { return offer.CanSendBack(); }, [&offer] { offer.SendBack(); }});
  widgets_.sendBackToBoneyard = &offer;
}

void OfferParts::BuildStealPoints(widgets::Kit& kit, engine::Node& slot, hud::LevelUIController& hud) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildStealPointsPanel(kit, slot);
  auto& offer = layout.panel.root.Add<hud::UI_StealPoints>(layout.panel, services_.Records().stealPoints, ads, hud,
                                                           kit.localizer);
  layout.button.Add<hud::UI_OfferRewardedButton>(
      ads, "steal_points",
      hud::OfferReward{NewResource("steal_points"), "steal_points_rewarded_ad", [&offer] { return offer.CanSteal(); },
                       [&offer] { offer.GetReward(); }});
  widgets_.stealPoints = &offer;
}

void OfferParts::BuildDestroyDomino(widgets::Kit& kit, engine::Node& slot, hud::LevelUIController& hud) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildDestroyDominoPanel(kit, slot);
  auto& offer = layout.panel.root.Add<hud::UI_DestroyDomino>(layout.panel, services_.Records().destroyDomino, ads, hud,
                                                             kit.localizer);
  layout.button.Add<hud::UI_OfferRewardedButton>(
      ads, "destroy_domino",
      hud::OfferReward{NewResource("destroy_domino"), "destroy_domino_rewarded_ad",
                       [&offer] { return offer.CanDestroy(); }, [&offer] { offer.GetReward(); }});
  widgets_.destroyDomino = &offer;
}

hud::SummaryBonusScore& OfferParts::BuildBonusScore(widgets::Kit& kit, const hud::SummaryLayout& summary) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildBonusScorePanel(kit, *summary.rewardsPanel.Parent());
  auto& offer = layout.panel.featureRoot.Add<hud::UI_BonusScore>(
      layout.panel, hud::BonusScoreSummary{summary.player.roundPoints, summary.player.totalPoints},
      services_.Records().bonusScore, ads, hud_);
  hud::OfferReward reward{NewResource("bonus_score"), "bonus_score_rewarded_ad",
                          [&offer] { return offer.CanAddScore(); }, [&offer] { offer.AddScore(); }};
  layout.button.Add<hud::UI_BonusScoreRewardedButton>(ads, offer,
                                                      [reward = std::move(reward)] { hud::GrantOfferReward(reward); });
  bonusScore_ = &offer;
  return offer;
}

}  // namespace app
