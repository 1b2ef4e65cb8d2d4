/*
 * Drives the wheel and prize popups by stepping frames, and the home button by direct calls. A tap
 * leads from the payment choice to a draw in luckySpin, whose pending prize links the two popups:
 * the wheel turns to its slice, and the prize popup pays it. Both popups share the one LuckySpin,
 * so the pending prize is what keeps a payment from happening twice. Timing counts: after a turn,
 * the prize popup opens only once a short rest has passed.
 */
#include "profile/lucky_spin/lucky_spin_popup.hpp"

#include "engine/ui/canvas.hpp"
#include "foundation/events/processes.hpp"
#include "free_coins_fixture.hpp"
#include "profile/lucky_spin/lucky_spin_feature.hpp"

namespace profile {
namespace {

// The wheel and its prize over home, with the top bar, wired as the game wires them. Every slice
// pays 30 hints but slice 3, which pays 60 coins and is drawn nearly always; the player has 100
// coins and a spin costs 100.
class LuckySpinPopupTest : public testing::WithScreens<testing::FreeCoinsTest> {
 protected:
  LuckySpinPopupTest() {
    std::vector<WheelPrize> prizes(kWheelSlices, {"hints", 30, 1});
    // The weights add up to 100007, so a spin misses the coins about 7 times in 100000. The seed
    // of random is fixed as well, so a run repeats its draws and the tests can count on 60 coins.
    prizes[3] = {"coins", 60, 100000};
    variables.prizes.SetValue({prizes});
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    auto& bar = BuildResourcesTopPanel(kit, canvas, inventory, icons);
    wheel = &BuildLuckySpinPopup(kit, canvas, ui, wheelState,
                                 {.luckySpin = luckySpin,
                                  .profileHandler = profile,
                                  .rewardedAds = rewarded,
                                  .audio = audio,
                                  .prizeState = prizeState,
                                  .noAdsState = noAds,
                                  .inputBlocked = blocked,
                                  .backKey = &backKey});
    prize = &BuildLuckySpinPrizePopup(
        kit, canvas, ui, prizeState,
        {.luckySpin = luckySpin, .profileHandler = profile, .resourcesPanel = bar, .audio = audio});
    home.Activate();
    Step(1);
  }

  void Open() {
    wheelState.Activate();
    Step(1);
  }
  void Tap() {
    wheel->Layout().spin.control.clicked.Invoke();
    Step(1);
  }
  // Through the turn and the rest after it, to the prize popup.
  void SpinOut() { Seconds(UI_LuckySpinPopup::kSpinSeconds + 0.8); }
  foundation::Resource_SoftCurrency& Spins() { return inventory.Get(Stock::LuckySpin); }
  int Hints() { return inventory.Get(Stock::Hints).Value(); }

  // Members are built in this order: luckySpin takes variables and random, blocked takes
  // appStarted, and backKey takes backPressed. The constructor body runs after them and fills the
  // two pointers.
  LuckySpinVariables variables{registry, remote};
  engine::Random random{11};
  LuckySpin luckySpin{{.variables = variables, .spins = Spins(), .profileHandler = profile, .random = random}};
  foundation::SimpleEvent appStarted;
  foundation::ProcessesVariable blocked{appStarted, engine.GetRoutines()};
  foundation::UIStatePopup wheelState{"lucky_spin", &ui};
  foundation::UIStatePopup prizeState{"lucky_spin_prize", &ui};
  foundation::UIStatePopup noAds{"ad_not_loaded_popup", &ui};
  engine::Event<> backPressed;
  foundation::BackKeyHandler backKey{backPressed, ui};
  UI_LuckySpinPopup* wheel = nullptr;
  UI_LuckySpinRewardHandler* prize = nullptr;
};

TEST_F(LuckySpinPopupTest, ASpinFromStockStopsOnItsPrizeWhichIsPaidOnceOnCollect) {
  Spins().SetValue(1);
  Open();
  Tap();
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(Spins().Value(), 0);
  EXPECT_TRUE(!blocked.IsEmpty()) << "touches stay off while the wheel turns";
  Seconds(UI_LuckySpinPopup::kSpinSeconds);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(blocked.IsEmpty());
  // The slice was drawn at the tap, before the turn; the angle at which the wheel stops has to
  // agree with that choice.
  EXPECT_EQ(SliceAtPointer(wheel->Rotation()), luckySpin.Pending().slice);
  EXPECT_GE(wheel->Rotation(), kSpinTurns * 360.0f);
  Seconds(0.8);
  ASSERT_EQ(ui.CurrentState(), &prizeState);
  auto items = RewardItems(prize->Layout().rewardsParent);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Child(1).Get<engine::Label>()->VisibleText(), "+60");
  const int coins = Coins();
  // The second call comes in the same frame as the first, like a double tap. The coins are
  // compared as a difference, so what the player had before does not matter.
  prize->CollectReward(false);
  prize->CollectReward(false);
  Seconds(0.6);
  EXPECT_EQ(Coins() - coins, 60);
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &wheelState);
  EXPECT_EQ(Coins() - coins, 60);
  Open();
  Seconds(2);
  EXPECT_EQ(ui.CurrentState(), &wheelState) << "a paid prize never shows again";
}

