/*
 * Checks the wheel's rules without a screen: the weighted draw, the stopping angle, the test a
 * prize list must pass, the choice of payment, and the LuckySpin controller over a profile.
 * SpinTarget, SliceAtPointer and BordersPassed share one geometry, so a change in one has to be
 * matched in the others. In the controller a spin takes one from the stock and leaves a pending
 * prize, which Collect pays and clears; the prize is saved, so this has to hold across a restart
 * too.
 */
#include "profile/lucky_spin/lucky_spin.hpp"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "profile_fixture.hpp"

namespace profile {
namespace {

std::vector<WheelPrize> Weighted(std::array<int, kWheelSlices> weights) {
  std::vector<WheelPrize> prizes;
  for (int weight : weights) prizes.push_back({"coins", 10, weight});
  return prizes;
}

TEST(WheelPrizesTest, SlicesAreDrawnInProportionToTheirWeights) {
  // The weights add up to 100, so each is a percentage. Slice 7, at 3, is expected 3000 times in
  // 100000 draws and may be off by 3000 * 0.06 + 50 = 230; the flat 50 gives the rare slices room,
  // as chance moves small counts by a larger share.
  const std::array<int, kWheelSlices> weights{24, 14, 16, 14, 12, 8, 9, 3};
  const auto prizes = Weighted(weights);
  engine::Random random(7);
  constexpr int kDraws = 100'000;
  std::array<int, kWheelSlices> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[size_t(PickSlice(prizes, random))];
  for (size_t i = 0; i < weights.size(); ++i) {
    const double expected = kDraws * weights[i] / 100.0;
    EXPECT_NEAR(counts[i], expected, expected * 0.06 + 50) << "slice " << i;
  }
}

TEST(WheelPrizesTest, ASeedReplaysTheSameDrawsAndAHeavySliceTakesNearlyAll) {
  const auto prizes = Weighted({1, 1, 1, 1, 1, 1, 1, 1});
  engine::Random first(42), second(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(PickSlice(prizes, first), PickSlice(prizes, second));
  // The weights add up to 1007, so slice 6 is expected about 993 times in 1000; 980 leaves room
  // for chance.
  const auto heavy = Weighted({1, 1, 1, 1, 1, 1, 1000, 1});
  engine::Random random(3);
  int sixes = 0;
  for (int i = 0; i < 1000; ++i) sixes += PickSlice(heavy, random) == 6;
  EXPECT_GT(sixes, 980);
}

// However the wheel stands, it turns five whole turns and on to the slice, which then lies under
// the pointer; and a tick sounds at every border it passes.
TEST(WheelPrizesTest, TheLandingAngleBringsTheChosenSliceUnderThePointer) {
  for (float from : {0.0f, 10.0f, 22.4f, 22.6f, 180.0f, 359.9f, 765.0f, -45.0f}) {
    for (int slice = 0; slice < kWheelSlices; ++slice) {
      const float to = SpinTarget(from, slice);
      EXPECT_EQ(SliceAtPointer(to), slice) << "from " << from;
      // From 0 to slice 6 the wheel goes 5 * 360 + 90 = 1890 degrees, since slice 6 is under the
      // pointer at 360 - 6 * 45 = 90. The way on to the slice is less than one turn, hence the
      // upper bound; the 0.01 allows for float rounding.
      EXPECT_GE(to - from, kSpinTurns * 360.0f - 0.01f) << "from " << from << " to slice " << slice;
      EXPECT_LT(to - from, (kSpinTurns + 1) * 360.0f) << "from " << from << " to slice " << slice;
      const float offset = std::fmod(to, 360.0f);
      EXPECT_NEAR(std::fmod(offset + slice * kSliceDegrees, 360.0f), 0, 0.01f) << "stops at the slice's middle";
    }
  }
  struct Case {
    float rotation;
    int slice;
  };
  // A growing angle counts the slices down: 45 degrees brings slice 7 and 315 brings slice 1. A
  // slice reaches 22.5 degrees to both sides of its middle, so 22 is still slice 0 and 23 is slice
  // 7; -90 reads as 270, slice 2.
  for (auto [rotation, slice] : {Case{0, 0}, Case{22, 0}, Case{23, 7}, Case{45, 7}, Case{315, 1}, Case{180, 4},
                                 Case{-90, 2}, Case{3 * 360 + 90, 6}}) {
    EXPECT_EQ(SliceAtPointer(rotation), slice) << rotation;
  }
  EXPECT_EQ(BordersPassed(SpinTarget(0, 0)), kSpinTurns * kWheelSlices);
  // The last 90 degrees cross the borders at 22.5 and 67.5, two more than the 40 of five full
  // turns.
  EXPECT_EQ(BordersPassed(SpinTarget(0, 6)), kSpinTurns * kWheelSlices + 2);
  EXPECT_EQ(BordersPassed(22), 0);
  EXPECT_EQ(BordersPassed(23), 1);
}

TEST(WheelPrizesTest, AListStandsOnlyWithOnePayingPrizeForEachSlice) {
  EXPECT_EQ(WheelPrizesProblem(DefaultWheelPrizes()), std::nullopt);
  EXPECT_EQ(WheelPrizesProblem(Weighted({1, 2, 3, 4, 5, 6, 7, 8})), std::nullopt);
  auto with = [](size_t index, WheelPrize prize) {
    auto prizes = DefaultWheelPrizes();
    prizes[index] = std::move(prize);
    return prizes;
  };
  auto seven = DefaultWheelPrizes();
  seven.pop_back();
  auto nine = DefaultWheelPrizes();
  nine.push_back({"coins", 1, 1});
  // Refused are a count other than one per slice, unknown resources, amounts or weights below 1,
  // and a weight of 2000000000, which fits a 32-bit int but is still too much.
  for (const auto& bad : {seven, nine, std::vector<WheelPrize>{}, with(2, {"diamonds", 5, 3}), with(0, {"exp", 5, 3}),
                          with(3, {"coins", 0, 3}), with(4, {"hints", -2, 3}), with(5, {"coins", 10, 0}),
                          with(7, {"lucky_spin", 1, -1}), with(6, {"coins", 10, 2000000000})}) {
    EXPECT_NE(WheelPrizesProblem(bad), std::nullopt);
  }
  EXPECT_EQ(WheelPrizesProblem(with(1, {"lucky_spin", 1, 2})), std::nullopt) << "a spin may win a spin";
}

TEST(WheelPrizesTest, TheSpinButtonPaysByStockThenBySwitchThenByCoinsThenByAd) {
  struct Case {
    int stock;
    bool rewardedWhenNoStock;
    bool canBuy;
    SpinPayment payment;
  };
  // The switch matters only at a stock of 0 or less: with 3 in stock it is passed over, and with
  // none it leads to an ad whether or not the coins suffice. A stock of -1 counts as none.
  for (auto c : {Case{1, false, false, SpinPayment::Spin}, Case{3, true, true, SpinPayment::Spin},
                 Case{0, false, true, SpinPayment::BuyWithCoins}, Case{0, false, false, SpinPayment::RewardedAd},
                 Case{0, true, true, SpinPayment::RewardedAd}, Case{0, true, false, SpinPayment::RewardedAd},
                 Case{-1, false, true, SpinPayment::BuyWithCoins}}) {
    EXPECT_EQ(ChooseSpinPayment(c.stock, c.rewardedWhenNoStock, c.canBuy), c.payment)
        << c.stock << " " << c.rewardedWhenNoStock << " " << c.canBuy;
  }
}

// The controller over a profile whose coins start at 100 and whose spins cost 100 each.
class LuckySpinTest : public testing::ProfileTest {
 protected:
  foundation::Resource_SoftCurrency& Spins() { return inventory.Get(Stock::LuckySpin); }
  void SetPrizes(std::vector<WheelPrize> prizes) { variables.prizes.SetValue({std::move(prizes)}); }

  LuckySpinVariables variables{registry, remote};
  engine::Random random{5};
  LuckySpin luckySpin{{.variables = variables, .spins = Spins(), .profileHandler = profile, .random = random}};
};

TEST_F(LuckySpinTest, ASpinSpendsOneAndItsPrizeIsPaidOnceOnCollect) {
  std::vector<WheelPrize> prizes(kWheelSlices, {"hints", 3, 1});
  prizes[5] = {"coins", 70, 1000};
  SetPrizes(prizes);
  Spins().SetValue(1);
  auto slice = luckySpin.Spin();
  ASSERT_TRUE(slice);
  EXPECT_EQ(Spins().Value(), 0);
  EXPECT_EQ(luckySpin.Pending().resource, luckySpin.Prizes()[size_t(*slice)].resource);
  EXPECT_FALSE(luckySpin.Spin()) << "no second spin while a prize waits";
  const int coins = Coins();
  const int hints = inventory.Get(Stock::Hints).Value();
  EXPECT_TRUE(luckySpin.Collect(false));
  EXPECT_FALSE(luckySpin.Collect(false));
  EXPECT_FALSE(luckySpin.Collect(true));
  const int paid = (Coins() - coins) + (inventory.Get(Stock::Hints).Value() - hints);
  // Slice 5 comes up in about 993 of 1000 spins, but another one may. Adding both differences
  // gives 70 or 3, so the check holds whichever is drawn, and the two refused collects must add
  // nothing.
  EXPECT_EQ(paid, *slice == 5 ? 70 : 3);
  EXPECT_FALSE(luckySpin.Pending().IsSet());
}

TEST_F(LuckySpinTest, ADoubledCollectPaysTwiceTheAmount) {
  auto prizes = DefaultWheelPrizes();
  for (auto& prize : prizes) prize = {"coins", 40, 1};
  SetPrizes(prizes);
  Spins().SetValue(1);
  ASSERT_TRUE(luckySpin.Spin());
  const int coins = Coins();
  EXPECT_TRUE(luckySpin.Collect(true));
  EXPECT_EQ(Coins() - coins, 80);
}

TEST_F(LuckySpinTest, WithNoSpinLeftNothingIsDrawnOrSpent) {
  Spins().SetValue(0);
  EXPECT_FALSE(luckySpin.Spin());
  EXPECT_FALSE(luckySpin.Pending().IsSet());
  EXPECT_EQ(Spins().Value(), 0);
  EXPECT_FALSE(luckySpin.Collect(false));
}

// The saved texts of a run stopped between the spin and the collect, as the next start loads them:
// the spin stays spent, the prize is paid at that start, and once only.
TEST_F(LuckySpinTest, APrizeLeftByAStoppedGameIsPaidAtTheNextStartOnceOnly) {
  auto prizes = DefaultWheelPrizes();
  for (auto& prize : prizes) prize = {"coins", 25, 1};
  SetPrizes(prizes);
  Spins().SetValue(2);
  ASSERT_TRUE(luckySpin.Spin());
  // Both texts are taken after the spin and before the collect, so they hold one pending prize and
  // a stock of 1.
  const std::string pendingText = variables.pending.SerializedSave();
  const std::string spinsText = Spins().SerializedSave();

  foundation::VariableRegistry nextRegistry{engine.GetDispatcher()};
  LuckySpinVariables next{nextRegistry, remote};
  next.pending.SerializedLoad(pendingText);
  Spins().SerializedLoad(spinsText);
  EXPECT_EQ(Spins().Value(), 1);
  const int coins = Coins();
  LuckySpin nextRun{{.variables = next, .spins = Spins(), .profileHandler = profile, .random = random}};
  EXPECT_TRUE(nextRun.Collect(false));
  EXPECT_EQ(Coins() - coins, 25);

  // The third start loads what the second saved after paying; a gain of 25 and not 50 shows that
  // Collect also cleared the value that gets saved.
  LuckySpinVariables third{nextRegistry, remote};
  third.pending.SerializedLoad(next.pending.SerializedSave());
  LuckySpin thirdRun{{.variables = third, .spins = Spins(), .profileHandler = profile, .random = random}};
  EXPECT_FALSE(thirdRun.Collect(false));
  EXPECT_EQ(Coins() - coins, 25);
}

TEST_F(LuckySpinTest, AListThatCannotStandGivesWayToTheDefaultOne) {
  // One slice is too few, so the whole list is dropped, not filled up with defaults.
  SetPrizes({{"coins", 10, 1}});
  EXPECT_EQ(luckySpin.Prizes(), DefaultWheelPrizes());
  auto prizes = Weighted({1, 1, 1, 1, 1, 1, 1, 1});
  SetPrizes(prizes);
  EXPECT_EQ(luckySpin.Prizes(), prizes);
}

TEST_F(LuckySpinTest, TheWheelIsOpenFromTheRemoteNumberOfRoundsWhileSwitchedOn) {
  variables.enabled.SetValue(true);
  variables.unlock.SetValue(3);
  EXPECT_FALSE(luckySpin.IsUnlocked(2));
  EXPECT_TRUE(luckySpin.IsUnlocked(3));
  variables.enabled.SetValue(false);
  EXPECT_FALSE(luckySpin.IsUnlocked(10));
}

}  // namespace
}  // namespace profile
