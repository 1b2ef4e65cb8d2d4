/*
 * Saves pictures of the matchmaking screen at chosen moments and of three match popups, then taps
 * the popups' buttons and checks what they raise. Both fixtures build on the offscreen frame of
 * ScreenShotTest. The pictures are not compared with anything here, so a change in looks alone
 * fails no test.
 */
#include "art/sprites.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/variables/variable.hpp"
#include "match/matchmaking/matchmaking_screen.hpp"
#include "match/popups/match_popups.hpp"
#include "match/screen_shot.hpp"

namespace match {
namespace {

using Mode = DominoesMatchMakingScreen::Mode;

class ScreensShotTest : public testing_shots::ScreenShotTest {
 protected:
  // Each call builds a new screen on the same canvas. Its gameplay callbacks are empty, so the
  // sequence runs without a match behind it.
  DominoesMatchMakingScreen& Screen() {
    auto layout = BuildMatchMakingLayout(*kit, *canvas, engine.GetRandom());
    return layout.root.Add<DominoesMatchMakingScreen>(
        layout,
        DominoesMatchMakingScreen::Services{.random = engine.GetRandom(),
                                            .firstMatchmakingScreen = first,
                                            .localize = [this](std::string_view key) { return localizer->Text(key); }},
        DominoesMatchMakingScreen::Gameplay{});
  }
  DominoesMatchMakingScreen::Faces Faces() {
    return {.playerName = "Player", .playerAvatar = art::portraits::portrait_01, .opponent = [] {
              return DominoesMatchMakingScreen::Opponent{"Marisol", art::portraits::portrait_07, 7};
            }};
  }

  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable first{registry, {"first", "first"}, true};
};

// Offline at the face-off, online while searching and online once the opponent is found.
TEST_F(ScreensShotTest, MatchMakingAtThreeMoments) {
  auto& offline = Screen();
  offline.InitMatchMakingScreen(Mode::Draw, false, Faces());
  Step(2.4);
  Shot("matchmaking_offline_faceoff");
  // 2.4 + 2.0 s is past the end of the offline sequence at 3.9 s, so the first screen has hidden
  // its content before the second is built on the same canvas.
  Step(2.0);
  auto& online = Screen();
  online.InitMatchMakingScreen(Mode::AllFives, true, Faces());
  // The opponent appears no earlier than 0.85 + 1.5 = 2.35 s, so 1.6 s falls within the search.
  // The next shot, at 4.0 s, comes after the latest reveal, about 2.85, and before the earliest
  // build, 4.65.
  Step(1.6);
  Shot("matchmaking_online_searching");
  Step(2.4);
  Shot("matchmaking_online_found");
  EXPECT_TRUE(online.Layout().content.ActiveSelf());
}

class PopupShotTest : public testing_shots::ScreenShotTest {
 protected:
  // Half a second, 30 frames, before the shot and again after going back lets one popup's change
  // finish before the next opens.
  void Open(foundation::UIStatePopup& state, const std::string& name) {
    state.Activate();
    Step(0.5);
    Shot(name);
    ui.OnBack();
    Step(0.5);
  }
  foundation::testing::RecordedAnalytics analytics;
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, analytics.shortcuts};
  foundation::UIStatePopup exitState{"exit_match", &ui}, timeoutState{"timeout", &ui},
      disconnectedState{"disconnected", &ui};
  foundation::SimpleEvent onExit, onAdditionalTime;
};

TEST_F(PopupShotTest, EachPopupOfTheMatch) {
  int exits = 0, extra = 0, menus = 0;
  onExit.Wire([&] { ++exits; });
  onAdditionalTime.Wire([&] { ++extra; });
  // A board to dim.
  widgets::Picture(*canvas, "felt", art::board::felt, widgets::Place::Fill());
  BuildExitMatchPopup(*kit, *canvas, ui, exitState, onExit);
  BuildTimeoutPopup(*kit, *canvas, ui, timeoutState, {onAdditionalTime, onExit, {}, {}});
  BuildDisconnectedPopup(*kit, *canvas, ui, disconnectedState, [&] { ++menus; });
  Step(0.1);
  Open(exitState, "popup_exit_match");
  Open(timeoutState, "popup_timeout");
  Open(disconnectedState, "popup_disconnected");

  // The buttons do what they say: leaving raises the exit, extra time the additional time.
  auto tap = [&](foundation::UIStatePopup& state, const char* name) {
    state.Activate();
    Step(0.5);
    // The control is pressed at the centre of its rectangle, whose z and w are its width and
    // height, and held for three frames. The ASSERT returns from the lambda alone, so the checks
    // after a failed tap still run.
    auto control = events->FindControl(name);
    ASSERT_TRUE(control) << name;
    glm::vec2 at{control->rect.x + control->rect.z / 2, control->rect.y + control->rect.w / 2};
    engine.GetInput().Press(0, at);
    Step(0.05);
    engine.GetInput().Release(0, at);
    Step(0.5);
  };
  tap(exitState, "continue");
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(ui.CurrentState(), &empty);
  tap(exitState, "leave");
  EXPECT_EQ(exits, 1);
  tap(timeoutState, "extra_time");
  EXPECT_EQ(extra, 1);
  tap(disconnectedState, "continue");
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(ui.CurrentState(), &empty);
}

}  // namespace
}  // namespace match
