/*
 * Plays the seven-day gift popup from opening to closing on a whole profile, with ads the tests
 * end and a clock they move by hand. A test may first write the stored index and due date; it then
 * opens the popup and lets OpenBox run until the gift is presented. A click on the collect or the
 * video leads to the credit, and the popup closes after a delay. Results are read from the coin
 * balance, the stored streak and the current UI state.
 */
#include "profile/daily_rewards/daily_rewards_popup.hpp"

#include "engine/ui/canvas.hpp"
#include "free_coins_fixture.hpp"
#include "profile/daily_rewards/daily_streak.hpp"

namespace profile {
namespace {

// The popup over home with the whole top bar. The seven gifts are 10 to 70 coins; the video
// multiplies by 2.
class DailyRewardsPopupTest : public testing::WithScreens<testing::FreeCoinsTest> {
 protected:
  DailyRewardsPopupTest() {
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    auto& bar = BuildResourcesTopPanel(kit, canvas, inventory, icons);
    foundation::FreeDailyReward list;
    // Day 1 lands at index 0, so the gift at index i pays 10 * (i + 1) coins: index 2 pays 30.
    for (int day = 1; day <= 7; ++day) list.rewards.push_back({.reward = "coins", .amount = 10 * day});
    gifts.SetValue(list);
    stored.collectDelay.SetValue(2.0f);
    stored.adsMultiplier.SetValue(2);
    // Puts the tests past the first visit; those about the first visit set it back to false before
    // they open the popup.
    stored.firstAdsShown.SetValue(true);
    popup = &BuildDailyRewardsPopup(kit, canvas, ui, daily,
                                    {.profileHandler = profile,
                                     .resourcesPanel = bar,
                                     .audioController = audio,
                                     .rewardedAds = ads.rewardedAds,
                                     .dispatcher = dispatcher,
                                     .clock = clock,
                                     .rightToLeft = [this] { return rightToLeft; }},
                                    stored, gifts);
    home.Activate();
    Step(1);
  }

  void Open() {
    daily.Activate();
    Seconds(1);
  }
  // Opens today's box and waits until its gift is presented.
  void OpenBox() {
    popup->OpenToday();
    Seconds(2);
  }
  const DailyRewardsLayout& Layout() const { return popup->Layout(); }
  bool Shown(const widgets::GameButton& button) const { return button.node.ActiveInHierarchy(); }
  bool Tappable(const widgets::GameButton& button) const {
    // A button can be active and enabled while its group is still faded out, so the alpha counts
    // too.
    return Shown(button) && button.control.Enabled() && button.node.GroupAlpha() > 0;
  }
  int64_t Today() const { return DailyStreak::DayNumber(clock.Local()); }

