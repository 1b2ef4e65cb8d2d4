/*
 * Tests widgets that show or hide a part of a screen according to the active state, a configured
 * switch, a deadline or an event. The fixture holds the configured variables, and TimeLimitedTest
 * adds the clocks and variables of a timed offer. The usual course is to build the widget, run a
 * Step, then activate `home` to open its screen; activating `shop` closes it again. Much of the
 * behaviour depends on that opening, so tests leave and return to make a widget look at its inputs
 * afresh.
 */
#include <gtest/gtest.h>

#include "foundation/time/simple_timer.hpp"
#include "platform/wall_clock.hpp"
#include "widget_fixture.hpp"
#include "widgets/feature/feature_controller.hpp"
#include "widgets/feature/loading_circles.hpp"
#include "widgets/feature/state_controller.hpp"
#include "widgets/feature/time_limited_button.hpp"

namespace widgets {
namespace {

// The variables take their values from the configuration behind their keys. The tests count on the
// feature being on, an unlock value of 3 and a duration of 3600 seconds.
class FeatureTest : public testing::WidgetTest {
 protected:
  foundation::BoolVariable_Configurable enabled{registry, remote, Key("feature_on")};
  foundation::IntVariable_Configurable unlock{registry, remote, Key("feature_unlock")};
  foundation::IntVariable_Configurable duration{registry, remote, Key("feature_seconds")};
};

TEST_F(FeatureTest, ARootBoundToAStateHidesOnlyOnceItHasStayedAwayAWhile) {
  foundation::UIStatePopup toast{"toast", &ui};
  auto& bar = canvas->AddChild("bar");
  // The controller sits on a node beside the bar, so hiding the bar leaves the controller's own
  // node active. The toast is passed as a state to ignore.
  canvas->AddChild("controller")
      .Add<UI_StateController>(ui, home, std::vector<const foundation::UIStateBase*>{&toast}, bar);
  Step();
  home.Activate();
  shop.Activate();
  RunFor(0.5);
  home.Activate();
  RunFor(0.5);
  EXPECT_TRUE(bar.ActiveSelf()) << "back within 750 ms: never hidden";
  toast.Activate();
  RunFor(1);
  EXPECT_TRUE(bar.ActiveSelf()) << "an ignored state changes nothing";
  // The wait starts anew here. The 0.5 s spent in the shop earlier does not count, or the bar
  // would be gone before the 0.7 s below are over. The two checks at 0.7 and 0.8 s stand either
  // side of the 750 ms limit.
  shop.Activate();
  RunFor(0.7);
  EXPECT_TRUE(bar.ActiveSelf());
  RunFor(0.1);
  EXPECT_FALSE(bar.ActiveSelf());
  home.Activate();
  EXPECT_TRUE(bar.ActiveSelf()) << "shown again at once";
}

TEST_F(FeatureTest, AFeatureRootFollowsItsSwitchOnlyWhenItsScreenOpens) {
  struct Case {
    bool hasSwitch, reversed, on, shownBefore, shownAfter;
  };
  // Without a switch the root keeps whatever visibility it had. With one, it is shown when `on`
  // differs from `reversed`: on and not reversed shows it, on and reversed hides it. The cases
  // with a switch start from the opposite visibility, so the widget has to make the change.
  for (const Case& c : {Case{false, false, true, false, false}, Case{false, true, false, true, true},
                        Case{true, false, true, false, true}, Case{true, false, false, true, false},
                        Case{true, true, false, false, true}, Case{true, true, true, true, false}}) {
    auto& root = content->AddChild("feature");
    root.SetActive(c.shownBefore);
    enabled.SetValue(c.on);
    auto& widget = content->Add<UI_FeatureController>(
        UI_FeatureController::Settings{.featureEnabled = c.hasSwitch ? &enabled : nullptr,
                                       .featureUnlock = &unlock,
                                       .featureRoot = &root,
                                       .reversed = c.reversed});
    Step();
    home.Activate();
    EXPECT_EQ(root.ActiveSelf(), c.shownAfter) << c.hasSwitch << c.reversed << c.on << c.shownBefore;
    EXPECT_EQ(widget.FeatureUnlock(), 3);
    if (c.hasSwitch) {
      // The switch is flipped while the screen is open, and the root must hold still.
      enabled.SetValue(!c.on);
      Step();
      EXPECT_EQ(root.ActiveSelf(), c.shownAfter) << "no change until the screen opens again";
    }
    // Home is left so that the next case opens it anew, and the widget is destroyed so that it
    // cannot react to the next case's changes of the shared switch.
    shop.Activate();
    widget.Destroy();
    root.Destroy();
    Step();
  }
}

class TimeLimitedTest : public FeatureTest {
 protected:
  static constexpr double kStart = 1'800'000'000;

