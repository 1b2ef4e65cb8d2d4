/*
 * Follows the home screen's two free reward buttons from the click through the ad to the credit.
 * Coins and experience are credited about half a second after a paid ad, while the counter on
 * screen keeps the old balance until the flight brings it up to date. The tests therefore read the
 * balance and the visible text separately. The last test covers the button's look, which a view
 * keeps in step with the amount and the ad.
 */
#include "profile/free_coins/free_reward_buttons.hpp"

#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "free_coins_fixture.hpp"
#include "profile/ui/free_reward_button.hpp"

namespace profile {
namespace {

// Home with the top bar and the two buttons; the coins button flies to the top bar's counter
// unless the screen has its own. Levels are 100 experience apart.
class FreeRewardButtonsTest : public testing::WithScreens<testing::FreeCoinsTest> {
 protected:
  FreeRewardButtonsTest() {
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    bar = &BuildResourcesTopPanel(kit, *canvas, inventory, icons);
    auto& expNode = canvas->AddChild("exp");
    auto& progress = widgets::MakeProgressBar(expNode, "bar", widgets::Place::Centre({0, 0}, {200, 20}),
                                              widgets::ButtonColor::Blue, 0);
    profileExp = &expNode.Add<UI_ProfileExp>(exp, progress, nullptr, nullptr);
    home.Activate();
    Step(1);
  }

  template <typename ButtonType, typename Parts>
  ButtonType& Make(const char* name, Parts parts) {
    auto& node = canvas->AddChild(name);
    // The button goes on the node before the reward part, and Watch clicks it through that part.
    node.Add<engine::ui::Button>();
    auto& button = node.template Add<ButtonType>(rewarded, parts);
    Step(1);
    return button;
  }
  // With no counter of its own the coins fly to the top bar's.
  UI_FreeCoinsButton& CoinsButton(widgets::UI_AnimatedResourceCounter* own = nullptr) {
    return Make<UI_FreeCoinsButton>("free_coins", UI_FreeCoinsButton::Parts{.freeCoins = freeCoins,
                                                                            .resourcesPanel = *bar,
                                                                            .profileHandler = profile,
                                                                            .coinsCounter = own,
                                                                            .flightsParent = *canvas,
                                                                            .random = engine.GetRandom()});
  }
  UI_FreeExpButton& ExpButton() {
    return Make<UI_FreeExpButton>("free_exp", UI_FreeExpButton::Parts{.freeExp = freeExp,
                                                                      .profileHandler = profile,
                                                                      .profileExp = *profileExp,
                                                                      .audioController = audio,
                                                                      .expTarget = profileExp->GetNode(),
                                                                      .flightsParent = *canvas,
                                                                      .random = engine.GetRandom()});
  }
  // Plays the button's ad to its end, or closes it early.
  void Watch(widgets::UI_DoubleButton& button, bool toTheEnd) {
    button.GetButton()->clicked.Invoke();
    ASSERT_TRUE(presenter.Up());
    presenter.End(toTheEnd);
    Step(1);
  }
  // Reads the text on screen, which can lag behind the balance in the inventory.
  std::string BarCoins() { return bar->GetPanelCounter("coins")->Counter().VisibleText(); }