  foundation::UIStatePopup daily{"daily_rewards", &ui};
  DailyRewardsVariables stored{registry, remote};
  foundation::FreeDailyRewardVariable_Configurable gifts{registry, remote, Key("daily_gifts")};
  UI_DailyRewardsPopup* popup = nullptr;
  bool rightToLeft = false;
};

TEST_F(DailyRewardsPopupTest, PastDaysShowCollectedTodayIsTheWayOnAndLaterDaysAreDimmed) {
  stored.lastBonus.SetValue(9);
  // The stored time is the day the next gift falls due, not the day of the last collect, so
  // today's date means a gift is waiting and no day was missed.
  stored.lastRewardedTime.SetValue(clock.Local());
  Open();
  EXPECT_EQ(popup->DayShown(), 6) << "an index past the last day shows the last day";
  for (int day = 0; day < 6; ++day) {
    const auto& card = Layout().days[static_cast<size_t>(day)];
    EXPECT_TRUE(card.check.GetNode().ActiveSelf()) << day;
    EXPECT_FALSE(card.button.Enabled()) << day;
  }
  EXPECT_EQ(Layout().days[6].node.Name(), "continue");
  EXPECT_TRUE(Layout().days[6].button.Enabled());

  ui.OnBack();
  stored.lastBonus.SetValue(2);
  Open();
  // With index 2 as today, index 4 is still to come and index 1 is already past.
  EXPECT_FLOAT_EQ(Layout().days[4].node.GroupAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(Layout().days[1].node.GroupAlpha(), 1.0f);
  EXPECT_EQ(Layout().days[2].node.Name(), "continue");

  ui.OnBack();
  rightToLeft = true;
  Open();
  EXPECT_GT(Layout().days[0].node.AnchoredPosition().x, Layout().days[2].node.AnchoredPosition().x)
      << "right to left the first day stands on the right";
}

TEST_F(DailyRewardsPopupTest, ACollectCreditsTheGiftOnceWithTheNextDayAndItsDateInTheSameFrame) {
  stored.lastBonus.SetValue(2);
  stored.lastRewardedTime.SetValue(clock.Local());
  Open();
  OpenBox();
  const int before = Coins();
  EXPECT_TRUE(Shown(Layout().adsButton));
  EXPECT_FALSE(Tappable(Layout().collectLow)) << "the quiet collect waits for its delay";
  Seconds(2.1);
  ASSERT_TRUE(Tappable(Layout().collectLow));
  popup->ClickCollect();
  // Index 2 is the third gift, 3 * 10 coins. Coins, index and date all change within the click, so
  // no frame shows the gift paid and still due.
  EXPECT_EQ(Coins() - before, 30);
  EXPECT_EQ(stored.lastBonus.Value(), 3);
  EXPECT_EQ(DailyStreak::DayNumber(stored.lastRewardedTime.Value()), Today() + 1);
  // The popup stays up during its closing delay, so both buttons can be clicked again and must do
  // nothing.
  popup->ClickCollect();
  popup->ClickAds();
  EXPECT_FALSE(presenter.Up()) << "no video once the gift is taken";
  Seconds(4);
  EXPECT_EQ(Coins() - before, 30);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_FALSE(popup->IsGiftDue());
}

TEST_F(DailyRewardsPopupTest, ThePaidVideoMultipliesTheGiftOnceAndLeavesTheTimersRunning) {
  Open();
  OpenBox();
  const int before = Coins();
  popup->ClickAds();
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(presenter.shown.back().placement, "daily_gift_multiply");
  popup->ClickAds();
  EXPECT_EQ(presenter.shown.size(), 1U) << "one video at a time";
  presenter.End(true);
  // The ad has ended but its outcome is handled in a later step; a collect accepted in this gap
  // would pay the plain gift besides the multiplied one.
  popup->ClickCollect();
  EXPECT_EQ(Coins(), before) << "the collect waits for the video's outcome";
  Step(2);
  // The first gift is 10 coins and the multiplier 2, so the video pays 20 in place of the 10, not
  // on top of it.
  EXPECT_EQ(Coins() - before, 20);
  popup->ClickCollect();
  EXPECT_EQ(Coins() - before, 20) << "the collect after a paid video gives nothing more";
  EXPECT_FALSE(rewarded.PauseTimers());
  EXPECT_FALSE(ads.rewardedAds.isShowing());
  // The popup's own steps go on after the video: it closes by itself.
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(stored.lastBonus.Value(), 1);
}

TEST_F(DailyRewardsPopupTest, TheFirstVisitStillOffersTheCollectWithoutAVideoOrWhenItDoesNotPay) {
  stored.firstAdsShown.SetValue(false);
  ads.SetFill(false);
  ASSERT_FALSE(ads.rewardedAds.IsReady());
  Open();
  OpenBox();
  EXPECT_TRUE(Tappable(Layout().collectHigh));
  EXPECT_FALSE(Shown(Layout().adsButton));
  // Closes with the gift uncollected, so the second opening offers the same first gift.
  ui.OnBack();
  Step(1);

  ads.SetFill(true);
  LoadAds();
  Open();
  OpenBox();
  EXPECT_TRUE(Shown(Layout().adsButton));
  EXPECT_TRUE(stored.firstAdsShown.Value()) << "the video has been offered";
  popup->ClickAds();
  ASSERT_TRUE(presenter.Up());
  presenter.End(false);
  Step(2);
  EXPECT_TRUE(Tappable(Layout().collectHigh));
  const int before = Coins();
  popup->ClickCollect();
  EXPECT_EQ(Coins() - before, 10);
}

TEST_F(DailyRewardsPopupTest, TurningTheClockBackGivesNoSecondGift) {
  Open();
  OpenBox();
  popup->ClickCollect();
  Seconds(4);
  const int after = Coins();
  // The collect made tomorrow the due day. Three days back is 4 days short of it, forward again is
  // 1 day short, and one more day reaches it.
  clock.Advance(-3 * DailyStreak::kDaySeconds);
  EXPECT_FALSE(popup->IsGiftDue());
  clock.Advance(3 * DailyStreak::kDaySeconds);
  EXPECT_FALSE(popup->IsGiftDue()) << "still the day of the collect";
  clock.Advance(DailyStreak::kDaySeconds);
  EXPECT_TRUE(popup->IsGiftDue());
  EXPECT_EQ(Coins(), after);
}

TEST_F(DailyRewardsPopupTest, TheDelayedCloseClosesOnlyItsOwnPopup) {
  Open();
  OpenBox();
  popup->ClickCollect();
  // Opened during the closing delay, so the delayed close finds another popup on top and has to
  // wait instead of closing whatever is current.
  levelUp.Activate();
  Seconds(4);
  EXPECT_EQ(ui.CurrentState(), &levelUp) << "a popup opened over it stays";
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(ui.CurrentState(), &home) << "and the gifts go once they are on top again";
  EXPECT_EQ(stored.lastBonus.Value(), 1);
}

TEST_F(DailyRewardsPopupTest, ClosedWhileTheBoxComesToTheMiddleItStopsThereAndOpensAgainNextTime) {
  stored.firstAdsShown.SetValue(false);
  Open();
  popup->OpenToday();
  Seconds(0.2);
  ui.OnBack();
  // Long enough for the rest of the opening to play out if closing the popup had not stopped it.
  Seconds(3);
  EXPECT_FALSE(Shown(Layout().adsButton));
  EXPECT_FALSE(Layout().gift.ActiveInHierarchy());
  EXPECT_FALSE(stored.firstAdsShown.Value()) << "no video was offered behind the closed popup";
  const int before = Coins();
  Open();
  OpenBox();
  EXPECT_TRUE(Shown(Layout().adsButton)) << "the first visit's video, offered at last";
  Seconds(2);
  popup->ClickCollect();
  EXPECT_EQ(Coins() - before, 10);
}

}  // namespace
}  // namespace profile