TEST_F(LuckySpinPopupTest, WithNoStockTheFirstTapBuysASpinWithCoinsAndTheSecondSpins) {
  Spins().SetValue(0);
  Open();
  EXPECT_TRUE(wheel->Layout().priceTag.ActiveSelf());
  // 100 coins less the price of 100 leaves 0 coins and 1 spin in stock. The purchase does not turn
  // the wheel; that takes a second tap.
  Tap();
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Spins().Value(), 1);
  EXPECT_FALSE(presenter.Up());
  Step(2);
  EXPECT_FALSE(wheel->Layout().priceTag.ActiveSelf());
  EXPECT_TRUE(wheel->Layout().stockBadge.ActiveSelf());
  Tap();
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(Spins().Value(), 0);
}

// The switch sends the player to an ad even with coins enough. The ad pays a spin that the wheel
// spends at once, and the timers that the ad paused run again.
TEST_F(LuckySpinPopupTest, WithTheSwitchOnAnAdPaysTheSpinAndTheTimersRunAgain) {
  variables.rewardedWhenNoStock.SetValue(true);
  Spins().SetValue(0);
  Open();
  Tap();
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(rewarded.PauseTimers());
  // Ending the ad with true grants the reward. The spin it adds is used within these two frames,
  // which is why the stock reads 0 while a prize is already pending.
  presenter.End(true);
  Step(2);
  EXPECT_FALSE(rewarded.PauseTimers());
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(Spins().Value(), 0);
  EXPECT_TRUE(luckySpin.Pending().IsSet());
  SpinOut();
  EXPECT_EQ(ui.CurrentState(), &prizeState);
}

TEST_F(LuckySpinPopupTest, AnAdClosedEarlyPaysNothingAndNoAdOpensTheNoVideoPopupAfterAMoment) {
  variables.rewardedWhenNoStock.SetValue(true);
  Spins().SetValue(0);
  Open();
  Tap();
  presenter.End(false);
  Step(2);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(Spins().Value(), 0);
  ads.SetFill(false);
  Seconds(31);
  Tap();
  EXPECT_FALSE(presenter.Up());
  // The tap alone leaves the wheel in front; the no-ad popup replaces it within the next quarter
  // of a second, and neither stock nor pending prize changes.
  EXPECT_EQ(ui.CurrentState(), &wheelState);
  Seconds(0.25);
  EXPECT_EQ(ui.CurrentState(), &noAds);
  EXPECT_EQ(Spins().Value(), 0);
  EXPECT_FALSE(luckySpin.Pending().IsSet());
}

TEST_F(LuckySpinPopupTest, ADoubledCollectShowsAndPaysTwiceAndThePlainOneAfterItNothing) {
  Spins().SetValue(1);
  Open();
  Tap();
  SpinOut();
  ASSERT_EQ(ui.CurrentState(), &prizeState);
  const int coins = Coins();
  // The first collect settles the sum at 2 times 60. The plain one right behind it must neither
  // add 60 more nor set the label back to +60.
  prize->CollectReward(true);
  prize->CollectReward(false);
  Step(1);
  auto items = RewardItems(prize->Layout().rewardsParent);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Child(1).Get<engine::Label>()->VisibleText(), "+120");
  Seconds(4);
  EXPECT_EQ(Coins() - coins, 120);
}

