// The daily challenge's arithmetic and its progress store: cost and rewards from the remote values,
// remote values that must not be used, the days that can be played, the gift boxes opened once each
// and in order, and the progress kept across a restart.
#include <gtest/gtest.h>

#include <limits>

#include "events/daily_challenge/daily_challenge_fixture.hpp"

namespace events {
namespace {

using testing::DailyChallengeTest;

// The last row settles how the cost becomes a whole number: 7 x 0.5 is 3.5 and 3 is expected, so
// the fraction is dropped, where rounding to nearest would give 4. The 0.333 row, 33.3 to 33,
// would pass either way.
TEST_F(DailyChallengeTest, CostAndRewardsFollowTheirMultipliers) {
  struct Case {
    int cost;
    float sink;
    int expectedCost;
  };
  for (const Case& c : {Case{100, 1.5f, 150}, Case{100, 0.333f, 33}, Case{100, 1.0f, 100}, Case{7, 0.5f, 3}}) {
    variables.cost.SetValue(c.cost);
    variables.knobSink.SetValue(c.sink);
    EXPECT_EQ(controller.COST_SC_Challenge(), c.expectedCost) << c.cost << " x " << c.sink;
  }
  // One source multiplier scales the step coins, the completion reward and the gift boxes: 50 x 2
  // is 100 for the first two, and the default 3 hints in the second box become 6.
  variables.rewardCoins.SetValue(50);
  variables.knobSource.SetValue(2);
  EXPECT_EQ(controller.REWARD_COINS_DailyChallenge(), 100);
  EXPECT_EQ(controller.REWARD_DailyChallengeCompletion().amount, 100);
  const auto boxes = controller.REWARD_DailyChallengeBoxes().rewards;
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1].id, "hints");
  EXPECT_EQ(boxes[1].amount, 6);
  // The ad multiplier is a separate factor that the box amounts do not contain, so a caller
  // applies it on top: 6 hints x 3 is 18.
  variables.adsMultiplier.SetValue(3);
  EXPECT_EQ(boxes[1].amount * controller.AdsMultiplier(), 18);
}

TEST_F(DailyChallengeTest, UnusableRemoteValuesGiveWayToTheirDefaults) {
  variables.giftBoxes.SetValue({});
  EXPECT_EQ(controller.REWARD_DailyChallengeBoxes().rewards.size(), 4u);
  // This list has the right length, four, but its second item is not one the defaults use. Box 1
  // must read back as the default hints instead of the gems sent.
  variables.giftBoxes.SetValue({.rewards = {{"coins", 10}, {"gems", 5}, {"hints", 1}, {"coins", 1}}});
  EXPECT_EQ(controller.REWARD_DailyChallengeBoxes().rewards[1].id, "hints");
  // A negative multiplier counts as its default of 1, so the coins come to 50 x 1, not -100.
  variables.knobSource.SetValue(-2);
  EXPECT_EQ(controller.REWARD_COINS_DailyChallenge(), 50);
  variables.adsMultiplier.SetValue(-1);
  EXPECT_EQ(controller.AdsMultiplier(), 2);
  // Three shares that add up to 120 percent leave less than nothing for the fourth box, so the
  // default splits are used.
  variables.giftSplits.SetValue({50, 40, 30});
  EXPECT_EQ(controller.GiftSplits(), (std::array<int, 3>{20, 30, 30}));
  // Two shares are one short of the three needed; the list is replaced as a whole, not filled up
  // with a third value.
  variables.giftSplits.SetValue({0, 50});
  EXPECT_EQ(controller.GiftSplits(), (std::array<int, 3>{20, 30, 30}));
  variables.cost.SetValue(-100);
  EXPECT_EQ(controller.COST_SC_Challenge(), 100);
  // Steps count from 0, so step 2 reads the third default level, 5, once the remote list is empty.
  variables.aiLevels.SetValue({});
  EXPECT_EQ(controller.AiLevelOfStep(2), 5);
}

