/*
 * Opens the dominoes home screen on the test canvas and checks its coin counter, its profile
 * portrait and what happens when an opening check throws. Build lays out the screen, attaches the
 * counter and then adds the screen component, which reacts as the tests change the UI state. Log
 * lines are caught by a sink, so a logged exception can be looked for by its text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "foundation/remote/resource.hpp"
#include "platform/wall_clock.hpp"
#include "shell/home/home_fixture.hpp"
#include "shell/home/home_screen.hpp"

namespace shell {
namespace {

// A home whose opening checks fail, as a feature's broken trigger would make them.
class FailingHome : public UI_DominoesHomeScreen {
 public:
  using UI_DominoesHomeScreen::UI_DominoesHomeScreen;

 protected:
  void DelayedCheckTriggers() override { throw std::runtime_error("no trigger"); }
};

class HomeScreenTest : public testing::HomeTest {
 protected:
  HomeScreenTest() {
    // The sink is shared by the whole process and captures this fixture, so the destructor has to
    // replace it before the captured lines are gone.
    engine::log::SetSink(
        [this](engine::Severity, std::string_view, std::string_view line) { lines.emplace_back(line); });
  }
  ~HomeScreenTest() override { engine::log::SetSink({}); }

  // The screen type is a parameter so that a test can put in a subclass, such as the failing one,
  // over the same layout. The counter is added first because the screen's constructor takes it.
  template <typename Screen>
  Screen& Build(UI_DominoesHomeScreen::Actions actions = {}) {
    auto layout = BuildHomeLayout(kit, *canvas, engine.Meshes(), engine.GetRandom());
    auto& counter =
        layout.topBar.coins.node.Add<widgets::UI_AnimatedResourceCounter>(coins, &layout.topBar.coins.value);
    return layout.root.Add<Screen>(ui, home, foundation::UI_HomeScreen::Services{lastPlayed, blocked, clock}, layout,
                                   counter, std::move(actions));
  }
  std::string Coins() {
    return Find(*canvas, "coins")->Get<widgets::UI_AnimatedResourceCounter>()->Counter().VisibleText();
  }

  foundation::Resource coins{registry, {"coins", "coins"}, {.key = "coins"}, nullptr, false, 0};
  foundation::LongVariable lastPlayed{registry, {"last_played", "last_played"}, 0};
  foundation::SimpleEvent started;
  foundation::ProcessesVariable blocked{started, engine.GetRoutines()};
  platform::SimulatedWallClock clock{1'700'000'000};
  std::vector<std::string> lines;
};

TEST_F(HomeScreenTest, AFailedOpeningIsLoggedAndTheCoinsStillShow) {
  Build<FailingHome>();
  coins.SetValue(120);
  Open(home);
  EXPECT_EQ(ui.CurrentState(), &home) << "home stays open";
  // The text after the colon is the exception's own message, which shows that the line came from
  // the check that threw. The counter must still reach 120 afterwards.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Exception in UI_HomeScreen: no trigger"), lines.end());
  EXPECT_EQ(Coins(), "120");
}

TEST_F(HomeScreenTest, EveryChangeOfStateShowsTheBalanceAtOnce) {
  Build<UI_DominoesHomeScreen>();
  Open(home);
  EXPECT_EQ(Coins(), "0");
  coins.SetValue(350);
  Step(2);
  EXPECT_EQ(Coins(), "0") << "a change of balance alone is counted by whoever pays it";
  // Opening a popup is a change of state too, and no frame passes before the check, so the new
  // balance has to be there at once.
  popup.Activate();
  EXPECT_EQ(Coins(), "350") << "without counting";
}

TEST_F(HomeScreenTest, ThePortraitOpensTheProfileOnlyOnceThereIsOne) {
  Build<UI_DominoesHomeScreen>();
  Open(home);
  EXPECT_FALSE(events->FindControl("profile")) << "no profile screen yet";

  int opened = 0;
  // The newest child of the canvas is the first home layout. It has to go before a second is
  // built, or a search by name could find the old portrait.
  canvas->Child(canvas->ChildCount() - 1).Destroy();
  Step(1);
  Build<UI_DominoesHomeScreen>({.openProfile = [&] { ++opened; }});
  // Home is already the open state, so a popup comes first to give the new screen a change of
  // state to react to.
  popup.Activate();
  Open(home);
  ASSERT_TRUE(Tap("profile"));
  EXPECT_EQ(opened, 1);
  auto control = events->FindControl("profile");
  EXPECT_GE(control->rect.w, 120);
}

}  // namespace
}  // namespace shell
