// The prize wheel's rules, apart from its picture: the eight weighted prizes and their checks, the
// weighted draw, where the wheel must stop to show a slice under the pointer, and how the spin
// button pays for a spin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"

namespace profile {

inline constexpr int kWheelSlices = 8;
inline constexpr float kSliceDegrees = 360.0f / kWheelSlices;
// Whole turns before the wheel settles on its slice.
inline constexpr int kSpinTurns = 5;

struct WheelPrize {
  std::string resource;
  int amount = 0;
  int weight = 0;

  bool operator==(const WheelPrize&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelPrize, resource, amount, weight)

struct WheelPrizes {
  std::vector<WheelPrize> prizes;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelPrizes, prizes)

// The list the wheel shows when the remote one cannot stand.
const std::vector<WheelPrize>& DefaultWheelPrizes();

// Why a list cannot go on the wheel, or none: it needs one prize a slice, each paying a positive
// amount of coins or of a stock, with a positive weight.
std::optional<std::string> WheelPrizesProblem(const std::vector<WheelPrize>& prizes);

// A slice drawn by weight: each slice's chance is its weight over the sum of them all.
int PickSlice(const std::vector<WheelPrize>& prizes, engine::Random& random);

// The wheel turns clockwise; its rotation is the clockwise angle in degrees from its rest, with
// slice 0 under the pointer at rest and the slices following clockwise.
// The rotation to stop at from `rotation`: the whole turns and then on to the slice's middle.
float SpinTarget(float rotation, int slice);
// The slice under the pointer at a rotation.
int SliceAtPointer(float rotation);
// How many slice borders have passed the pointer from rest to a rotation, for the ticks.
int BordersPassed(float rotation);

enum class SpinPayment { Spin, RewardedAd, BuyWithCoins };
// What a tap on the spin button does: a spin while there is stock; with none, a rewarded ad when
// the remote switch says so, else a spin bought with coins when they suffice, else an ad.
SpinPayment ChooseSpinPayment(int stock, bool rewardedWhenNoStock, bool canBuyWithCoins);

}  // namespace profile