TEST_F(DailyChallengeTest, ProductsTooLargeForAnAmountAreHeldToTheLargest) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // A million times a million is 10 to the 12th, far beyond the 2,147,483,647 an int can hold, so
  // the reward stops at that limit instead of wrapping round.
  variables.knobSource.SetValue(1'000'000);
  variables.rewardCoins.SetValue(1'000'000);
  EXPECT_EQ(controller.REWARD_COINS_DailyChallenge(), kMost);
  // The limit applies to each product by itself: 50 x 1,000,000 still fits and must come through
  // exact.
  EXPECT_EQ(controller.REWARD_DailyChallengeCompletion().amount, 50'000'000);
  for (const auto& box : controller.REWARD_DailyChallengeBoxes().rewards) EXPECT_GT(box.amount, 0) << box.id;
  variables.adsMultiplier.SetValue(1'000);
  // 3,000,000 x 1,000 is 3 billion and is held to the limit, while 7 x 1,000 shows that small
  // amounts are left alone.
  EXPECT_EQ(controller.MultipliedByAd(3'000'000), kMost);
  EXPECT_EQ(controller.MultipliedByAd(7), 7'000);
  variables.cost.SetValue(kMost);
  // Here the product is a floating-point number. Converting one that is out of range to int is
  // undefined behaviour in C++, so the bound has to be applied before the conversion.
  variables.knobSink.SetValue(1e9f);
  EXPECT_EQ(controller.COST_SC_Challenge(), kMost);
}

TEST_F(DailyChallengeTest, TodayAndBoughtDaysArePlayableUntilComplete) {
  // The clock stands at 4 January: that day is open without buying, the day before needs a
  // purchase, and the day after is still to come.
  EXPECT_TRUE(controller.IsPlayable(Jan(4)));
  EXPECT_FALSE(controller.IsPlayable(Jan(3)));
  EXPECT_FALSE(controller.IsPlayable(Jan(5)));
  controller.PurchaseChallenge(Jan(3));
  EXPECT_TRUE(controller.PurchasedChallenge(Jan(3).Key()));
  EXPECT_TRUE(controller.IsPlayable(Jan(3)));
  // Bought days of the oldest month shown stay playable; those before it are gone.
  controller.PurchaseChallenge({2026, 10, 12});
  // With January 2027 as the current month, the oldest month shown is three back, October 2026.
  EXPECT_TRUE(controller.IsPlayable({2026, 10, 12}));
  controller.PurchaseChallenge({2026, 9, 12});
  EXPECT_FALSE(controller.IsPlayable({2026, 9, 12}));
  EXPECT_EQ(controller.WinStep(Jan(3), 0), 1);
  EXPECT_EQ(controller.NextStep(Jan(3)), 1);
  // This wins step 0 a second time before going on to steps 1 and 2. The next step still ends at
  // 3, so a repeated win adds nothing.
  Win(Jan(3), 3);
  EXPECT_EQ(controller.NextStep(Jan(3)), 3);
  // Completion outranks purchase: the day was bought, yet it closes once its three steps are won.
  EXPECT_FALSE(controller.IsPlayable(Jan(3)));
}

TEST_F(DailyChallengeTest, TodayIsTheLocalDateOfEachAsking) {
  EXPECT_EQ(controller.Today(), Jan(4));
  // The controller was built before the clock moves, so a date stored at construction would still
  // say 4 January. The old day, never bought, stops being playable at the same moment.
  clock.Advance(kDay);
  EXPECT_EQ(controller.Today(), Jan(5));
  EXPECT_TRUE(controller.IsPlayable(Jan(5)));
  EXPECT_FALSE(controller.IsPlayable(Jan(4)));
}

TEST_F(DailyChallengeTest, CompletionRewardIsTakenOnceAndOnlyForACompleteDay) {
  Win(Jan(4), 2);
  EXPECT_FALSE(controller.TakeCompletionReward(Jan(4)));
  // The helper starts again from step 0, so only the third step is new here, and it is what makes
  // the reward available.
  Win(Jan(4), 3);
  auto reward = controller.TakeCompletionReward(Jan(4));
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->id, "coins");
  EXPECT_EQ(reward->amount, 50);
  // Taking the reward also records it as taken, so a second call for the same day returns nothing.
  EXPECT_FALSE(controller.TakeCompletionReward(Jan(4)));
}

