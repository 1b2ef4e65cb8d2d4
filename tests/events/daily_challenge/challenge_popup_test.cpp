// The daily challenge's screen over home with the whole top bar: which buttons a day shows, what a
// buy costs or opens, the gifts it presents and credits (the video's multiplier included), a
// completion left uncollected, the gift boxes due in the shown month or an earlier one, the gift box
// that is due while the month must stay, the day that changes while the screen is open or while a
// challenge match is played, and today's pulse, which ends with the screen.
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "events/daily_challenge/challenge_popup.hpp"
#include "profile/free_coins_fixture.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace events {
namespace {

// 2027-01-15 08:00 UTC, a Friday, is the profile's clock.
constexpr CalendarDay kToday{2027, 1, 15};
// The clock counts in seconds.
constexpr double kDay = 86400;

// Runs the popup with its controller and the profile, on a clock the tests set. The UI states
// drive it: activating screen opens it, activating home closes it, and activating won plays the
// win of the match last started from it. Seconds lets the animations run on, and what the popup
// shows depends on how far they have come.
class ChallengePopupTest : public profile::testing::WithScreens<profile::testing::FreeCoinsTest> {
 protected:
  ChallengePopupTest() {
    // The top bar is built before the popup, which takes a reference to it.
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    auto& bar = profile::BuildResourcesTopPanel(kit, canvas, inventory, icons);
    variables.enabled.SetValue(true);
    variables.rewardCoins.SetValue(50);
    variables.cost.SetValue(100);
    variables.knobSource.SetValue(1);
    variables.knobSink.SetValue(1.0f);
    variables.completionReward.SetValue({"coins", 50});
    // The boxes' rewards in order: a month's first box holds 3 hints and its second 100 coins.
    variables.giftBoxes.SetValue({.rewards = {{"hints", 3}, {"coins", 100}, {"lucky_spin", 1}, {"coins", 300}}});
    // No box is earned before a test asks for one.
    variables.giftSplits.SetValue({30, 30, 30});
    variables.collectAppearDelay.SetValue(1.0f);
    variables.adsMultiplier.SetValue(3);
    variables.aiLevels.SetValue({1, 3, 5});
    popup = &BuildChallengePopup(kit, canvas, ui, screen, won,
                                 {.controller = controller,
                                  .profileHandler = profile,
                                  .resourcesPanel = bar,
                                  .audio = audio,
                                  .rewardedAds = ads.rewardedAds,
                                  .dispatcher = dispatcher,
                                  .coins = inventory.Coins(),
                                  .shopState = shop,
                                  .homeState = home,
                                  .play = [this](CalendarDay day, int step) { played.push_back({day, step}); },
                                  .random = &engine.GetRandom(),
                                  .rightToLeft = [this] { return rightToLeft; }});
    onWin = popup->OnWin.Subscribe([this] { ++wins; });
    // The tests start from home, so that Open is a real change of state.
    home.Activate();
    Step(1);
  }

  // A second is enough for an uncollected completion to be on show, but a gift box takes longer,
  // so the tests of boxes wait on after this.
  void Open() {
    screen.Activate();
    Seconds(1);
  }
  void Close() {
    home.Activate();
    Seconds(1);
  }
  // Steps count from 0 and a day is complete after three. The wins go straight to the controller,
  // so no win is played on the screen.
  void Win(CalendarDay day, int steps) {
    for (int step = 0; step < steps; ++step) controller.WinStep(day, step);
  }
  // A complete day whose completion reward was collected long ago.
  void Complete(CalendarDay day) {
    Win(day, 3);
    // Left untaken, the reward would be presented at the next opening and get in the way of what
    // the test looks at.
    controller.TakeCompletionReward(day);
  }
  // A bar of no share has its box with no cups in every month; those of the months before January
  // were opened long ago.
  void OpenEarlierFreeBoxes() {
    for (int month : {10, 11, 12}) ASSERT_TRUE(controller.TakeGift({2026, month, 1}, 0));
  }
  void Select(CalendarDay day) {
    controller.SetDailyChallengeDay(day);
    Step(2);
  }
  // True just when the node and its parents are all active, so a button in a hidden panel does not
  // count as shown.
  bool Shown(const engine::Node& node) const { return node.ActiveInHierarchy(); }
  bool Shown(const widgets::GameButton& button) const { return Shown(button.node); }
  const ChallengeLayout& Layout() const { return popup->Layout(); }
  // The first of the month sits at FirstDayIndex, hence the - 1. The index belongs to the month on
  // show, so ask again after the calendar has turned.
  int CellOf(int day) const { return popup->Calendar().FirstDayIndex() + day - 1; }
  int Hints() const { return inventory.Get(profile::Stock::Hints).Value(); }

