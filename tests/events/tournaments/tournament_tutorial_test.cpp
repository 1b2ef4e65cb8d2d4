// The tournament screen's tutorial: which stage the state chooses once the screen has opened, that a
// stage shows once, that the qualified stage waits for the rewards popup and never starts once the
// screen has closed, and the bubbles' keys with the configuration's values.
#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "events/tournaments/tournament_tutorial.hpp"
#include "events/tournaments/tournaments_entry.hpp"
#include "events/tournaments/tournaments_logic.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/profile_fixture.hpp"

namespace events {
namespace {

// Runs the tutorial component on bare nodes, without the tournament screen itself, and follows it
// by the events it raises. The fixture records the text of each bubble and the callback of each
// highlight's fader; tests open the screen's state, let time pass, tap the latest fader or press a
// button, and compare the recorded texts. The tournament system and the stored tutorial flags
// decide which stage begins, so tests bring both to the wanted state first. A plain flag plays the
// part of the rewards popup being on screen.
constexpr int64_t kHour = 3600;

// Holds the whole setting for one tutorial, with the screen closed and home current when a test
// begins.
class TournamentTutorialTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  TournamentTutorialTest() {
    variables.unlockLevel.SetValue(1);
    // The rounds differ in their matches, 5, 3, 2 and 1, so the number in a bubble's text tells
    // which round it was read from.
    variables.tournaments.SetValue({.tournaments = {"tournament_one"},
                                    .config = {.matchesPerRound = {5, 3, 2, 1},
                                               .targetScore = {300, 200, 200, 150},
                                               .matchesDuration = {kHour, kHour, kHour, kHour},
                                               .roundRewards = {{.item = "coins", .amount = 40}},
                                               .cooldown = kHour}});
    auto& root = Root().AddChild("tournament");
    auto& content = root.AddChild("Content");
    // Makes a named child under the content and returns it, which is enough where the tutorial
    // needs only a place to point at.
    auto node = [&content](const char* name) -> engine::Node& { return content.AddChild(name); };
    auto& qualify = node("qualify");
    auto& play = node("play");
    qualifyButton = &qualify.Add<engine::ui::Button>();
    playButton = &play.Add<engine::ui::Button>();
    tutorial = &content.Add<UI_TournamentTutorialTournamentScreen>(TournamentTutorialParts{
        .tournaments = system,
        .tutorialData = variables.tutorial,
        .onHighlightObject = highlight,
        .onDeactivateHighlight = endHighlight,
        .onShowTutorialHelper = helper.onShowHelper,
        .onHideHelper = helper.onHideHelper,
        .qualifyButtonContainer = qualify,
        .qualifyButton = *qualifyButton,
        .timer = node("timer"),
        .playButtonContainer = play,
        .playButton = *playButton,
        .highlightObjectsQualificationsIntro = {&node("cup")},
        .highlightObjectsReachPoints = {&node("points")},
        .faderQualified = node("fader_qualified").Add<engine::Image>(art::ui::coin, engine::Color::Clear()),
        .faderQuarterFinals = node("fader_quarter").Add<engine::Image>(art::ui::coin, engine::Color::Clear()),
        .helperQualificationsIntro = node("at_intro"),
        .helperQualifyButton = node("at_qualify"),
        .helperReachPoints = node("at_points"),
        .helperTimer = node("at_timer"),
        .helperPlay = node("at_play"),
        .helperQualified = node("at_qualified"),
        .helperQuarterFinals = node("at_quarter"),
        .rewardScreenShown = [this] { return rewardScreenShown; }});
    // The tutorial sits below the node that follows the screen's state. The instant transition
    // adds no animation time of its own to the waits in the tests.
    root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&screen},
                                      foundation::InstantTransition());
    subscriptions.push_back(helper.onShowHelper.Subscribe(
        [this](const foundation::ShowTutorialHelperData& data) { bubbles.push_back(data.text); }));
    // The callback is stored as it comes and may be empty, which is why TapFader checks it before
    // the call.
    subscriptions.push_back(
        highlight.Subscribe([this](const foundation::HighlightData& data) { faders.push_back(data.onFaderClicked); }));
    system.Update();
    home.Activate();
    Step(1);
  }

  void Open() {
    screen.Activate();
    Seconds(0.5);
  }
  void Close() {
    home.Activate();
    Step(1);
  }
  // Calls a copy of the latest callback. A tap can raise the next highlight, which appends to
  // faders and may move its elements, so running the stored one in place could destroy it during
  // its own call. A failed assertion leaves only this helper, not the test that called it.
  void TapFader() {
    ASSERT_FALSE(faders.empty());
    ASSERT_TRUE(faders.back());
    auto tap = faders.back();
    tap();
  }
  // Passes the qualification with one match of exactly 300, the round's target: reaching it is
  // enough, and the other four matches are not needed.
  void Qualify() {
    ASSERT_TRUE(system.EnterQualifications());
    matches.StartTournamentMatch();
    matches.CompleteTournamentMatch(300);
    ASSERT_EQ(system.TournamentState(), TournamentState::Qualified);
  }

  foundation::BoolVariable tournamentsActive{registry, Key("tournaments_active"), true};
  TournamentsVariables variables{registry, remote, tournamentsActive};
  TournamentsSystem system{variables, clock, stored.achievedLevel, nullptr};
  DominoesTournamentHelper matches{system, variables.tournamentActive};
  foundation::HighlightObjectEvent highlight;
  foundation::SimpleEvent endHighlight;
  foundation::TutorialHelperEvents helper;
  foundation::UIState screen{"tournament", &ui};
  // Read through a callback each time the tutorial asks, so a test can open or close the supposed
  // popup in the middle of a wait.
  bool rewardScreenShown = false;
  engine::ui::Button* qualifyButton = nullptr;
  engine::ui::Button* playButton = nullptr;
  UI_TournamentTutorialTournamentScreen* tutorial = nullptr;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> bubbles;
  std::vector<std::function<void()>> faders;
};

