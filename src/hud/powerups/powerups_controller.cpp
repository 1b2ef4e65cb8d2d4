/*
 * Takes payment for a power-up press and then lets the match act on it. Both taps go through Pay,
 * which refuses, takes a unit of stock, buys one with coins or starts a rewarded ad. Stock and
 * coins lead straight to PowerupUsed with a refund in hand; an ad leads there later, from its
 * reward callback, without one. Until Init has set the match, Pay refuses every press.
 */
#include "hud/powerups/powerups_controller.hpp"

#include "engine/core/log.hpp"

namespace hud {

namespace {
bool IsPaid(EPowerup powerup) { return powerup >= EPowerup::LuckyDraw && powerup <= EPowerup::ShowDominoes; }
}  // namespace

std::string PowerupsController::Source(EPowerup powerup) {
  return "powerup_used_" + std::string(match::PowerupName(powerup));
}

std::string PowerupsController::Placement(EPowerup powerup) {
  return std::string(match::PowerupName(powerup)) + "_used";
}

// Null for a value outside the paid range, which callers take as not payable. The minus one puts
// enum value 1 at index 0, so the stocks must keep the enum's order.
foundation::Resource_SoftCurrency* PowerupsController::Stock(EPowerup powerup) const {
  if (!IsPaid(powerup)) return nullptr;
  return parts_.stocks[static_cast<size_t>(powerup) - 1];
}

bool PowerupsController::IsRewardedOnly(EPowerup powerup) const {
  const foundation::BoolVariable_Configurable* flag = nullptr;
  // These indexes follow the order of `RewardedOnly`, not the enum's values. A power-up without a
  // flag, such as change domino, may be bought with coins.
  switch (powerup) {
    case EPowerup::LuckyDraw:
      flag = parts_.rewardedOnlyPowerups[0];
      break;
    case EPowerup::RedrawDominoes:
      flag = parts_.rewardedOnlyPowerups[1];
      break;
    case EPowerup::ShowDominoes:
      flag = parts_.rewardedOnlyPowerups[2];
      break;
    case EPowerup::Hints:
      flag = parts_.rewardedOnlyPowerups[3];
      break;
    default:
      break;
  }
  return flag && flag->Value();
}

// Foretells what Pay would do for an ordinary press, without spending. With 2 in stock it is
// false; with 0 and the rewarded-only flag set it is true even if the coins would suffice.
bool PowerupsController::PaidByAd(EPowerup powerup) const {
  const auto* stock = Stock(powerup);
  return stock && stock->Value() <= 0 && (IsRewardedOnly(powerup) || !stock->CanConvertFromHardCurrency());
}

void PowerupsController::TryUsePowerup(int powerupIndex, std::function<void()> afterUse) {
  auto powerup = static_cast<EPowerup>(powerupIndex);
  // Pay gets a copy of the callback: an ad keeps it until the reward, while a payment made at once
  // leaves the original for PowerupUsed.
  const auto payment = Pay(powerup, false, afterUse);
  if (payment == Payment::Stock || payment == Payment::Coins)
    PowerupUsed(powerup, false, std::move(afterUse), Refund(powerup, payment));
}

void PowerupsController::TryUsePowerupHighCPM(int powerupIndex, std::function<void()> afterUse) {
  auto powerup = static_cast<EPowerup>(powerupIndex);
  const auto payment = Pay(powerup, true, afterUse);
  if (payment == Payment::Stock || payment == Payment::Coins)
    PowerupUsed(powerup, true, std::move(afterUse), Refund(powerup, payment));
}

// Pays only. After true nothing has been applied yet and `afterUse` has been dropped, since Pay
// keeps it for an ad alone.
bool PowerupsController::UsePowerup(EPowerup powerup, bool highCPM, std::function<void()> afterUse) {
  const auto payment = Pay(powerup, highCPM, std::move(afterUse));
  return payment == Payment::Stock || payment == Payment::Coins;
}

PowerupsController::Payment PowerupsController::Pay(EPowerup powerup, bool highCPM, std::function<void()> afterUse) {
  auto* stock = Stock(powerup);
  if (!stock) return Payment::None;
  // Nothing is paid for a power-up that cannot act now.
  if (!gameplaySystem_ || !gameplaySystem_->CanUsePowerup(powerup)) return Payment::None;
  const std::string source = Source(powerup);
  if (stock->Value() > 0 && stock->TrySpend(1, source)) return Payment::Stock;
  // The well-paid form is an ad's button: it never takes the player's coins.
  if (highCPM || IsRewardedOnly(powerup) || !stock->TryConvertFromHardCurrency(1, source)) {
    ShowRewardAd(powerup, highCPM, std::move(afterUse));
    return Payment::Ad;
  }
  // The unit just bought is spent at once, and the press counts as coins so that its refund
  // returns the cost, not a unit.
  return stock->TrySpend(1, source) ? Payment::Coins : Payment::None;
}

// A unit from stock goes back to the stock; a unit bought for the press gives its coins back.
std::function<void()> PowerupsController::Refund(EPowerup powerup, Payment payment) const {
  auto* stock = Stock(powerup);
  if (!stock) return {};
  // Held by checked handles: a use still running when the app ends outlives the stocks.
  if (payment == Payment::Stock) {
    return [stock = engine::Handle<foundation::Resource>(stock)] {
      if (stock) stock->Award(1, kRefundSource);
    };
  }
  if (payment == Payment::Coins) {
    // The cost is read now, just after the purchase, so a later price change does not alter the
    // refund.
    return [coins = engine::Handle<foundation::Resource>(&stock->HardCurrency()), cost = stock->Cost()] {
      if (coins) coins->Award(cost, kRefundSource);
    };
  }
  return {};
}

void PowerupsController::ShowRewardAd(EPowerup powerup, bool highCPM, std::function<void()> afterUse) {
  parts_.adsHandler.ShowRewardAd(
      Placement(powerup), [this, powerup, highCPM, afterUse] { PowerupUsed(powerup, highCPM, afterUse); },
      [] { engine::log::Info("Powerups", "No reward"); },
      [this] {
        if (parts_.adNotLoaded) parts_.adNotLoaded();
      });
}

void PowerupsController::PowerupUsed(EPowerup powerup, bool highCPM, std::function<void()> afterUse,
                                     std::function<void()> refund) {
  engine::log::Info("Powerups", "Powerup used - {} {}", match::PowerupName(powerup), highCPM ? "True" : "False");
  // The task runs on after this returns, so Apply is static and owns its callbacks by value.
  Apply(&parts_.adsHandler, gameplaySystem_, powerup, highCPM, std::move(afterUse), std::move(refund)).Detach();
}

engine::Task<> PowerupsController::Apply(engine::Handle<foundation::RewardedAdsHandler> ads, PowerupUser* user,
                                         EPowerup powerup, bool highCPM, std::function<void()> afterUse,
                                         std::function<void()> refund) {
  bool used = false;
  // Whatever happens to the power-up, the clocks that its ad paused run again.
  try {
    if (user) used = co_await user->UsePowerup(powerup, highCPM);
  } catch (...) {
    if (ads) ads->ResumeTimers();
    throw;
  }
  // Paid for, it did not act (its turn ended while it waited for a choice): nothing is charged.
  if (!used && refund) refund();
  if (!ads) co_return;
  ads->ResumeTimers();
  if (used && afterUse) afterUse();
}

}  // namespace hud
