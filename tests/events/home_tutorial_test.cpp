// The live events' home tutorial steps: when a step may show, that it waits for home, and that one
// chain of checks runs at a time.
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.hpp"
#include "events/common/home_tutorial.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "platform/wall_clock.hpp"

namespace events {
namespace {
using namespace foundation;

// Runs a tutorial step inside a real home screen and counts how often it asks whether it is due
// and how often it shows. The step checks again and again while home is open, and shows once it is
// due, home is the current state and home is not busy. It can also be asked directly as one of
// home's triggers, where its answer says whether later checks may go on. Tests flip the due flag
// and step time to see when the counts move.
class HomeTutorialTest : public engine::testing::UiTest {
 protected:
  HomeTutorialTest() {
    home.SetSystem(&system);
    popup.SetSystem(&system);
    auto& node = canvas->AddChild("home");
    auto& content = node.AddChild("Content");
    screen = &node.Add<UI_HomeScreen>(system, std::vector<const UIStateBase*>{&home},
                                      UI_HomeScreen::Services{lastPlayed, processes, clock}, FadeTransition(0.2f));
    step = &content.Add<HomeTutorialStep>(HomeTutorialStep::Parts{.home = *screen,
                                                                  .ui = system,
                                                                  .mainState = home,
                                                                  .shouldShow =
                                                                      [this] {
                                                                        ++asked;
                                                                        return due;
                                                                      },
                                                                  .show = [this] { ++shown; }});
    Step();
  }
  // Home lets go of the touches it holds while it opens before the processes go.
  ~HomeTutorialTest() override {
    screen->GetNode().Destroy();
    Step();
  }

  foundation::testing::RecordedAnalytics analytics;
  UIStatePopup empty{"empty"};
  UIState home{"home"};
  UIStatePopup popup{"popup"};
  UISystem system{empty, analytics.shortcuts};
  SimpleEvent started;
  ProcessesVariable processes{started, engine.GetRoutines()};
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  LongVariable lastPlayed{registry, {.name = "last_played", .key = "last_played"}, 0};
  platform::SimulatedWallClock clock{1'800'000'000};
  UI_HomeScreen* screen = nullptr;
  HomeTutorialStep* step = nullptr;
  bool due = false;
  int asked = 0;
  int shown = 0;
};

TEST_F(HomeTutorialTest, AStepShowsOnceHomeHasSettledAndMarksHomeBusy) {
  home.Activate();
  due = true;
  // 0.25 seconds is just past the 0.2 second fade, so home is open but has not finished its own
  // checks. By 0.65 seconds the step has shown.
  RunFor(0.25);
  EXPECT_EQ(shown, 0) << "home's own checks come first";
  RunFor(0.4);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(screen->IsBusy());
  // The flag is still true here, so it is home's busy mark alone that keeps the count at 1.
  RunFor(1);
  EXPECT_EQ(shown, 1) << "a busy home holds the next";
}

TEST_F(HomeTutorialTest, AStepWaitsUnderAPopupAndNeverStartsOnceHomeHasClosed) {
  home.Activate();
  // Lets home settle before the popup opens, so the popup is the one thing holding the step back.
  RunFor(0.6);
  popup.Activate();
  due = true;
  RunFor(1);
  EXPECT_EQ(shown, 0) << "home is not the current state";
  system.OnBack();
  RunFor(0.3);
  EXPECT_EQ(shown, 1);

  // Leaving home ends the chain: a moment that comes while another screen shows waits for home.
  UIState other{"other", &system};
  shown = 0;
  screen->MarkBusy();
  other.Activate();
  // Gives a check already under way time to end before the count is taken. The second that follows
  // must then add none.
  RunFor(1);
  const int askedAway = asked;
  RunFor(1);
  EXPECT_EQ(asked, askedAway) << "no checks run while home is closed";
  EXPECT_EQ(shown, 0);
}

TEST_F(HomeTutorialTest, RecheckingKeepsOneChain) {
  home.Activate();
  RunFor(0.6);
  for (int i = 0; i < 5; ++i) step->Recheck();
  // Reset after the rechecks, so that questions asked during those calls are not counted.
  asked = 0;
  RunFor(1.0);
  // One second at 200 ms holds five checks, or four if the first falls late. Five restarts that
  // each kept their own chain would ask several times as many.
  EXPECT_LE(asked, 5) << "one check every 200 ms, however often the chain restarts";
  EXPECT_GE(asked, 4);
}

// Stores the task's result where a plain test can read it. The optional stays empty until the task
// finishes, and it has to outlive the detached coroutine.
engine::Task<> Answer(engine::Task<bool> task, std::optional<bool>* answer) { *answer = co_await task; }

TEST_F(HomeTutorialTest, AsHomesTriggerItShowsTheStepAndHoldsTheLaterChecks) {
  std::optional<bool> answer;
  due = true;
  // True lets home go on to its next check. The step is due but home is closed, so it stands
  // aside; once home is open the same call shows the step and answers false, without waiting for a
  // timed check.
  Answer(step->CheckTrigger(), &answer).Detach();
  EXPECT_EQ(answer, true) << "home has not opened";
  home.Activate();
  Step();
  Answer(step->CheckTrigger(), &answer).Detach();
  EXPECT_EQ(answer, false);
  EXPECT_EQ(shown, 1);
  due = false;
  Answer(step->CheckTrigger(), &answer).Detach();
  EXPECT_EQ(answer, true);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace events
