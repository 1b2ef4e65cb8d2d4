/*
 * Covers the free coins popup from its offer to its closing, with the collect button wired to a
 * rewarded ad. A click shows the ad, a paid outcome starts the collection, and the collection
 * credits the stock after about half a second and closes the popup at 3.5 seconds. While a
 * collection runs the popup is busy, which blocks a second one and keeps a lost network from
 * closing it. Some tests call CollectRewards directly to leave the ad out.
 */
#include "profile/free_coins/free_coins_popup.hpp"

#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "free_coins_fixture.hpp"
#include "profile/ui/reward_items.hpp"

namespace profile {
namespace {

// The popup over home with the whole top bar, its collect wired as the game wires it. The remote
// free-coins list is 5 hints.
class FreeCoinsPopupTest : public testing::WithScreens<testing::FreeCoinsTest> {
 protected:
  FreeCoinsPopupTest() {
    auto& canvas = Root().AddChild("canvas");
    canvas.Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    // The array starts with indeterminate pointers, so all nine are set before the bar is built
    // from them.
    icons.fill(&art::ui::coin);
    auto& bar = BuildResourcesTopPanel(kit, canvas, inventory, icons);
    popup = &BuildFreeCoinsPopup(kit, canvas, ui, freeCoins,
                                 {.profileHandler = profile,
                                  .resourcesPanel = bar,
                                  .audioController = audio,
                                  .internetReachability = reachability});
    auto& collect = popup->Layout().collect.GetNode();
    // Runs once the ad has paid; the false asks for the plain amount, not the doubled one.
    collect.Add<UI_FreeCoinsCollectButton>(rewarded, [this] { popup->CollectRewards(false); });
    // This part shows and hides the collect button by ad, switch and network. It sits on the
    // rewards panel, not on the button it hides.
    popup->Layout().rewardsPanel.Add<UI_FreeCoinsController>(
        widgets::UI_DoubleButtonController::Parts{.rewardedAds = ads.rewardedAds, .doubleButton = collect}, enabled,
        reachability);
    home.Activate();
    Step(1);
  }

  void Open() {
    freeCoins.Activate();
    Step(1);
  }
  bool CollectShown() const { return popup->Layout().collect.GetNode().ActiveSelf(); }
  int Hints() { return inventory.Get(Stock::Hints).Value(); }

  foundation::UIStatePopup freeCoins{"free_coins", &ui};
  foundation::BoolVariable enabled{registry, Key("free_coins_enabled"), true};
  UI_FreeCoinsPopup* popup = nullptr;
};

TEST_F(FreeCoinsPopupTest, TheCollectShowsOnlyWhileAnAdIsReadyTheOfferIsOnAndTheDeviceOnline) {
  Open();
  EXPECT_TRUE(CollectShown());
  ui.OnBack();
  enabled.SetValue(false);
  Open();
  EXPECT_FALSE(CollectShown());
  ui.OnBack();
  enabled.SetValue(true);
  ads.SetFill(false);
  Open();
  EXPECT_FALSE(CollectShown());
  ads.SetFill(true);
  LoadAds();
  EXPECT_TRUE(CollectShown()) << "an ad that loads while the popup is open shows it";
}

TEST_F(FreeCoinsPopupTest, TheCollectPaysAfterTheAdAndTheTimersRunAgain) {
  Open();
  const int before = Hints();
  popup->Layout().collect.clicked.Invoke();
  ASSERT_TRUE(presenter.Up());
  EXPECT_TRUE(rewarded.PauseTimers());
  presenter.End(true);
  Step(1);
  EXPECT_FALSE(rewarded.PauseTimers());
  // The ad's outcome has started the collection, but the hints come about half a second later.
  EXPECT_TRUE(popup->IsBusy());
  Seconds(0.6);
  EXPECT_EQ(Hints() - before, 5);
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(Hints() - before, 5);
}

TEST_F(FreeCoinsPopupTest, AnAdClosedEarlyPaysNothingAndLeavesThePopupAsItWas) {
  Open();
  const int before = Hints();
  popup->Layout().collect.clicked.Invoke();
  presenter.End(false);
  Step(1);
  EXPECT_FALSE(rewarded.PauseTimers());
  EXPECT_FALSE(popup->IsBusy());
  // Longer than a collection takes to close the popup, so one started by mistake would show here.
  Seconds(4);
  EXPECT_EQ(ui.CurrentState(), &freeCoins);
  EXPECT_EQ(Hints(), before);
  popup->Layout().close.clicked.Invoke();
  Step(1);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(FreeCoinsPopupTest, ADoubledCollectionShowsAndCreditsTwiceAndClosesAfterThreeAndAHalfSeconds) {
  Open();
  const int before = Hints();
  popup->CollectRewards(true);
  // Ignored because the first collection is under way; otherwise the hints would rise by 15
  // instead of 10.
  popup->CollectRewards(false);
  Step(1);
  auto items = RewardItems(popup->Layout().rewardsParent);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Name(), "hints");
  EXPECT_EQ(items[0]->Child(1).Get<engine::Label>()->VisibleText(), "+10");
  Seconds(0.55);
  EXPECT_EQ(Hints() - before, 10);
  // 0.55 + 2.85 is 3.4 seconds, just before the close at 3.5; the next 0.15 goes past it.
  Seconds(2.85);
  EXPECT_EQ(ui.CurrentState(), &freeCoins);
  Seconds(0.15);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(Hints() - before, 10);
}

TEST_F(FreeCoinsPopupTest, LosingTheNetworkClosesThePopupUnlessACollectionIsUnderWay) {
  Open();
  popup->CollectRewards(false);
  SetOnline(false);
  Seconds(1);
  EXPECT_EQ(ui.CurrentState(), &freeCoins);
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &home);
  SetOnline(true);
  Open();
  EXPECT_EQ(ui.CurrentState(), &freeCoins);
  // With no collection running the popup closes within the one frame SetOnline plays.
  SetOnline(false);
  EXPECT_EQ(ui.CurrentState(), &home);
}

}  // namespace
}  // namespace profile
