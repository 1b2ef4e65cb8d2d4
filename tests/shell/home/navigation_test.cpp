/*
 * Drives the bottom tab bar by taps, by direct calls and by state changes, and checks which screen
 * is open and which tab looks selected. A click goes through the panel to the UI state, and the
 * tabs then follow that state, so they also move when a screen is opened by other means. Further
 * tests cover the bar's height over a screen inset and tabs that have no screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "shell/home/home_fixture.hpp"
#include "shell/home/navigation_bar.hpp"

namespace shell {
namespace {

class NavigationTest : public testing::HomeTest {
 protected:
  NavigationTest() {
    nav = &BuildBottomNavigation(kit, *canvas,
                                 {.panel = {ui, audio, haptics, engine.GetClock()},
                                  .states = {&collections, &home, &shop},
                                  .safeAreaSystem = safeArea,
                                  .bannerShowing = [this] { return banner; }})
               .panel;
    Open(home);
  }

  engine::Node& Face(const char* tab, const char* face) { return *Find(*Find(*canvas, tab), face); }
  // Both faces are checked, so a tab in the middle of a fade with both of them showing does not
  // count as selected.
  bool Selected(const char* tab) { return Face(tab, "active").ActiveSelf() && !Face(tab, "inactive").ActiveSelf(); }
  BottomNavPanelButton& Button(const char* tab) { return *Find(*canvas, tab)->Get<BottomNavPanelButton>(); }
  widgets::ButtonBlink& Blink(const char* tab) {
    return *Find(*Find(*canvas, tab), "shine")->Get<widgets::ButtonBlink>();
  }

  foundation::SafeAreaSystem safeArea;
  bool banner = false;
  BottomNavPanel* nav = nullptr;
};

TEST_F(NavigationTest, TabClicksComeHalfASecondOfRealTimeApart) {
  ASSERT_TRUE(Tap("tab_shop"));
  EXPECT_EQ(ui.CurrentState(), &shop);
  const double accepted = nav->LastAction();
  // Six frames are about a tenth of a second, well inside the click delay.
  Step(6);
  nav->SetState(0);
  EXPECT_EQ(ui.CurrentState(), &shop) << "too soon after the last";
  // The three tabs have the indexes 0 to 2, so these lie just past either end. Had they counted as
  // clicks, they would have moved the time of the last action and put off the next real one.
  for (int index : {3, -1}) nav->SetState(index);
  EXPECT_EQ(nav->LastAction(), accepted) << "a tab that is not there resets nothing";
  // Game time stands still; the delay runs on real time all the same.
  engine.GetClock().SetTimeScale(0);
  // The wait is exactly the default delay, on top of the six frames already run, with the time
  // scale at zero.
  RunFor(BottomNavPanel::kDefaultClickDelay);
  nav->SetState(0);
  EXPECT_EQ(ui.CurrentState(), &collections);
}

TEST_F(NavigationTest, TabsFollowTheirScreensWithOneHapticEachAndStayOverPopups) {
  EXPECT_TRUE(Selected("tab_home"));
  EXPECT_FALSE(Selected("tab_shop"));
  popup.Activate();
  Step(20);
  EXPECT_TRUE(Selected("tab_home")) << "a popup leaves the tabs";
  EXPECT_EQ(device.selections, 0);
  ui.OnBack();
  // The count starts again here, so a haptic played while the popup closed is not mixed with those
  // of the tab change.
  device.selections = 0;
  shop.Activate();
  // No frame has passed since the shop opened, so the three haptics are played by the change of
  // state itself. The faces need the fade time before they can be checked.
  EXPECT_EQ(device.selections, 3) << "one for each tab";
  RunFor(BottomNavPanelButton::kFadeSeconds + 0.05);
  EXPECT_TRUE(Selected("tab_shop"));
  EXPECT_FALSE(Selected("tab_home"));
  EXPECT_FLOAT_EQ(Find(*Find(*canvas, "tab_shop"), "active")->Get<engine::ui::CanvasGroup>()->Alpha(), 1);

  // Once the sweep is over, asking again for what shows starts nothing.
  RunFor(2);
  ASSERT_FALSE(Blink("tab_shop").CycleRunning());
  // An unchanged number of tweens shows that no new fade was started, which the faces alone would
  // not reveal.
  size_t tweens = engine.Tweens().Count();
  Button("tab_shop").SetStateWithAnim(true);
  EXPECT_FALSE(Blink("tab_shop").CycleRunning());
  EXPECT_EQ(engine.Tweens().Count(), tweens);
}

TEST_F(NavigationTest, TheBarRisesOverABottomInsetUnlessABannerShows) {
  auto* view = Find(*canvas, "Content")->Get<UIView_BottomNavigationBar>();
  ASSERT_NE(view, nullptr);
  auto& bar = *Find(*canvas, "bar");
  EXPECT_FLOAT_EQ(view->YOffset(), 0) << "no inset";
  EXPECT_FLOAT_EQ(view->BottomOffset(), UIView_BottomNavigationBar::kBarHeight);

  banner = true;
  // The safe area ends 30 pixels short of the 1920-high screen. Storing it changes nothing by
  // itself; the bar answers the event invoked after it.
  safeArea.safeArea = {0, 0, 1080, 1920 - 30};
  safeArea.onSafeAreaChanged.Invoke();
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 0) << "the banner takes the inset";
  banner = false;
  // The banner is asked about only while the safe area event is handled, so the bar keeps its
  // place until the next one.
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 0) << "until the safe area changes again";
  safeArea.onSafeAreaChanged.Invoke();
  // 30 of 1920 pixels is 30 canvas units of a screen 1920 high.
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, UIView_BottomNavigationBar::kInsetLift - 30);
  EXPECT_FLOAT_EQ(view->BottomOffset(), UIView_BottomNavigationBar::kInsetLift - 30 + 200);
}

TEST_F(NavigationTest, ATabWithoutItsScreenIsHidden) {
  // This is a second bar on a canvas that already has the fixture's own, so the tabs are looked up
  // from its root. It also has no banner callback at all.
  auto lone = BuildBottomNavigation(kit, *canvas,
                                    {.panel = {ui, audio, haptics, engine.GetClock()},
                                     .states = {nullptr, &home, nullptr},
                                     .safeAreaSystem = safeArea,
                                     .bannerShowing = {}});
  Step(30);
  EXPECT_FALSE(Find(lone.root, "tab_shop")->ActiveSelf());
  EXPECT_FALSE(Find(lone.root, "tab_collections")->ActiveSelf());
  EXPECT_TRUE(Find(lone.root, "tab_home")->ActiveSelf());
  // A second is longer than the click delay, so if the click below does nothing, the missing
  // screen is the reason and not the delay.
  RunFor(1);
  lone.panel.SetState(2);
  EXPECT_EQ(ui.CurrentState(), &home);
}

}  // namespace
}  // namespace shell
