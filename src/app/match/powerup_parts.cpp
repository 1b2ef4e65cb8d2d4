/*
 * Joins the power-up payment to the profile's stocks, the rewarded ads and the running match. The
 * constructor makes the controller, BuildBar puts a bar that works with it into the HUD, and
 * Connect gives it the match through a small adapter. The time-out popup's extra time goes through
 * the same controller as the bar.
 */
#include "app/match/powerup_parts.hpp"

#include "app/services.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/level_ui_layout.hpp"
#include "hud/powerups/powerup_bar_layout.hpp"
#include "match/gameplay_system.hpp"

namespace app {

// The running match, as the payment asks it whether and how a power-up acts.
class PowerupParts::MatchUser : public hud::PowerupUser {
 public:
  explicit MatchUser(match::GameplaySystem& gameplay) : gameplay_(gameplay) {}
  bool CanUsePowerup(hud::EPowerup powerup) const override { return gameplay_.CanUsePowerup(powerup); }
  engine::Task<bool> UsePowerup(hud::EPowerup powerup, bool highCPM) override {
    return gameplay_.UsePowerup(powerup, highCPM);
  }

 private:
  match::GameplaySystem& gameplay_;
};

PowerupParts::PowerupParts(Services& services, widgets::Kit& kit)
    : services_(services), kit_(kit), variables_(services.variables, services.Remote()) {
  auto& inventory = services.Profile().GetInventory();
  using profile::Stock;
  // The stocks and the ad-only flags are given by position, with no names beside them, so their
  // order carries the meaning. The no-ad callback keeps a reference to services, which must
  // outlive the controller.
  controller_ = std::make_unique<hud::PowerupsController>(hud::PowerupsController::Parts{
      .adsHandler = services.GetAds().rewarded,
      .adNotLoaded = [&services] { services.states.adNotLoaded.Activate(); },
      .stocks = {&inventory.Get(Stock::LuckyDraw), &inventory.Get(Stock::ChangeDomino),
                 &inventory.Get(Stock::RedrawDominoes), &inventory.Get(Stock::RemoveDomino),
                 &inventory.Get(Stock::Hints), &inventory.ExtraTime(), &inventory.Get(Stock::ShowDominoes)},
      .rewardedOnlyPowerups = {&variables_.rewardedOnlyLuckyDraw, &variables_.rewardedOnlyRedraw,
                               &variables_.rewardedOnlyShowDominoes, &variables_.rewardedOnlyHints}});
}

// Stands here, where MatchUser is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
PowerupParts::~PowerupParts() = default;

void PowerupParts::BuildBar(hud::LevelHudLayout& layout, hud::LevelUIController& hud, std::function<bool()> isOnline) {
  auto& match = services_.Match();
  bar_ = &hud::BuildPowerupBar({.kit = kit_,
                                .barSlot = layout.powerupBarSlot,
                                .luckyDrawSlot = layout.boneyardLuckyDraw,
                                .overlay = layout.overBoard,
                                .controller = *controller_,
                                .ads = services_.GetAds().rewarded,
                                .audio = services_.Audio(),
                                .random = sparks_,
                                .coins = services_.Profile().GetInventory().Coins(),
                                .variables = variables_,
                                .isTutorialActive = services_.Tutorial().isPowerupTutorialActive,
                                .parts = {.globalCurrentLevel = services_.Profile().Stored().achievedLevel,
                                          .variables = variables_,
                                          .changeDominoStep2Tutorial = variables_.changeDominoStep2Tutorial,
                                          .tutorialCompleted =
                                              [&tutorial = services_.Tutorial()] {
                                                // A tutorial that is switched off counts as
                                                // completed: with completed false and enabled false
                                                // this gives true, and only an enabled, unfinished
                                                // one gives false.
                                                return tutorial.tutorialCompleted.Value() ||
                                                       !tutorial.tutorialEnabled.Value();
                                              },
                                          .roundTimer = [&match] { return match.turnSeconds.Value(); },
                                          .isOnline = std::move(isOnline)}});
  hud.SetPowerupBar(*bar_);
}

void PowerupParts::Connect(match::GameplaySystem& gameplay) {
  // The controller gets a bare pointer, so user_ keeps the adapter alive. A second call frees the
  // old adapter before Init passes on the new one, so the controller must not be used between
  // these lines.
  user_ = std::make_unique<MatchUser>(gameplay);
  controller_->Init(user_.get());
}

void PowerupParts::PayForExtraTime(std::function<void()> grant) {
  controller_->TryUsePowerup(static_cast<int>(hud::EPowerup::ExtraTime), std::move(grant));
}

bool PowerupParts::ExtraTimePaidByAd() const { return controller_->PaidByAd(hud::EPowerup::ExtraTime); }

}  // namespace app