  // What the popup asked to have played. The tests record it instead of starting a match.
  struct Played {
    CalendarDay day;
    int step;
  };

  // The order matters: the controller is built from the variables, and the popup in the
  // constructor from both.
  DailyChallengeVariables variables{registry, remote};
  DailyChallenge_Controller controller{variables, clock};
  foundation::UIState screen{"daily_challenge", &ui};
  foundation::UIState won{"daily_challenge_won", &ui};
  foundation::UIState shop{"shop", &ui};
  foundation::UIState game{"game", &ui};
  ChallengePopup* popup = nullptr;
  std::vector<Played> played;
  bool rightToLeft = false;
  int wins = 0;
  engine::Subscription onWin;
};

TEST_F(ChallengePopupTest, TheSelectedDayShowsPlayBuyOrNeither) {
  // The days are set up to cover the cases: the 3rd complete, the 4th complete and bought, the 5th
  // bought with one step won, and the 2nd untouched.
  Complete({2027, 1, 3});
  Complete({2027, 1, 4});
  controller.PurchaseChallenge({2027, 1, 4});
  Win({2027, 1, 5}, 1);
  controller.PurchaseChallenge({2027, 1, 5});
  Open();
  EXPECT_EQ(controller.SelectedChallenge, kToday) << "the latest day that is not complete";
  struct Case {
    CalendarDay day;
    bool play, buy;
  };
  // Today is played for free and an earlier day has to be bought first, so the 2nd offers the buy
  // and the 5th play. A complete day offers neither, whether it was bought or not.
  for (const Case& c : {Case{kToday, true, false}, Case{{2027, 1, 2}, false, true}, Case{{2027, 1, 5}, true, false},
                        Case{{2027, 1, 3}, false, false}, Case{{2027, 1, 4}, false, false}}) {
    Select(c.day);
    EXPECT_EQ(Shown(Layout().play), c.play) << c.day.Key();
    EXPECT_EQ(Shown(Layout().buyButtons), c.buy) << c.day.Key();
  }
  Complete(kToday);
  Select(kToday);
  EXPECT_FALSE(Shown(Layout().play)) << "today complete";
  EXPECT_FALSE(Shown(Layout().buyButtons));
}

TEST_F(ChallengePopupTest, WithNoVideoReadyThePlainCollectServesAndTheVideoBuyIsHidden) {
  Open();
  Select({2027, 1, 2});
  EXPECT_TRUE(Shown(Layout().buyVideo));
  // No gift is on show yet, so the collect buttons are asked for their own flag, without their
  // parents.
  EXPECT_TRUE(Layout().collectLow.node.ActiveSelf());
  EXPECT_FALSE(Layout().collectHigh.node.ActiveSelf());
  Close();

  ads.SetFill(false);
  // The list is emptied so that the last check covers just the videos shown from here on.
  presenter.shown.clear();
  Win({2027, 1, 2}, 3);
  controller.PurchaseChallenge({2027, 1, 2});
  // Read before the opening, so that the 50 coins of the completion reward are measured from here.
  const int coins = Coins();
  Open();
  ASSERT_FALSE(ads.rewardedAds.IsReady());
  ASSERT_TRUE(popup->ShowingGift()) << "the completion waiting since an earlier visit";
  EXPECT_FALSE(Shown(Layout().buyVideo));
  EXPECT_FALSE(Shown(Layout().multiply));
  EXPECT_FALSE(Shown(Layout().collectLow));
  ASSERT_TRUE(Shown(Layout().collectHigh));
  popup->CollectGift();
  Seconds(2);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_FALSE(popup->ShowingGift());
  EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(ChallengePopupTest, TooFewCoinsOpenTheShopAndACompleteOrPlayableDayIsNotForSale) {
  // One coin short of the cost of 100.
  inventory.Coins().SetValue(99);
  Open();
  Select({2027, 1, 2});
  popup->PlayCoinsClick();
  Step(2);
  EXPECT_EQ(ui.CurrentState(), &shop);
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(controller.PurchasedChallenge(CalendarDay{2027, 1, 2}.Key()));

  // 250 coins would cover the cost, so the refusals that follow come from the state of the day and
  // not from the purse.
  inventory.Coins().SetValue(250);
  Open();
  Complete({2027, 1, 3});
  for (CalendarDay day : {CalendarDay{2027, 1, 3}, kToday}) {
    Select(day);
    // The handler is called directly although these days show no buy button, so it has to check
    // the day itself.
    popup->PlayCoinsClick();
    EXPECT_EQ(Coins(), 250) << day.Key();
    EXPECT_FALSE(controller.PurchasedChallenge(day.Key())) << day.Key();
  }
  Select({2027, 1, 2});
  popup->PlayCoinsClick();
  Step(2);
  // 250 - 100 = 150.
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(Shown(Layout().play)) << "the day bought can be played";
  popup->PlayClick();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].day, (CalendarDay{2027, 1, 2}));
  // No step of that day has been won, so play starts at the first one.
  EXPECT_EQ(played[0].step, 0);
}

