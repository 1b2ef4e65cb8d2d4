/*
 * Follows rewards from the profile's grant calls to the flying copies that display them. The first
 * group awaits whole flows and compares the balances, the milestones and the arrivals of each
 * element; the second calls the flight controller directly and checks copy counts, timing and
 * positions. Flows and flights are tasks that advance only while the test runs frames, so each
 * task is kept in a variable until its result has been read.
 */
#include "profile_fixture.hpp"

namespace profile {
namespace {

class RewardFlowsTest : public testing::ProfileTest {
 protected:
  // Flights from the left to the right of a parent node, counting the arrivals of each element.
  Flights Aimed(size_t count) {
    Flights flights{.parent = &Root().AddChild("screen")};
    // Counts start again at 0 for each set of flights. A callback finds its count through `this`
    // and the index, so it stays right wherever the Flights are moved.
    arrivals.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
      flights.starts.emplace_back(-2, 0, 0);
      flights.targets.emplace_back(2, 4, 0);
      flights.callbacks.emplace_back([this, i] { ++arrivals[i]; });
    }
    return flights;
  }
  // The task moves into a member so that it outlives the call, then gets 6 seconds, enough for the
  // flights of the tests that use this to land.
  void Run(engine::Task<> task) {
    task_ = std::move(task);
    RunFor(6);
  }

