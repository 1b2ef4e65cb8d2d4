// The lucky spin's state, apart from its screens: the remote switch, unlock and prize list, the
// stored prize that a spin has won and not yet paid, and the two moves that keep them true
// together. A spin spends its unit and stores its prize in the same frame, and collecting pays the
// prize and clears it in the same frame, so saved progress holds either both changes or neither:
// a game killed mid-spin finds its prize at the next start, once, and never a second time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/remote/resource.hpp"
#include "foundation/variables/serializers.hpp"
#include "profile/lucky_spin/wheel_prizes.hpp"
#include "profile/profile_handler.hpp"

namespace profile {

// A prize won and not yet paid; no slice means none.
struct LuckySpinPending {
  int slice = -1;
  std::string resource;
  int amount = 0;

  bool IsSet() const { return slice >= 0; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckySpinPending, slice, resource, amount)

// Made before the saved progress loads.
struct LuckySpinVariables {
  LuckySpinVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  foundation::BoolVariable_Configurable enabled;
  // Rounds played from which the home button opens the wheel.
  foundation::IntVariable_Configurable unlock;
  // With no spins left, always pay with a rewarded ad, even when the coins would do.
  foundation::BoolVariable_Configurable rewardedWhenNoStock;
  foundation::RecordConfigurable<WheelPrizes> prizes;
  foundation::RecordVariable<LuckySpinPending> pending;
};

class LuckySpin {
 public:
  static constexpr const char* kSource = "lucky_spin";
  static constexpr const char* kAdSource = "rewarded_ad";

  struct Parts {
    LuckySpinVariables& variables;
    // The stock of spins, which buys with the coins.
    foundation::Resource_SoftCurrency& spins;
    ProfileHandler& profileHandler;
    // The wheel's own source, so that a spin never moves the deals and moves of a match.
    engine::Random& random;
  };

  explicit LuckySpin(Parts parts) : parts_(parts) {}

  bool IsUnlocked(int roundsPlayed) const;
  // The remote prizes when they can stand on the wheel, else the default ones.
  const std::vector<WheelPrize>& Prizes() const;
  SpinPayment Payment() const;
  foundation::Resource_SoftCurrency& Spins() { return parts_.spins; }

  // Draws a prize, spends a spin for it and keeps it as pending; the slice it stands on, or none
  // when no spin is left or a prize already waits.
  std::optional<int> Spin();
  // A rewarded ad has paid one spin.
  void AwardSpinFromAd() { parts_.spins.Award(1, kAdSource); }
  // One spin bought with coins; false, and nothing spent, when they do not suffice.
  bool BuySpin() { return parts_.spins.TryConvertFromHardCurrency(1, kSource); }

  const LuckySpinPending& Pending() const { return parts_.variables.pending.Value(); }
  [[nodiscard]] engine::Subscription OnPendingChanged(std::function<void()> callback) {
    return parts_.variables.pending.Subscribe(std::move(callback));
  }
  // The pending prize as the reward screens list it; empty when none waits.
  std::vector<foundation::RewardConfig> PendingRewards() const;
  // Pays the pending prize (twice over when doubled) and clears it, with its flights; false when
  // none waits, so a second collect pays nothing.
  bool Collect(bool doubled, Flights flights = {});

 private:
  Parts parts_;
  mutable std::string reportedProblem_;
};

}  // namespace profile