TEST_F(LuckySpinPopupTest, APrizePopupClosedWithoutACollectStillPaysThePrizeOnce) {
  Spins().SetValue(1);
  Open();
  Tap();
  SpinOut();
  ASSERT_EQ(ui.CurrentState(), &prizeState);
  const int coins = Coins();
  // Closing pays too: 60 coins arrive although CollectReward was not called, and the collect made
  // afterwards adds nothing.
  ui.OnBack();
  Step(2);
  EXPECT_EQ(Coins() - coins, 60);
  EXPECT_FALSE(luckySpin.Pending().IsSet());
  prize->CollectReward(false);
  Seconds(4);
  EXPECT_EQ(Coins() - coins, 60);
}

// A prize that waits when the wheel opens (its game was stopped mid-spin) shows at once.
TEST_F(LuckySpinPopupTest, APrizeThatWaitsShowsWhenTheWheelOpens) {
  Spins().SetValue(1);
  // Draws through the controller before the popup opens, so a prize waits without a turn having
  // been shown. The wheel then opens already standing on that slice.
  ASSERT_TRUE(luckySpin.Spin());
  Open();
  EXPECT_EQ(SliceAtPointer(wheel->Rotation()), luckySpin.Pending().slice);
  Seconds(0.8);
  EXPECT_EQ(ui.CurrentState(), &prizeState);
}

class LuckySpinFeatureTest : public testing::WithScreens<testing::ProfileTest> {
 protected:
  LuckySpinFeatureTest() {
    auto& screen = Root().AddChild("home");
    auto& holder = screen.AddChild("holder");
    // The component sits on the parent of the holder it hides, so its own node stays active while
    // the button is off and CheckState can bring the button back.
    feature = &screen.Add<UI_LuckySpinFeature>(UI_LuckySpinFeature::Parts{
        .variables = variables, .roundsCompleted = stored.globalRoundsPlayed, .root = holder});
    variables.enabled.SetValue(true);
    variables.unlock.SetValue(3);
    holderNode = &holder;
  }

  LuckySpinVariables variables{registry, remote};
  UI_LuckySpinFeature* feature = nullptr;
  engine::Node* holderNode = nullptr;
};

TEST_F(LuckySpinFeatureTest, TheHomeButtonIsHiddenOneRoundBelowTheUnlockAndShowsAtIt) {
  stored.globalRoundsPlayed.SetValue(2);
  feature->CheckState();
  EXPECT_FALSE(holderNode->ActiveSelf());
  stored.globalRoundsPlayed.SetValue(3);
  feature->CheckState();
  EXPECT_TRUE(holderNode->ActiveSelf());
  variables.enabled.SetValue(false);
  feature->CheckState();
  EXPECT_FALSE(holderNode->ActiveSelf());
}

TEST_F(LuckySpinPopupTest, TheBackKeyWaitsUntilTheWheelHasStoppedAndItsPrizeHasShown) {
  Spins().SetValue(1);
  Open();
  Tap();
  backPressed.Invoke();
  Step(1);
  EXPECT_EQ(ui.CurrentState(), &wheelState) << "mid-spin";
  // Two frames of the turn have gone by, so a full kSpinSeconds reaches just past its end and
  // stops inside the 0.8 second rest.
  Seconds(UI_LuckySpinPopup::kSpinSeconds);
  backPressed.Invoke();
  Step(1);
  EXPECT_EQ(ui.CurrentState(), &wheelState) << "resting before the prize";
  Seconds(0.8);
  ASSERT_EQ(ui.CurrentState(), &prizeState);
  backPressed.Invoke();
  Step(1);
  EXPECT_EQ(ui.CurrentState(), &wheelState) << "the prize popup closes as before";
  EXPECT_FALSE(luckySpin.Pending().IsSet());
  Seconds(0.8);
  backPressed.Invoke();
  Step(1);
  EXPECT_EQ(ui.CurrentState(), &home) << "a wheel at rest closes";
}

}  // namespace
}  // namespace profile
