/*
 * Holds the wheel's rules apart from any screen or saved state: which prize lists are valid, how a
 * slice is drawn by weight, how slices and degrees of turn convert, and how a spin is paid.
 * Rotations are clockwise degrees that keep growing over whole turns.
 */
#include "profile/lucky_spin/wheel_prizes.hpp"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "profile/inventory.hpp"

namespace profile {
namespace {
// The slice borders lie half a slice either side of each slice's middle.
constexpr float kHalfSlice = kSliceDegrees / 2;

bool PaysSomething(const std::string& resource) {
  if (resource == "coins") return true;
  for (int i = 0; i < kStocks; ++i) {
    if (StockName(static_cast<Stock>(i)) == resource) return true;
  }
  return false;
}

// fmod keeps the sign of its input, so -90 stays -90 there and becomes 270 here.
float Wrap(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

// The weights add up to 100, so each reads as a percentage.
const std::vector<WheelPrize>& DefaultWheelPrizes() {
  static const std::vector<WheelPrize> prizes{
      {"coins", 50, 24},        {"lucky_draw", 1, 14}, {"coins", 100, 16},      {"hints", 2, 14},
      {"change_domino", 1, 12}, {"coins", 250, 8},     {"show_dominoes", 1, 9}, {"coins", 500, 3},
  };
  return prizes;
}

constexpr int kMaxWeight = 1'000'000;

// Returns the first problem found, or nothing when the list can be used.
std::optional<std::string> WheelPrizesProblem(const std::vector<WheelPrize>& prizes) {
  if (prizes.size() != kWheelSlices) return fmt::format("{} prizes for {} slices", prizes.size(), kWheelSlices);
  for (size_t i = 0; i < prizes.size(); ++i) {
    const auto& prize = prizes[i];
    if (!PaysSomething(prize.resource)) return fmt::format("prize {} pays unknown \"{}\"", i, prize.resource);
    if (prize.amount <= 0) return fmt::format("prize {} pays {}", i, prize.amount);
    // Eight of the largest weights still add up within an int.
    if (prize.weight <= 0 || prize.weight > kMaxWeight) return fmt::format("prize {} has weight {}", i, prize.weight);
  }
  return std::nullopt;
}

int PickSlice(const std::vector<WheelPrize>& prizes, engine::Random& random) {
  const int total =
      std::accumulate(prizes.begin(), prizes.end(), 0, [](int sum, const WheelPrize& p) { return sum + p.weight; });
  // An empty list ends here with slice 0.
  if (total <= 0) return 0;
  int draw = random.Range(0, total);
  // Walks the weights until the draw falls inside one: with the default list, 40 less 24 and 14
  // leaves 2, which is below 16, so slice 2 wins.
  for (size_t i = 0; i < prizes.size(); ++i) {
    if (draw < prizes[i].weight) return static_cast<int>(i);
    draw -= prizes[i].weight;
  }
  return static_cast<int>(prizes.size()) - 1;
}

// Slice i rests at i slices clockwise of the pointer, so the wheel brings it up by turning on to
// the rest of the circle from there.
float SpinTarget(float rotation, int slice) {
  const float stop = Wrap(360.0f - slice * kSliceDegrees);
  // From 90 degrees to slice 2, which stops at 270, this is 180; it is never negative, so the
  // wheel never turns back.
  const float onward = Wrap(stop - Wrap(rotation));
  return rotation + kSpinTurns * 360.0f + onward;
}

// The inverse of SpinTarget: 270 gives 112.5, and so slice 2.
int SliceAtPointer(float rotation) {
  const float underPointer = Wrap(360.0f - Wrap(rotation) + kHalfSlice);
  return static_cast<int>(underPointer / kSliceDegrees) % kWheelSlices;
}

// Not wrapped, so the count keeps changing over whole turns: 22 degrees gives 0 and 23 gives 1.
int BordersPassed(float rotation) { return static_cast<int>(std::floor((rotation + kHalfSlice) / kSliceDegrees)); }

SpinPayment ChooseSpinPayment(int stock, bool rewardedWhenNoStock, bool canBuyWithCoins) {
  if (stock > 0) return SpinPayment::Spin;
  if (rewardedWhenNoStock) return SpinPayment::RewardedAd;
  return canBuyWithCoins ? SpinPayment::BuyWithCoins : SpinPayment::RewardedAd;
}

}  // namespace profile