TEST_F(ChallengePopupTest, TheMultiplyingVideoShowsAndCreditsTheBoxTimesTheMultiplier) {
  // This doubles the box's 3 hints to 6, and the video's multiplier of 3 then makes 18.
  variables.knobSource.SetValue(2);
  // A share of 0 is reached without a single cup, so the first box is due in every month still
  // kept. The earlier months' boxes are taken next, which leaves January's alone.
  variables.giftSplits.SetValue({0, 30, 30});
  OpenEarlierFreeBoxes();
  const int hints = Hints();
  Open();
  Seconds(2);
  ASSERT_TRUE(popup->ShowingGift()) << "a bar of no share has its box at once";
  EXPECT_EQ(Layout().giftText.VisibleText(), "+6");
  ASSERT_TRUE(Shown(Layout().multiply));
  popup->On3x();
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(presenter.shown.back().placement, ChallengePopup::kMultiplyPlacement);
  // The collect is ignored while the video is up; otherwise the plain 6 would be credited as well
  // as the 18.
  popup->CollectGift();
  EXPECT_TRUE(popup->ShowingGift()) << "no plain collect while the video plays";
  // The video ends with its reward earned.
  presenter.End(true);
  Seconds(3);
  EXPECT_EQ(Layout().giftText.VisibleText(), "+18");
  EXPECT_EQ(Hints(), hints + 18);
  EXPECT_FALSE(popup->ShowingGift());
  Close();
  Open();
  Seconds(3);
  EXPECT_FALSE(popup->ShowingGift()) << "the box is opened once";
  EXPECT_EQ(Hints(), hints + 18);
}