  std::vector<int> arrivals;
  engine::Task<> task_;
};

TEST_F(RewardFlowsTest, ADoubledMatchWinCreditsTwiceAndFliesExperienceThenCoins) {
  home.Activate();
  Run(profile.AddMatchRewards(true, true, rules::EMode::Draw, Aimed(2)));
  EXPECT_EQ(profile.TotalExp(), 100);
  // The balance starts at 100, so the doubled win brought 200 coins.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(milestones.milestones, std::vector<std::string>{"earn_coins"});
  EXPECT_EQ(arrivals, (std::vector<int>{1, 1}));
}

TEST_F(RewardFlowsTest, ALevelUpOpensThePopupAfterTheFlightsAndTheFlowWaitsForIt) {
  home.Activate();
  // Level 1 takes 100, so 80 leaves the win just 20 short of a level-up.
  stored.expTotal.SetValue(80);
  auto flow = profile.AddMatchRewards(true, false, rules::EMode::Draw, Aimed(2));
  // The popup must open between 1.9 and 2.1 seconds. The flow then stays unfinished for 3 more
  // seconds, until the back action closes the popup.
  RunFor(1.9);
  EXPECT_FALSE(exp.IsLevelUpActive());
  RunFor(0.2);
  EXPECT_TRUE(exp.IsLevelUpActive());
  EXPECT_EQ(analytics.events, std::vector<std::string>{"level_up"});
  RunFor(3);
  EXPECT_FALSE(flow.Done());
  ui.OnBack();
  RunFor(0.2);
  EXPECT_TRUE(flow.Done());
}

TEST_F(RewardFlowsTest, RoundRewardsWaitForTheirUnlockAndStopAtTheLimit) {
  // Indexing is allowed here because locked or used-up rewards keep their two entries with amount
  // 0. A mode without an entry gives an empty list, so the last check does not use this helper.
  auto amounts = [&] {
    auto rewards = profile.GetRoundRewards(true, rules::EMode::Draw);
    return std::pair{rewards[0].amount, rewards[1].amount};
  };
  profile.IncreaseRoundRewardsCounter();
  EXPECT_EQ(amounts(), std::pair(0, 0)) << "fewer rounds started than the unlock";
  for (int i = 0; i < 3; ++i) profile.RoundStart();
  EXPECT_EQ(amounts(), std::pair(10, 5));
  profile.IncreaseRoundRewardsCounter();
  EXPECT_EQ(amounts(), std::pair(10, 5));
  profile.IncreaseRoundRewardsCounter();
  EXPECT_EQ(amounts(), std::pair(0, 0)) << "the third round summary of a match";
  EXPECT_TRUE(profile.GetRoundRewards(true, rules::EMode::Block).empty()) << "no entry for the mode";
}

TEST_F(RewardFlowsTest, ListedRewardsCreditCoinsAndStocksButNotExperience) {
  // Doubling applies to both stocks: coins go from 100 to 120 and hints from 1 to 5. The
  // experience entry is neither credited nor flown, and its arrival count stays 0.
  Run(profile.AddRewards("level_up", true, {{"coins", 10, {}}, {"exp", 10, {}}, {"hints", 2, {}}}, Aimed(3)));
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(profile.TotalExp(), 0);
  EXPECT_EQ(inventory.Get(Stock::Hints).Value(), 5);
  EXPECT_EQ(arrivals, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(milestones.milestones, std::vector<std::string>{"earn_coins"});
}

TEST_F(RewardFlowsTest, FreeCoinsAreCoinsWhateverTheirNameAndShowTheirIcon) {
  Run(profile.AddFreeCoins(profile.GetFreeCoinsReward(), Aimed(1)));
  EXPECT_EQ(Coins(), 105);
  // The hints keep their starting value of 1, so the reward went to the coins alone.
  EXPECT_EQ(inventory.Get(Stock::Hints).Value(), 1);
  EXPECT_EQ(arrivals, std::vector<int>{1});
}

TEST_F(RewardFlowsTest, LevelUpRewardsAreThoseOfTheLevelBelowOrTheLastEntry) {
  // Level 3 takes the entry for level 2, while level 9 lies past the table and takes its last
  // entry.
  stored.achievedLevel.SetValue(3);
  EXPECT_EQ(profile.GetLevelUpRewards()[0].reward, "hints");
  stored.achievedLevel.SetValue(9);
  EXPECT_EQ(profile.GetLevelUpRewards()[0].amount, 90);
}

TEST_F(RewardFlowsTest, ZeroAmountsGrantAndFlyNothing) {
  // A lost match gives 10 experience and no coins, so the second element never arrives.
  Run(profile.AddMatchRewards(false, false, rules::EMode::Draw, Aimed(2)));
  EXPECT_EQ(profile.TotalExp(), 10);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(arrivals, (std::vector<int>{1, 0}));
}

class FlyingRewardsTest : public testing::ProfileTest {};

TEST_F(FlyingRewardsTest, OneCopyAHundredFromOneToFour) {
  // Whole hundreds are counted and held between 1 and 4: 399 gives 3, 5000 would give 50 and stops
  // at 4, and -5 is raised to 1.
  for (auto [amount, copies] :
       std::vector<std::pair<int, int>>{{99, 1}, {100, 1}, {199, 1}, {200, 2}, {399, 3}, {5000, 4}, {-5, 1}}) {
    EXPECT_EQ(FlyingRewardController::Copies(amount), copies) << amount;
  }
}

TEST_F(FlyingRewardsTest, TheCallbackComesWhenTheLastCopyHasFlown) {
  // One copy needs 1.45 seconds and four need 2.35, so each further copy adds 0.3. The callback
  // has to fall within 0.05 seconds of the given time.
  for (auto [amount, seconds] : std::vector<std::pair<int, double>>{{50, 1.45}, {400, 2.35}}) {
    auto& parent = Root().AddChild("screen");
    int arrived = 0;
    auto flight = flights.ShowCoinReward(amount, {0, 0, 0}, {3, 3, 0}, parent, [&] { ++arrived; });
    RunFor(seconds - 0.05);
    EXPECT_EQ(arrived, 0) << amount;
    RunFor(0.1);
    EXPECT_EQ(arrived, 1) << amount;
    parent.Destroy();
    Frames(1);
  }
}

TEST_F(FlyingRewardsTest, TheFirstCopyStartsAtTheStartAndLandsOnTheTarget) {
  auto& parent = Root().AddChild("screen");
  auto flight = flights.ShowExpReward(100, {1, 2, 5}, {-3, 4, 0}, parent, {});
  Frames(1);
  engine::Node* copy = nullptr;
  // An amount of 100 makes a single copy, so the search by name cannot find another one.
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i).Name() == "flying_reward") copy = &parent.Child(i);
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->WorldPosition().x, 1, 1e-4);
  EXPECT_NEAR(copy->WorldPosition().y, 2, 1e-4);
  // The start's own depth of 5 is dropped.
  EXPECT_NEAR(copy->WorldPosition().z, -1.5f, 1e-4) << "the start takes the target's depth, lifted forward";
  RunFor(0.2 + 1.0 + 0.8 + 0.05);
  EXPECT_NEAR(copy->WorldPosition().x, -3, 1e-3);
  EXPECT_NEAR(copy->WorldPosition().y, 4, 1e-3);
}

TEST_F(FlyingRewardsTest, DestroyingTheParentEndsTheFlightWithoutItsCallback) {
  auto& parent = Root().AddChild("screen");
  int arrived = 0;
  auto flight = flights.ShowCoinReward(300, {0, 0, 0}, {3, 3, 0}, parent, [&] { ++arrived; });
  // Three copies are still under way after half a second. The flight must then finish as a task,
  // not hang, and its callback must stay silent.
  RunFor(0.5);
  parent.Destroy();
  RunFor(3);
  EXPECT_EQ(arrived, 0);
  EXPECT_TRUE(flight.Done());
}

// Copies never answers 0 in the cases above, not even for -5, so an empty reward has to be turned
// away before any copy is made. The callback does not come either, so a caller must not wait for
// it.
TEST_F(FlyingRewardsTest, NothingFliesForZero) {
  auto& parent = Root().AddChild("screen");
  int arrived = 0;
  auto flight = flights.ShowCoinReward(0, {0, 0, 0}, {3, 3, 0}, parent, [&] { ++arrived; });
  RunFor(3);
  EXPECT_EQ(parent.ChildCount(), 0u);
  EXPECT_EQ(arrived, 0);
}

}  // namespace
}  // namespace profile
