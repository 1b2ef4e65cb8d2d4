// How a tapped power-up is paid for, and its hand-over to the match. A power-up is paid from the
// player's stock of it; with none, coins buy one unless remote configuration keeps it for rewarded
// ads; a rewarded ad pays when coins cannot. One that the match cannot use at the moment is refused
// before anything is paid. After the match has applied it the turn clocks run again.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/task/task.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/resource.hpp"
#include "match/powerup.hpp"

namespace hud {

using match::EPowerup;

// The match as the power-ups reach it.
class PowerupUser {
 public:
  virtual ~PowerupUser() = default;
  virtual bool CanUsePowerup(EPowerup powerup) const = 0;
  // Answers whether the power-up took effect.
  virtual engine::Task<bool> UsePowerup(EPowerup powerup, bool highCPM) = 0;
};

class PowerupsController {
 public:
  // The stock of each paid power-up, in the order of the enum from `LuckyDraw` to `ShowDominoes`.
  using Stocks = std::array<foundation::Resource_SoftCurrency*, 7>;
  // Lucky draw, redraw, show dominoes and hints, in that order: when set, never bought with coins.
  using RewardedOnly = std::array<const foundation::BoolVariable_Configurable*, 4>;

  struct Parts {
    foundation::RewardedAdsHandler& adsHandler;
    // Opens the popup that tells the player no ad could be had.
    std::function<void()> adNotLoaded;
    Stocks stocks{};
    RewardedOnly rewardedOnlyPowerups{};
  };

  explicit PowerupsController(Parts parts) : parts_(parts) {}

  void Init(PowerupUser* gameplaySystem) { gameplaySystem_ = gameplaySystem; }

  // A button's tap. `afterUse` runs once the power-up has taken effect.
  void TryUsePowerup(int powerupIndex, std::function<void()> afterUse = {});
  void TryUsePowerupHighCPM(int powerupIndex, std::function<void()> afterUse = {});
  // True when paid at once; false when nothing was paid or a rewarded ad was started.
  bool UsePowerup(EPowerup powerup, bool highCPM, std::function<void()> afterUse = {});
  // `refund` gives back what was paid if the power-up then takes no effect (its turn ended first).
  void PowerupUsed(EPowerup powerup, bool highCPM, std::function<void()> afterUse = {},
                   std::function<void()> refund = {});

  foundation::Resource_SoftCurrency* Stock(EPowerup powerup) const;
  // Whether the power-up is kept for rewarded ads.
  bool IsRewardedOnly(EPowerup powerup) const;
  // Whether a press now would be paid by a rewarded ad: no stock, and no coins spent on it.
  bool PaidByAd(EPowerup powerup) const;
  static std::string Source(EPowerup powerup);
  static std::string Placement(EPowerup powerup);

 private:
  // The source of a payment given back.
  static constexpr const char* kRefundSource = "powerup_refund";
  // How a press was paid for.
  enum class Payment { None, Stock, Coins, Ad };
  Payment Pay(EPowerup powerup, bool highCPM, std::function<void()> afterUse);
  std::function<void()> Refund(EPowerup powerup, Payment payment) const;
  void ShowRewardAd(EPowerup powerup, bool highCPM, std::function<void()> afterUse);
  // The handler is held by a checked handle: a use still running when the app ends outlives it.
  static engine::Task<> Apply(engine::Handle<foundation::RewardedAdsHandler> ads, PowerupUser* user, EPowerup powerup,
                              bool highCPM, std::function<void()> afterUse, std::function<void()> refund);

  Parts parts_;
  PowerupUser* gameplaySystem_ = nullptr;
};

}  // namespace hud