// Walks the stage from end to end. Taps and button presses move it on, and each next bubble is
// there as soon as the call returns. The bubble texts carry their values after the key: "5;300"
// stands for the qualification's five matches and its target.
TEST_F(TournamentTutorialTest, TheFirstVisitWalksTheQualificationsWithTheConfigurationsValues) {
  Open();
  ASSERT_EQ(bubbles, std::vector<std::string>{""}) << "the intro's empty bubble, once the screen has opened";
  EXPECT_TRUE(variables.tutorial.Value().tutorialUnlockedShown) << "saved as the stage starts";
  TapFader();
  EXPECT_EQ(bubbles.back(), "tournament_tutorial_2");
  // The qualify button's own press goes on to the points to reach.
  system.EnterQualifications();
  // The tutorial only listens to this button, so the test has entered the qualifications itself
  // beforehand, as the state must have changed by the time of the press.
  qualifyButton->clicked.Invoke();
  EXPECT_EQ(bubbles.back(), "tournament_tutorial_3;300");
  TapFader();
  EXPECT_EQ(bubbles.back(), "tournament_tutorial_4");
  TapFader();
  EXPECT_EQ(bubbles.back(), "tournament_tutorial_5;5;300");
  const auto shown = bubbles.size();
  playButton->clicked.Invoke();
  // A further second shows that no late bubble follows.
  Seconds(1);
  EXPECT_EQ(bubbles.size(), shown) << "the play button ends the stage";
}

TEST_F(TournamentTutorialTest, ASecondVisitShowsNothing) {
  Open();
  ASSERT_EQ(bubbles.size(), 1u);
  // Left in the middle of the stage, whose flag was saved as it started.
  Close();
  Open();
  // The count stays at one although the stage was never finished: the flag saved at its start is
  // what rules out a repeat.
  EXPECT_EQ(bubbles.size(), 1u);
}

TEST_F(TournamentTutorialTest, TheQualifiedStageWaitsForTheRewardsPopupToClose) {
  Qualify();
  system.MarkResultPopupShown();
  rewardScreenShown = true;
  Open();
  Seconds(1);
  EXPECT_TRUE(bubbles.empty());
  // The flag is saved when the stage is chosen, before its bubble appears, so waiting already
  // counts as shown.
  EXPECT_TRUE(variables.tutorial.Value().tutorialQualifiedShown);
  rewardScreenShown = false;
  // The tutorial notices the closed popup by itself within 0.3 seconds; no event tells it.
  Seconds(0.3);
  EXPECT_EQ(bubbles, std::vector<std::string>{"tournament_tutorial_6"});
  // Also checks that the bubble came with a highlight whose fader can be tapped.
  TapFader();
}

// The other condition for the same stage: no popup is on screen, but the result has not been shown
// yet. Both must hold before the bubble comes.
TEST_F(TournamentTutorialTest, TheQualifiedStageWaitsForTheResultPopupToHaveShown) {
  Qualify();
  Open();
  Seconds(1);
  EXPECT_TRUE(bubbles.empty());
  system.MarkResultPopupShown();
  Seconds(0.3);
  EXPECT_EQ(bubbles, std::vector<std::string>{"tournament_tutorial_6"});
}

// A bubble and a fader over whatever came after the screen would swallow the next tap there.
TEST_F(TournamentTutorialTest, ADelayedStageNeverStartsOnceTheScreenHasClosed) {
  Qualify();
  system.MarkResultPopupShown();
  rewardScreenShown = true;
  Open();
  Seconds(0.5);
  Close();
  // The condition that the stage was waiting for is met only after the closing, so nothing but the
  // closed screen holds it back during the second that follows.
  rewardScreenShown = false;
  Seconds(1);
  EXPECT_TRUE(bubbles.empty());
  EXPECT_TRUE(faders.empty());
}

TEST_F(TournamentTutorialTest, TheQuarterFinalTellsItsMatchesThenPointsAtPlay) {
  Qualify();
  ASSERT_FALSE(system.RoundRewardClaimed().empty());
  // The qualification's full length passes, and the update unlocks the quarter-final.
  clock.Advance(static_cast<double>(kHour));
  system.Update();
  ASSERT_EQ(system.TournamentState(), TournamentState::FirstRoundUnlock);
  // Marks the two earlier stages as shown, so that the quarter-final's is the one left to start.
  // The whole record is replaced, which leaves the other flags at their defaults.
  variables.tutorial.SetValue({.tutorialUnlockedShown = true, .tutorialQualifiedShown = true});
  Open();
  EXPECT_TRUE(bubbles.empty()) << "the opening waits for the round to be in play";
  system.MarkScreenOpened();
  // The bubble follows the call at once, with no frame between, and its 3 is the quarter-final's
  // number of matches.
  ASSERT_EQ(bubbles, std::vector<std::string>{"tournament_tutorial_7;3"});
  TapFader();
  EXPECT_EQ(bubbles.back(), "tournament_tutorial_8");
}

}  // namespace
}  // namespace events