TEST_F(DailyChallengeTest, EachGiftBoxOpensOnceInOrder) {
  // January's goals are 18, 27, 27 and 21 cups: 15 full days fill the first two bars.
  for (int day = 1; day <= 15; ++day) Win(Jan(day), 3);
  // 15 days x 3 cups is 45, exactly 18 + 27. Most of these days are neither today nor bought, so
  // recording a win does not depend on the day being playable.
  ASSERT_EQ(controller.GiftBarsOfMonth(Jan(4)).completed, 2);
  EXPECT_EQ(controller.NextGiftToOpen(Jan(4)), 0);
  // The second bar is full as well, but its box is refused while the first is unopened.
  EXPECT_FALSE(controller.TakeGift(Jan(4), 1));
  auto first = controller.TakeGift(Jan(4), 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->amount, 100);
  EXPECT_FALSE(controller.TakeGift(Jan(4), 0));
  EXPECT_EQ(controller.NextGiftToOpen(Jan(4)), 1);
  auto second = controller.TakeGift(Jan(4), 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->id, "hints");
  // Both full bars are now used up; the third needs 72 cups in all and the month has 45.
  EXPECT_EQ(controller.NextGiftToOpen(Jan(4)), std::nullopt);
  // Opened boxes are counted for the whole month, so selecting a different January day still reads
  // 2.
  controller.SetDailyChallengeDay(Jan(2));
  EXPECT_EQ(controller.GetGiftsForSelectedDate(), 2);
}

TEST_F(DailyChallengeTest, OnlyAKeptMonthHasABoxToOpen) {
  // A bar of no share is full with no cups; September's boxes opened are no longer kept.
  variables.giftSplits.SetValue({0, 30, 30});
  // The first bar counts as full here too, so it is the age of the month that rules the box out,
  // not a lack of cups.
  EXPECT_EQ(controller.NextGiftToOpen({2026, 9, 30}), std::nullopt);
  EXPECT_FALSE(controller.TakeGift({2026, 9, 1}, 0));
  // The search goes from the oldest kept month forward. Opening October's only ready box moves the
  // answer on to November.
  EXPECT_EQ(controller.MonthWithGiftToOpen(), (CalendarDay{2026, 10, 1}));
  ASSERT_TRUE(controller.TakeGift({2026, 10, 1}, 0));
  EXPECT_EQ(controller.MonthWithGiftToOpen(), (CalendarDay{2026, 11, 1}));
}

TEST_F(DailyChallengeTest, ProgressSurvivesARestart) {
  Win(Jan(4), 2);
  controller.PurchaseChallenge(Jan(2));
  Win(Jan(1), 3);
  controller.TakeCompletionReward(Jan(1));
  controller.SetDailyChallengeDay(Jan(1));
  controller.IncrementGiftsForSelectedDate();
  // This string is all that passes to the second controller. The new registry below starts with
  // its own variables, so whatever the checks find must have been saved in it.
  const std::string saved = variables.progress.SerializedSave();

  foundation::VariableRegistry nextRegistry{engine.GetDispatcher()};
  DailyChallengeVariables next{nextRegistry, remote};
  next.progress.SerializedLoad(saved);
  DailyChallenge_Controller restarted{next, clock};
  EXPECT_EQ(restarted.GetDailyChallengeProgressForDate(Jan(4)), (DayProgress{1, 1, 0}));
  EXPECT_TRUE(restarted.IsPlayable(Jan(2)));
  // The taken mark is part of the saved progress; without it a restart would pay the same day
  // again.
  EXPECT_FALSE(restarted.TakeCompletionReward(Jan(1)));
  // The count was raised with 1 January selected and is read with the 9th, which shows it is saved
  // by month.
  restarted.SetDailyChallengeDay(Jan(9));
  EXPECT_EQ(restarted.GetGiftsForSelectedDate(), 1);
}

TEST_F(DailyChallengeTest, OnlyTheMonthsTheCalendarShowsAreKept) {
  // These two neighbouring days lie on either side of the edge of the kept months. The September
  // write leaves no trace and reads back as empty progress.
  controller.SetDailyChallengeProgressForDate({2026, 9, 30}, {1, 0, 0});
  controller.SetDailyChallengeProgressForDate({2026, 10, 1}, {1, 0, 0});
  EXPECT_EQ(controller.GetDailyChallengeProgressForDate({2026, 9, 30}), (DayProgress{}));
  EXPECT_EQ(controller.GetDailyChallengeProgressForDate({2026, 10, 1}), (DayProgress{1, 0, 0}));
}

}  // namespace
}  // namespace events