TEST_F(ChallengePopupTest, ACompletionLeftUncollectedIsOfferedOnWhicheverDayAndMonthItWaits) {
  // One day lies in the current month and one in an earlier month, so the second must also turn
  // the calendar to November as the screen opens.
  for (CalendarDay day : {CalendarDay{2027, 1, 9}, CalendarDay{2026, 11, 20}}) {
    Win(day, 3);
    // Winning the steps pays nothing by itself; the 50 coins come with the collect.
    const int coins = Coins();
    Open();
    ASSERT_TRUE(popup->ShowingGift()) << day.Key();
    EXPECT_EQ(controller.SelectedChallenge, day);
    EXPECT_EQ(popup->Calendar().firstDay.month, day.month);
    EXPECT_EQ(Layout().giftText.VisibleText(), "+50");
    popup->CollectGift();
    Seconds(2);
    EXPECT_EQ(Coins(), coins + 50) << day.Key();
    Close();
    Open();
    EXPECT_FALSE(popup->ShowingGift()) << day.Key() << " is collected once";
    EXPECT_EQ(Coins(), coins + 50);
    Close();
  }
}

TEST_F(ChallengePopupTest, WhileABoxIsDueTheMonthStaysAndABoxTakenMeanwhileIsNotPresented) {
  variables.giftSplits.SetValue({0, 30, 30});
  OpenEarlierFreeBoxes();
  Open();
  Seconds(0.2);
  // The box is due but not yet on show. The arrows are already held, so that the month cannot turn
  // away under the box about to open.
  ASSERT_TRUE(popup->GiftDue());
  popup->AddCalendarOffset(-1);
  Step(2);
  EXPECT_TRUE(popup->Calendar().ShowsCurrentMonth());
  Seconds(1.2);
  ASSERT_TRUE(popup->ShowingGift());
  EXPECT_EQ(Layout().giftText.VisibleText(), "+3");
  // The month is held while the box is on show too, and is free again once it is collected.
  popup->AddCalendarOffset(-1);
  EXPECT_TRUE(popup->Calendar().ShowsCurrentMonth());
  const int hints = Hints();
  popup->CollectGift();
  Seconds(2);
  EXPECT_EQ(Hints(), hints + 3);
  popup->AddCalendarOffset(-1);
  EXPECT_FALSE(popup->Calendar().ShowsCurrentMonth()) << "the arrows work again";
  Close();

  // December's first box is due; it is taken elsewhere before its lid is open.
  variables.progress.SetValue({});
  Open();
  Seconds(0.2);
  ASSERT_TRUE(popup->GiftDue());
  ASSERT_EQ(popup->Calendar().firstDay.month, 12);
  // The box is taken between falling due and being presented, so the popup must look again before
  // it shows it. Presenting it regardless would offer the same box twice.
  ASSERT_TRUE(controller.TakeGift(popup->Calendar().firstDay, 0));
  Seconds(1.5);
  EXPECT_FALSE(popup->ShowingGift());
  EXPECT_FALSE(popup->GiftDue());
}

TEST_F(ChallengePopupTest, ABoxLeftClosedInAnEarlierMonthOpensInItsMonthEachOnce) {
  variables.giftSplits.SetValue({0, 30, 30});
  // October's and January's boxes are taken, which leaves those of November and December.
  ASSERT_TRUE(controller.TakeGift({2026, 10, 1}, 0));
  ASSERT_TRUE(controller.TakeGift(kToday, 0));
  const int hints = Hints();
  Open();
  // The earlier month comes first, and the next one follows the collect without the screen being
  // opened again.
  for (int month : {11, 12}) {
    Seconds(3);
    ASSERT_TRUE(popup->ShowingGift()) << month;
    EXPECT_EQ(popup->Calendar().firstDay.month, month);
    EXPECT_EQ(controller.SelectedChallenge.month, month) << "the selection stays in the shown month";
    popup->CollectGift();
  }
  Seconds(3);
  EXPECT_FALSE(popup->ShowingGift());
  EXPECT_FALSE(popup->GiftDue());
  // Two boxes of 3 hints each.
  EXPECT_EQ(Hints(), hints + 6);
  Close();
  Open();
  Seconds(3);
  EXPECT_FALSE(popup->ShowingGift()) << "each box opens once";
  EXPECT_EQ(Hints(), hints + 6);

  // A box that falls due while the screen is open opens when the arrows show its month, before an
  // earlier month's.
  variables.giftSplits.SetValue({0, 0, 30});
  popup->AddCalendarOffset(1);
  Seconds(2);
  ASSERT_TRUE(popup->ShowingGift());
  EXPECT_TRUE(popup->Calendar().ShowsCurrentMonth());
  // The second box's 100 coins.
  EXPECT_EQ(Layout().giftText.VisibleText(), "+100");
}

