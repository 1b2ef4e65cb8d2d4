/*
 * Builds the rewarded offers of a match and connects each to its button, its stored resource and
 * the ads. The constructor fills a set of widget pointers, one Build method per offer, and then
 * makes the LevelOffers object from them and gives it to the HUD. The bonus score offer is built
 * separately, because it belongs to the summary. SetGameplay comes last and passes the running
 * match to what has been built.
 */
#include "app/match/offer_parts.hpp"

#include "app/ads.hpp"
#include "app/services.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/remote/remote_records.hpp"
#include "hud/offers/offer_frame.hpp"
#include "hud/offers/offer_panels.hpp"

namespace app {

namespace {
// Measured downwards from the top edge of the slot; it is negated where it is used because the
// column is anchored to the top and y grows upwards.
constexpr float kTurnOffersTop = 495;
constexpr float kTurnOffersSpacing = 24;
}  // namespace

OfferParts::OfferParts(Services& services, widgets::Kit& kit, hud::LevelUIController& hud)
    : services_(services), hud_(hud) {
  auto& slot = hud.Layout().offersSlot;
  slot.SetActive(true);
  // The turn-start offers that wait for a press stand one under the other below the opponent's hand,
  // so that two at once never cover each other.
  auto& column = widgets::Add(slot, "turn_offers", widgets::Place::At({0.5f, 1}, {0, -kTurnOffersTop}, {880, 700}));
  auto& stack = column.Add<engine::ui::LayoutGroup>(engine::ui::LayoutGroup::Kind::Vertical);
  stack.spacing = kTurnOffersSpacing;
  stack.childAlignment = engine::ui::align::kUpperCenter;
  // Only the first two panels go into the column, stacked in the order they are built. The golden
  // tile also receives the slot itself, and the remaining offers are placed straight in the slot,
  // outside the stacking.
  BuildExtraOpponentDominoes(kit, column);
  BuildGoldenTile(kit, column, slot);
  BuildSendBackToBoneyard(kit, slot);
  BuildStealPoints(kit, slot, hud);
  BuildDestroyDomino(kit, slot, hud);
  // Has to follow the Build calls, since they fill in the widget pointers it is made from.
  offers_ = std::make_unique<hud::LevelOffers>(widgets_);
  hud.SetOffers(*offers_);
}

OfferParts::~OfferParts() = default;

// The bonus score offer is optional here. If BuildBonusScore runs after this call, that offer does
// not receive the match until SetGameplay is called again.
void OfferParts::SetGameplay(match::GameplaySystem& gameplay) {
  offers_->SetGameplay(gameplay);
  if (bonusScore_) bonusScore_->SetGameplay(gameplay);
}

// Each call creates and keeps another resource, even for a name already used, so call it once per
// name and share the reference. The name serves as the identity, and the reward key is derived
// from it: steal_points gives reward_steal_points. Resources are held by pointer, so references
// returned earlier survive later calls.
foundation::Resource& OfferParts::NewResource(std::string name) {
  foundation::Item item{name, name, "reward_" + name};
  resources_.push_back(std::make_unique<foundation::Resource>(services_.variables,
                                                              foundation::StoredVariable::Identity{name, name},
                                                              std::move(item), &services_.resourceReporting));
  return *resources_.back();
}

// The pattern the other offers follow: build the panel, attach the offer to it, then give the
// button a resource, a test for whether the reward can be given and the action that gives it. The
// two callbacks refer to the offer itself, so it must live as long as the button.
void OfferParts::BuildExtraOpponentDominoes(widgets::Kit& kit, engine::Node& slot) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildExtraDominoesPanel(kit, slot);
  auto& offer = layout.panel.featureRoot.Add<hud::UI_ExtraOpponentDominoes>(
      layout.panel, services_.Records().giveDominoes, ads, kit.localizer);
  layout.icon.Add<hud::UI_ExtraBonesButtonImgHandler>(services_.Records().giveDominoes);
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

void OfferParts::BuildGoldenTile(widgets::Kit& kit, engine::Node& column, engine::Node& slot) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildGoldenTilePanel(kit, column, slot);
  // Created before the step, which keeps a plain pointer to it. The member owns the flag, so it
  // outlasts this method and stays valid for the step.
  goldenTileTutorialShown_ = std::make_unique<foundation::BoolVariable>(
      services_.variables, foundation::StoredVariable::Identity{"golden_tile_tutorial", "golden_tile_tutorial"}, false);
  match::TutorialStep step{.stepCompleted = goldenTileTutorialShown_.get(),
                           .stepText = "tutorial_step_golden_tile",
                           .showTapToContinue = true};
  // Taken once and shared, so that the offer and its button work on the same count of golden
  // tiles.
  auto& units = NewResource("golden_tile");
  auto& offer = layout.panel.featureRoot.Add<hud::UI_GoldenTile>(layout.panel, services_.Records().goldenTile, ads,
                                                                 units, std::move(step), kit.localizer);
  widgets_.goldenTile = &offer;
  widgets_.goldenTileButton = &layout.button.Add<hud::UI_GoldenTileRewardedButton>(ads, offer, units);
}

// Unlike the turn offers, this one is attached to the root of the panel and not to its feature
// root, and it also needs the HUD.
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

// Built like the steal points offer, on the panel's root and with the HUD; its reward is tied to
// CanDestroy.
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

// The panel becomes a sibling of the summary's rewards panel, so that panel must already have a
// parent when this is called.
hud::SummaryBonusScore& OfferParts::BuildBonusScore(widgets::Kit& kit, const hud::SummaryLayout& summary) {
  auto& ads = services_.GetAds().rewarded;
  auto layout = hud::BuildBonusScorePanel(kit, *summary.rewardsPanel.Parent());
  auto& offer = layout.panel.featureRoot.Add<hud::UI_BonusScore>(
      layout.panel, hud::BonusScoreSummary{summary.player.roundPoints, summary.player.totalPoints},
      services_.Records().bonusScore, ads, hud_);
  // The reward is moved into the button's callback, which then owns it; the offer and the resource
  // inside are still only referred to.
  hud::OfferReward reward{NewResource("bonus_score"), "bonus_score_rewarded_ad",
                          [&offer] { return offer.CanAddScore(); }, [&offer] { offer.AddScore(); }};
  layout.button.Add<hud::UI_BonusScoreRewardedButton>(ads, offer,
                                                      [reward = std::move(reward)] { hud::GrantOfferReward(reward); });
  // Remembered so that SetGameplay can reach this offer, which is not among the widgets given to
  // LevelOffers.
  bonusScore_ = &offer;
  return offer;
}

}  // namespace app
