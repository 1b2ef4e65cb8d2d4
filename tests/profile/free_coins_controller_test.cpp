/*
 * Checks when the free coins popup opens by itself: on a due result screen, or on the way from the
 * shop to home. Both triggers wait a moment before opening, so a test causes the event, runs time
 * past the delay and looks at the current UI state. The conditions are variables changed between
 * events, and the result-screen count carries over from one screen to the next until a test resets
 * it.
 */
#include "profile/free_coins/free_coins_controller.hpp"

#include <functional>
#include <string>

#include "free_coins_fixture.hpp"

namespace profile {
namespace {

// The trigger unlocked from the start, due on every third result screen, and after the shop from
// ten rounds.
class FreeCoinsControllerTest : public testing::FreeCoinsTest {
 protected:
  FreeCoinsControllerTest() {
    home.Activate();
    stored.globalRoundsPlayed.SetValue(10);
    // The shop is handed over separately from the other parts, so the controller also has to work
    // while it has none.
    controller.SetShopState(&shop);
    Frames(1);
  }

  // One result screen: whether the popup opened in the time it takes.
  bool ResultScreen() {
    controller.ShowFreeCoinsOnResultScreen();
    // Just past the 0.75-second delay, so a popup that is due has opened by now.
    RunFor(0.8);
    const bool shown = ui.CurrentState() == &freeCoins;
    // Back to home, so that the next screen does not find the popup still open and report it as
    // its own.
    if (shown) ui.OnBack();
    Frames(1);
    return shown;
  }

  std::string ResultScreens(int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) seen += ResultScreen() ? 'x' : '.';
    return seen;
  }

  foundation::UIStatePopup freeCoins{"free_coins", &ui};
  foundation::UIState shop{"shop", &ui};
  foundation::UIState other{"other", &ui};
  foundation::BoolVariable afterShop{registry, Key("after_shop"), true};
  foundation::IntVariable afterShopUnlock{registry, Key("after_shop_unlock"), 10};
  foundation::BoolVariable resultScreen{registry, Key("result_screen"), true};
  foundation::IntVariable resultScreenUnlock{registry, Key("result_screen_unlock"), 0};
  foundation::IntVariable frequency{registry, Key("frequency"), 3};
  foundation::IntVariable counter{registry, Key("counter"), 0};
  // Declared after the states and variables it is given, so it is built after them and destroyed
  // before them.
  FreeCoinsController controller{
      {.uiSystem = ui,
       .rewardedAds = ads.rewardedAds,
       .freeCoinsState = freeCoins,
       .mainState = home,
       .roundsPlayed = stored.globalRoundsPlayed,
       .internetReachability = reachability,
       .routines = engine.GetRoutines(),
       .tuning = {afterShop, afterShopUnlock, resultScreen, resultScreenUnlock, frequency, counter}}};
};

// Due on the first eligible screen and then on every f-th one; 0 means once and never divides.
TEST_F(FreeCoinsControllerTest, TheResultScreenPopupComesOnTheFirstScreenAndThenEveryFrequencyth) {
  struct Case {
    int frequency;
    const char* due;
  };
  const Case cases[] = {{3, "x..x..x.."}, {1, "xxxxxxxxx"}, {2, "x.x.x.x.x"}, {0, "x........"}, {-1, "xxxxxxxxx"}};
  for (const auto& c : cases) {
    // A count left by the previous frequency would start this one in the middle of its cycle.
    counter.SetValue(0);
    frequency.SetValue(c.frequency);
    EXPECT_EQ(ResultScreens(9), c.due) << "frequency " << c.frequency;
  }
}

TEST_F(FreeCoinsControllerTest, AFrequencyOfZeroStaysSpentAcrossARestartOfTheCount) {
  frequency.SetValue(0);
  EXPECT_EQ(ResultScreens(2), "x.");
  // With a frequency of 0 the count keeps growing and is not reset; being above 0 is what marks
  // the one popup as spent.
  EXPECT_EQ(counter.Value(), 2);
  EXPECT_EQ(ResultScreens(3), "...");
  EXPECT_EQ(counter.Value(), 5);
}

TEST_F(FreeCoinsControllerTest, TheResultScreenPopupWaitsThreeQuartersOfASecond) {
  controller.ShowFreeCoinsOnResultScreen();
  RunFor(0.7);
  EXPECT_EQ(ui.CurrentState(), &home);
  RunFor(0.1);
  EXPECT_EQ(ui.CurrentState(), &freeCoins);
}

// Switched off or locked, a result screen is not counted; offline a due one resets the count and
// is lost.
TEST_F(FreeCoinsControllerTest, TheResultScreenTriggerKeepsToItsSwitchItsRoundsAndTheNetwork) {
  frequency.SetValue(2);
  resultScreen.SetValue(false);
  EXPECT_EQ(ResultScreens(2), "..");
  EXPECT_EQ(counter.Value(), 0);
  resultScreen.SetValue(true);
  // Ten rounds have been played, one short of 11. Reaching 11 exactly is enough to unlock.
  resultScreenUnlock.SetValue(11);
  EXPECT_EQ(ResultScreens(2), "..");
  EXPECT_EQ(counter.Value(), 0);
  stored.globalRoundsPlayed.SetValue(11);
  EXPECT_EQ(ResultScreens(2), "x.");
  SetOnline(false);
  EXPECT_EQ(ResultScreens(2), "..");
  // The count stood at 2 when the network went. The first offline screen was due and reset it, so
  // the two screens leave 2 and not 4, and the next one online is due again.
  EXPECT_EQ(counter.Value(), 2);
  SetOnline(true);
  EXPECT_EQ(ResultScreens(2), "x.");
}

TEST_F(FreeCoinsControllerTest, LeavingTheShopForHomeOpensThePopupWhenEveryConditionHolds) {
  struct Case {
    const char* name;
    std::function<void()> change;
    foundation::UIStateBase* from;
    foundation::UIStateBase* to;
    bool opens;
  };
  const Case cases[] = {
      {"all hold", [] {}, &shop, &home, true},
      {"too few rounds", [this] { stored.globalRoundsPlayed.SetValue(9); }, &shop, &home, false},
      {"switched off", [this] { afterShop.SetValue(false); }, &shop, &home, false},
      {"no ad ready", [this] { ads.SetFill(false); }, &shop, &home, false},
      {"offline", [this] { SetOnline(false); }, &shop, &home, false},
      {"from another screen", [] {}, &other, &home, false},
      {"to another screen", [] {}, &shop, &other, false},
      {"no shop yet", [this] { controller.SetShopState(nullptr); }, &shop, &home, false},
  };
  // Each case breaks at most one condition, and the end of the loop restores them all, so a popup
  // that stays away has a single cause.
  for (const auto& c : cases) {
    c.change();
    c.from->Activate();
    Frames(1);
    c.to->Activate();
    // The delay is half a second: 0.45 falls short of it and the 0.1 after that passes it.
    RunFor(0.45);
    EXPECT_NE(ui.CurrentState(), &freeCoins) << c.name << ": not before half a second";
    RunFor(0.1);
    EXPECT_EQ(ui.CurrentState() == &freeCoins, c.opens) << c.name;
    if (ui.CurrentState() == &freeCoins) ui.OnBack();
    stored.globalRoundsPlayed.SetValue(10);
    afterShop.SetValue(true);
    ads.SetFill(true);
    SetOnline(true);
    controller.SetShopState(&shop);
    home.Activate();
    // Gives the ad units time to fill again after the case that took their ads away.
    LoadAds();
  }
}

}  // namespace
}  // namespace profile