TEST_F(ChallengePopupTest, ADayNoLongerKeptWhenAMonthBeginsIsNeitherLeftSelectedNorSold) {
  // At 23:50 on 31 January October is still kept; from midnight November is the oldest month.
  const CalendarDay october{2026, 10, 20};
  // The month changes once while the screen stays open and once while a match started from it is
  // played. The clock is set back for the second run.
  for (bool inMatch : {false, true}) {
    // The start value is 15 January 08:00 UTC. 16 days later is 31 January 08:00, and 15 hours 50
    // minutes more make 23:50.
    clock.Set(1'800'000'000 + 16 * kDay + 15 * 3600 + 50 * 60);
    // Bought, October's day shows play, which the match needs; not bought, it shows the buy.
    if (inMatch) controller.PurchaseChallenge(october);
    Open();
    // Three months back from January is October.
    for (int k = 0; k < 3; ++k) popup->AddCalendarOffset(-1);
    Select(october);
    ASSERT_TRUE(Shown(inMatch ? Layout().play.node : Layout().buyButtons)) << inMatch;
    if (inMatch) {
      popup->PlayClick();
      game.Activate();
      Seconds(1);
      // 20 minutes take the clock to 00:10 on 1 February.
      clock.Advance(1200);
      won.Activate();
      // Time for the win to play out before the selection is checked.
      Seconds(10);
    } else {
      clock.Advance(1200);
      Seconds(1.5);
    }
    // The selection must have moved to a day still kept, so no earlier than 1 November, and the
    // calendar must show that day's month.
    EXPECT_GE(controller.SelectedChallenge, (CalendarDay{2026, 11, 1})) << inMatch;
    EXPECT_EQ(controller.SelectedChallenge.month, popup->Calendar().firstDay.month) << inMatch;
    Close();
  }
  ASSERT_EQ(played.size(), 1u);

  // Selected from elsewhere, such a day shows no buy and is not sold.
  Open();
  Select(october);
  EXPECT_FALSE(Shown(Layout().buyButtons));
  const int coins = Coins();
  // Both handlers are called directly, since the buttons are hidden: neither may take coins, start
  // a video or lead to the shop.
  popup->PlayCoinsClick();
  popup->PlayVideoClick();
  Step(2);
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(presenter.Up());
  EXPECT_EQ(ui.CurrentState(), &screen);
}

TEST_F(ChallengePopupTest, TodaysPulseEndsWithTheScreen) {
  Open();
  // The pulse is a tween on the number in today's cell.
  const auto& today = Layout().cells[static_cast<size_t>(CellOf(kToday.day))].number.GetNode();
  auto& tweens = engine::TweenSystem::Current();
  ASSERT_GT(tweens.CountOf(today), 0);
  Close();
  EXPECT_EQ(tweens.CountOf(today), 0);
  // Stopping the tween is not enough: cut off in mid-pulse, the number would keep its changed
  // size, so the scale must be back at 1.
  EXPECT_EQ(today.LocalScale(), glm::vec3(1));
}

TEST_F(ChallengePopupTest, TheNewDayIsFollowedWhileOpenAndAtTheNextOpening) {
  // 23:59:30 on the 15th.
  clock.Set(1'800'000'000 + 16 * 3600 - 30);
  Open();
  ASSERT_EQ(controller.SelectedChallenge, kToday);
  // CellDay gives -1 for a cell that cannot be clicked.
  EXPECT_EQ(popup->CellDay(CellOf(16)), -1) << "tomorrow cannot be clicked";
  clock.Advance(60);
  // It is now 00:00:30 on the 16th. The screen has to notice this by itself, as nothing is opened
  // or selected here.
  Seconds(1.5);
  EXPECT_EQ(popup->CellDay(CellOf(16)), 16);
  EXPECT_EQ(controller.SelectedChallenge, (CalendarDay{2027, 1, 16}));
  EXPECT_TRUE(Shown(Layout().play));

  // The 15th is now a past day. It is selected to show that the next opening on a new day does not
  // keep it.
  Select(kToday);
  Close();
  // A whole day further on it is the 17th.
  clock.Advance(kDay);
  Open();
  EXPECT_EQ(controller.SelectedChallenge, (CalendarDay{2027, 1, 17})) << "a new day's opening selects it";
  EXPECT_TRUE(Shown(Layout().play));
}

TEST_F(ChallengePopupTest, AWinAfterMidnightOfTheMonthsLastDayPlaysOnThatDaysMonth) {
  // 23:50 on 31 January.
  clock.Set(1'800'000'000 + 16 * kDay + 15 * 3600 + 50 * 60);
  const CalendarDay lastDay{2027, 1, 31};
  // Two of the three steps are won beforehand, so the match played below is the one that completes
  // the day.
  Win(lastDay, 2);
  Open();
  ASSERT_EQ(controller.SelectedChallenge, lastDay);
  popup->PlayClick();
  ASSERT_EQ(played.size(), 1u);
  // Steps count from 0, so after two wins the third step is number 2.
  EXPECT_EQ(played[0].step, 2);
  game.Activate();
  Seconds(1);
  // The match ends at 00:10 on 1 February, after the day it was started for.
  clock.Advance(1200);
  const int coins = Coins();
  // The test reports no step to the controller here: the popup itself credits the win, to the day
  // it was played for.
  won.Activate();
  // The win plays in stages, so each check waits for its own: the confetti from the top first,
  // then that from the sides, and at last the cup, the third star and the gift.
  Seconds(0.5);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(Layout().confettiTop[0]->Playing());
  EXPECT_EQ(popup->Calendar().firstDay.month, 1) << "the month of the day won, not the new one";
  Seconds(2);
  EXPECT_TRUE(Layout().confettiSides[0]->Playing());
  Seconds(7);
  // CellOf counts in the month on show, so this is 31 January just as long as the calendar has
  // stayed there.
  const auto& cell = Layout().cells[static_cast<size_t>(CellOf(31))];
  EXPECT_TRUE(Shown(cell.cup.GetNode()));
  EXPECT_TRUE(Shown(cell.filledStars[2]->GetNode()));
  ASSERT_TRUE(popup->ShowingGift());
  popup->CollectGift();
  Seconds(2);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_FALSE(controller.HasCompletionToCollect(lastDay));
}

TEST_F(ChallengePopupTest, RightToLeftTheWeekRunsFromTheRight) {
  Open();
  // Cells 0 and 6 are the two ends of the first week's row.
  EXPECT_LT(Layout().cells[0].node.AnchoredPosition().x, Layout().cells[6].node.AnchoredPosition().x);
  Close();
  rightToLeft = true;
  // The direction is taken up as the screen opens, so it is closed before the flag is turned.
  Open();
  EXPECT_GT(Layout().cells[0].node.AnchoredPosition().x, Layout().cells[6].node.AnchoredPosition().x);
  Select({2026, 12, 1});
  popup->AddCalendarOffset(-1);
  Step(2);
  // World positions are compared, so the arrows need not have the same parent.
  EXPECT_GT(Layout().previous.GetNode().WorldPosition().x, Layout().next.GetNode().WorldPosition().x)
      << "the earlier month lies on the right";
}

}  // namespace
}  // namespace events