  engine::Node* canvas = nullptr;
  UI_ResourcesTopPanel* bar = nullptr;
  UI_ProfileExp* profileExp = nullptr;
  foundation::IntVariable freeCoins{registry, Key("free_coins_amount"), 50};
  foundation::IntVariable freeExp{registry, Key("free_exp_amount"), 150};
};

TEST_F(FreeRewardButtonsTest, TheTopBarCountsFromTheBalanceBeforeTheCreditToTheOneAfter) {
  auto& button = CoinsButton();
  Watch(button, true);
  // The ad has paid but nothing is credited yet. At 0.55 seconds the balance is 150 while the bar
  // still says 100, and the bar catches up when the coins have landed.
  EXPECT_EQ(BarCoins(), "100");
  Seconds(0.55);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(BarCoins(), "100");
  Seconds(3);
  EXPECT_EQ(BarCoins(), "150");
  EXPECT_EQ(Coins(), 150);
}

TEST_F(FreeRewardButtonsTest, AScreenWithItsOwnCounterHasTheCoinsFlyToIt) {
  auto& label = canvas->AddChild("own").Add<engine::Label>(text);
  auto& own = label.GetNode().Add<widgets::UI_AnimatedResourceCounter>(inventory.Coins(), &label);
  // Puts the current balance, 100, into the label, so the count has a starting value to show.
  own.SetCounter();
  auto& button = CoinsButton(&own);
  Watch(button, true);
  EXPECT_EQ(label.VisibleText(), "100");
  Seconds(3);
  EXPECT_EQ(label.VisibleText(), "150");
  EXPECT_EQ(Coins(), 150);
}

// A free amount of 0 or less grants nothing for the ad, and every ad lets the timers run again.
TEST_F(FreeRewardButtonsTest, NothingIsGrantedForAnAdClosedEarlyOrForNoAmountAndTheTimersRunAgain) {
  auto& coinsButton = CoinsButton();
  auto& expButton = ExpButton();
  Watch(coinsButton, false);
  EXPECT_FALSE(rewarded.PauseTimers());
  // The ad just shown is spent; the units need time to fill before the next Watch can raise one.
  LoadAds();
  // Changed after the buttons were built, so the amount has to be read when the ad pays and not
  // when the button is made.
  freeCoins.SetValue(0);
  freeExp.SetValue(-5);
  Watch(coinsButton, true);
  LoadAds();
  Watch(expButton, true);
  // Outlasts the half-second credit and the level-up popup two seconds later, so either would be
  // seen.
  Seconds(5);
  EXPECT_FALSE(rewarded.PauseTimers());
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(profile.TotalExp(), 0);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(FreeRewardButtonsTest, FreeExperienceIsCreditedAndALevelUpOpensItsPopupTwoSecondsLater) {
  auto& button = ExpButton();
  Watch(button, true);
  EXPECT_EQ(profile.TotalExp(), 0) << "the experience waits half a second";
  Seconds(0.55);
  EXPECT_EQ(profile.TotalExp(), 150);
  // 150 experience completes the first level's 100 and leaves 50 in the second.
  EXPECT_EQ(profile.Level(), 2);
  // The credit comes at 0.5 seconds and the popup 2 seconds after it, at 2.5. This wait ends at
  // 2.45 and the next at 2.65.
  Seconds(1.9);
  EXPECT_EQ(ui.CurrentState(), &home);
  Seconds(0.2);
  EXPECT_EQ(ui.CurrentState(), &levelUp);
  // The whole list is compared, so a second level_up event or any other event would fail here.
  EXPECT_EQ(analytics.events, std::vector<std::string>{"level_up"});
}

TEST_F(FreeRewardButtonsTest, TheButtonShowsItsAmountIsDimmedWithoutAnAdAndGoesAtNoAmount) {
  auto look = MakeFreeRewardButton(kit, *canvas, "free_coins", art::ui::coin, {1, 1}, {0, 0});
  // The view sits on the canvas and not on the button's node, so it stays active while the button
  // is hidden and can bring it back.
  canvas->Add<UI_FreeRewardButtonView>(freeCoins, look.amount, look.button.control,
                                       [this] { return rewarded.IsAdReady(); });
  Step(1);
  EXPECT_EQ(look.amount.VisibleText(), "+50");
  EXPECT_TRUE(look.button.control.Interactable());
  // Without an ad the button stays visible but cannot be pressed; an amount of 0 hides it
  // altogether.
  ads.SetFill(false);
  Step(1);
  EXPECT_FALSE(look.button.control.Interactable());
  freeCoins.SetValue(0);
  Step(1);
  EXPECT_FALSE(look.button.node.ActiveSelf());
  // The amount and the ad come back together, and the button has to show the new amount, not the
  // 50 it had before it was hidden.
  freeCoins.SetValue(80);
  ads.SetFill(true);
  LoadAds();
  EXPECT_TRUE(look.button.node.ActiveSelf());
  EXPECT_TRUE(look.button.control.Interactable());
  EXPECT_EQ(look.amount.VisibleText(), "+80");
}

}  // namespace
}  // namespace profile