  // Each test calls this itself, after it has set the variables that matter before the widget
  // exists, such as the switch turned off.
  UI_TimeLimitedButton& Make() {
    timerText = &AddLabel(*content, "timer", "");
    return content->Add<UI_TimeLimitedButton>(UI_TimeLimitedButton::Settings{.timer = timer,
                                                                             .featureDuration = duration,
                                                                             .featureDeadline = deadline,
                                                                             .timerText = timerText,
                                                                             .isFeatureEnabled = enabled,
                                                                             .featureCompleted = completed,
                                                                             .buttonRoot = button,
                                                                             .wallClock = wallClock});
  }

  // Two clocks are at work. The deadline is dated by this one, which tests move with Advance and
  // Set, while the countdown's timer runs on the engine's clock, which moves with the frames.
  platform::SimulatedWallClock wallClock{kStart};
  foundation::SimpleTimerVariable timer{registry, Key("offer_timer"), engine.GetClock(), engine.GetRoutines()};
  foundation::IntVariable deadline{registry, Key("offer_deadline"), 0};
  foundation::BoolVariable completed{registry, Key("offer_completed"), false};
  engine::Node& button = content->AddChild("offer");
  engine::Label* timerText = nullptr;
};

TEST_F(TimeLimitedTest, AButtonCountsFromItsFirstShowingAndGoesAtItsDeadline) {
  Make();
  Step();
  home.Activate();
  EXPECT_EQ(deadline.Value(), kStart + 3600);
  EXPECT_TRUE(button.ActiveSelf());
  // The countdown's text rounds the part-second of the game's clock down.
  EXPECT_EQ(timerText->VisibleText(), "00:59:59");
  RunFor(2.05);
  EXPECT_EQ(timerText->VisibleText(), timer.DisplayValue());
  // 3600 - 2.05 = 3597.95 s are left, rounded down to 3597, which is 59 minutes and 57 seconds.
  EXPECT_EQ(timerText->VisibleText(), "00:59:57");

  shop.Activate();
  wallClock.Advance(1800);
  home.Activate();
  EXPECT_EQ(deadline.Value(), kStart + 3600) << "set on the first showing only";
  // Opening the screen works out the remaining time from the stored deadline: 3600 - 1800 leaves
  // half an hour, less a little for rounding down. The last digit is left open.
  EXPECT_EQ(timerText->VisibleText().substr(0, 7), "00:29:5");

  shop.Activate();
  // One second past the deadline; opening the screen then hides the button.
  wallClock.Set(kStart + 3601);
  home.Activate();
  EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(TimeLimitedTest, UsingTheFeatureUpHidesTheButtonAtOnce) {
  Make();
  Step();
  home.Activate();
  // Set while the button is on show, so the widget must be listening and not just checking when
  // the screen opens. Reopening afterwards covers that second path.
  completed.SetValue(true);
  Step();
  EXPECT_FALSE(button.ActiveSelf());
  shop.Activate();
  home.Activate();
  EXPECT_FALSE(button.ActiveSelf()) << "and it never comes back";
}

TEST_F(TimeLimitedTest, ASwitchedOffButtonNeverStartsItsClock) {
  enabled.SetValue(false);
  Make();
  Step();
  home.Activate();
  EXPECT_FALSE(button.ActiveSelf());
  // The deadline is written at the first showing, and there was none, so it keeps its initial 0.
  EXPECT_EQ(deadline.Value(), 0);
}

TEST_F(FeatureTest, LoadingCirclesFadeInTurnAndTheOverlayFollowsTheShop) {
  foundation::SimpleEvent showLoading, failed;
  foundation::StringEvent delivered;
  auto& overlay = content->AddChild("overlay");
  auto& circles = MakeLoadingCircles(overlay, Place::Centre({0, 0}, {200, 200}), engine::Color::White(), 4, 1);
  // The first event shows the overlay; either of the other two hides it. The handler lives on
  // `content`, outside the overlay it switches off.
  content->Add<CirclesLoadingHandler>(circles, overlay, CirclesLoadingHandler::Events{showLoading, failed, delivered});
  std::vector<engine::Image*> ring;
  circles.GetNode().GetInChildren(ring, true);
  Step();
  home.Activate();
  EXPECT_FALSE(overlay.ActiveSelf()) << "starts hidden";
  showLoading.Invoke();
  EXPECT_TRUE(overlay.ActiveSelf());
  Step();
  // Circle i of 4 starts at i/4 and fades; after half a cycle circle 0 is back at a half and circle 3
  // has passed its jump to full.
  RunFor(0.5);
  // Alpha changes by 1 per second, about 0.017 in a frame at 60 frames a second, so the tolerance
  // allows for one frame of drift.
  EXPECT_NEAR(ring[0]->color.a, 0.5f, 0.03f);
  EXPECT_NEAR(ring[3]->color.a, 0.25f, 0.03f);
  RunFor(0.5);
  EXPECT_NEAR(ring[2]->color.a, 0.5f, 0.03f) << "a whole cycle brings each back";
  delivered.Invoke("starter_pack");
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_TRUE(circles.Playing()) << "the circles run on while hidden";
  // A second round, since the first one ended with a delivery and the failure event has to close
  // the overlay too.
  showLoading.Invoke();
  failed.Invoke();
  EXPECT_FALSE(overlay.ActiveSelf());
}

}  // namespace
}  // namespace widgets
