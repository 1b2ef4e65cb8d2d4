/*
 * Puts the controller of the restart button on a popup over a game and checks when the button
 * shows and what a watched or an abandoned ad leads to. The fixture wires it to a UISystem, a
 * rewarded-ads handler and variables, while the ad itself is ended by hand through presenter. A
 * test lets an ad load with RunFor, opens the popup and calls RestartButtonAction; raised restart
 * events are counted in restarts.
 */
#include "match/popups/restart_round.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/remote/remote_fixture.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "temp_path.hpp"

namespace match {
namespace {

using foundation::StoredVariable;

// Writes the defaults that the remote config reads: no placements, and the restart switch on. The
// stream is a temporary, so the file is flushed and closed before its path is returned.
std::filesystem::path Defaults() {
  auto file = testing_support::TempPath("restart_round_defaults", ".json");
  std::ofstream(file) << R"({"high_cpm": {"placements": []}, "restart_active": true})";
  return file;
}

// The popup that asks before leaving, with the restart button under its root, over a game.
class RestartRoundTest : public foundation::testing::AdsTest {
 protected:
  RestartRoundTest() {
    auto& root = Root().AddChild("exit_match_popup");
    root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&popup},
                                      foundation::InstantTransition());
    auto& content = root.AddChild("Content");
    button = &content.AddChild("restart_row");
    controller = &root.Add<RestartRoundRewardedAdController>(
        RestartRoundRewardedAdController::Parts{.rewardedAds = ads.rewardedAds,
                                                .uiSystem = ui,
                                                .isRestartRoundActive = active,
                                                .isGameplay = gameplay,
                                                .restartRoundButton = *button,
                                                .adsHandler = handler,
                                                .restartEvent = &restart});
    restarts_ = restart.Subscribe([this] { ++restarts; });
    // The game state is activated before any popup, so that closing the popup has a state to
    // return to.
    game.Activate();
    Frames(1);
  }
  void Open() {
    popup.Activate();
    Frames(1);
  }

  foundation::testing::AnsweredHttp http;
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults().string()}};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::HighCPMRewardedPlacementData_Configurable config{registry, remote, {"high_cpm", "high_cpm"}};
  foundation::BoolVariable_Configurable active{registry, remote, {"restart_active", "restart_active"}};
  foundation::BoolVariable gameplay{registry, {"gameplay", "gameplay"}, true};
  foundation::BoolVariable fake{registry, {"fake", "fake"}, false};
  foundation::DictionaryVariableLongInt tally{registry, {"tally", "tally"}, {}};
  foundation::MainDispatcher dispatcher{engine.GetDispatcher()};
  // The handler is built from the config, variables and dispatcher declared above it, so it must
  // stay below them. Fixed answers for the rounds played and the day keep the tests independent of
  // the real date.
  foundation::RewardedAdsHandler handler{{.rewardedAds = ads.rewardedAds,
                                          .highCpmConfig = config,
                                          .globalRoundsPlayed = [] { return 0; },
                                          .fakeHighCpmAdsEnabled = fake,
                                          .adsDaysData = tally,
                                          .dispatcher = dispatcher,
                                          .routines = engine.GetRoutines(),
                                          .today = [] { return int64_t{0}; },
                                          .reportUnavailable = {}}};
  foundation::testing::RecordedAnalytics recorded;
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, recorded.shortcuts};
  foundation::UIState game{"game", &ui};
  foundation::UIStatePopup popup{"exit_match_popup", &ui};
  foundation::SimpleEvent restart;
  engine::Node* button = nullptr;
  RestartRoundRewardedAdController* controller = nullptr;
  int restarts = 0;

 private:
  // Declared last, so the subscription is destroyed before the event and the counter that its
  // callback uses.
  engine::Subscription restarts_;
};

TEST_F(RestartRoundTest, TheButtonShowsInAMatchWithTheSwitchOnAndAnAdReady) {
  // 1.1 seconds are enough for the first ad to load; without one the button would stay hidden in
  // every case.
  RunFor(1.1);
  struct Case {
    bool inMatch, switchedOn, shown;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    gameplay.SetValue(c.inMatch);
    active.SetValue(c.switchedOn);
    Open();
    EXPECT_EQ(button->ActiveSelf(), c.shown) << c.inMatch << c.switchedOn;
    // Closing the popup makes the next Open a fresh activation, under the values set for that
    // case.
    ui.OnBack();
    Frames(1);
  }
}

TEST_F(RestartRoundTest, AnAdThatLoadsWhileThePopupIsOpenBringsTheButtonUp) {
  Open();
  EXPECT_FALSE(button->ActiveSelf()) << "no ad has loaded yet";
  RunFor(1.1);
  EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(RestartRoundTest, AWatchedAdRestartsOnceAndClosesThePopupAndAClosedOneDoesNothing) {
  RunFor(1.1);
  Open();
  controller->RestartButtonAction();
  // An ad ended without its reward restarts nothing and leaves the popup up. The second try first
  // waits another 1.1 seconds, the time the first ad was given to load.
  presenter.End(false);
  Frames(2);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(ui.CurrentState(), &popup);
  RunFor(1.1);
  controller->RestartButtonAction();
  presenter.End(true);
  Frames(2);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(ui.CurrentState(), &game);
}

}  // namespace
}  // namespace match
