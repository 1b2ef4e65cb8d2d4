/*
 * Drives the end of a match through the game manager and the rating request through the review
 * service, both with real UI states. A level is started first, then won or quit, and the kind of
 * level decides the next state, whether the win animation plays and whether the level and race
 * counts move. For reviews, a request on the bus reaches the service, whose prompt raises an event
 * that opens the popup, and the chosen stars travel back to the service. Timed steps matter, since
 * animations and popups need frames to finish before the next state can be checked.
 */
#include <optional>

#include "foundation/events/processes.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "hud/win/win_layout.hpp"
#include "platform/desktop/event_review_prompt.hpp"
#include "shell/review/review_popups.hpp"
#include "shell/review/review_service.hpp"
#include "shell/startup/game_manager.hpp"
#include "shell_fixture.hpp"

namespace shell {
namespace {

// The manager is held in an optional because it needs the win animation, which exists only after
// the constructor body has built the overlay. The level count starts at 4, so a counted win shows
// as 5.
class GameManagerTest : public testing::ShellTest {
 protected:
  GameManagerTest() {
    // The states are declared without a UI system, so they must be given one before the first of
    // them is activated.
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&home, &game, &win, &jigsawWon, &jigsawQuit})
      state->SetSystem(&ui);
    auto overlay = hud::BuildWinOverlay(kit, *canvas);
    animation = &overlay.root.Add<hud::UI_WinAnimationFirstPart>(nullptr, win, overlay.content, blocker);
    raced = epicRace.Subscribe([this] { ++races; });
    manager.emplace(GameManager::Parts{.mainState = home,
                                       .gameState = game,
                                       .winAnimation = *animation,
                                       .epicRaceIncrementScore = epicRace,
                                       .currentLevel = levels});
    appStarted.Invoke();
    home.Activate();
    Step(1);
  }

  foundation::UIState home{"home"}, game{"game"}, win{"win"}, jigsawWon{"jigsaw_won"}, jigsawQuit{"jigsaw_quit"};
  foundation::SimpleEvent appStarted, epicRace;
  foundation::ProcessesVariable blocker{appStarted, engine.GetRoutines()};
  foundation::IntVariable levels{registry, {"levels_played", "levels_played"}, 4};
  hud::UI_WinAnimationFirstPart* animation = nullptr;
  engine::Subscription raced;
  int races = 0;
  std::optional<GameManager> manager;
};

TEST_F(GameManagerTest, ANormalWinPlaysTheAnimationCountsTheLevelAndFeedsTheRace) {
  manager->FireNormalLevel();
  EXPECT_EQ(ui.CurrentState(), &game);
  manager->Win();
  // The blocker is checked before any frame runs: the win takes hold of touches at once, while the
  // win state comes only after the animation has had its 150 frames.
  EXPECT_FALSE(blocker.IsEmpty()) << "the animation holds touches";
  EXPECT_EQ(levels.Value(), 5);
  EXPECT_EQ(races, 1);
  Step(150);
  EXPECT_EQ(ui.CurrentState(), &win);
  manager->Quit();
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(GameManagerTest, AWinFollowedByTheNextMatchFeedsOnlyTheRace) {
  manager->FireNormalLevel();
  manager->WinTowardsNextMatch();
  EXPECT_EQ(races, 1);
  // Moving straight on to the next match leaves the level count at 4, although the race has
  // already been fed.
  EXPECT_EQ(levels.Value(), 4);
  EXPECT_TRUE(blocker.IsEmpty()) << "no win animation on the way to the next match";
  manager->FireJigsawLevel({.stateToReturnAfterWon = &jigsawWon, .stateToReturnAfterQuit = &jigsawQuit});
  manager->WinTowardsNextMatch();
  EXPECT_EQ(races, 1) << "an event's level feeds no race";
}

TEST_F(GameManagerTest, AJigsawLevelReturnsToItsOwnStatesOnce) {
  manager->FireJigsawLevel({.stateToReturnAfterWon = &jigsawWon, .stateToReturnAfterQuit = &jigsawQuit});
  manager->Win();
  EXPECT_EQ(ui.CurrentState(), &jigsawWon);
  EXPECT_TRUE(blocker.IsEmpty());
  EXPECT_EQ(levels.Value(), 4);
  EXPECT_EQ(races, 0);
  // The win used up the first pair of states, so a second jigsaw level is started to check the
  // quit path.
  manager->FireJigsawLevel({.stateToReturnAfterWon = &jigsawWon, .stateToReturnAfterQuit = &jigsawQuit});
  manager->Quit();
  EXPECT_EQ(ui.CurrentState(), &jigsawQuit);
  // The first quit lands on the jigsaw's own state. This second one finds no return state left and
  // falls back to the main state.
  manager->Quit();
  EXPECT_EQ(ui.CurrentState(), &home) << "the jigsaw's states are cleared by the quit";
  // An ordinary match afterwards is a normal win again, with its animation.
  manager->FireNormalLevel();
  manager->Win();
  EXPECT_FALSE(blocker.IsEmpty());
  EXPECT_EQ(levels.Value(), 5);
  Step(150);
  EXPECT_EQ(ui.CurrentState(), &win);
}

TEST_F(GameManagerTest, AnEventLevelReturnsToItsEventUntilItEnds) {
  EXPECT_FALSE(manager->ReturnsToEvent());
  manager->FireJigsawLevel({.stateToReturnAfterWon = &jigsawWon, .stateToReturnAfterQuit = &jigsawQuit});
  EXPECT_TRUE(manager->ReturnsToEvent());
  manager->Quit();
  EXPECT_FALSE(manager->ReturnsToEvent());
}

// The prompt only raises an event here, and the fixture answers it by opening the review popup, so
// a request can be followed from the bus to the screen.
class ReviewTest : public testing::ShellTest {
 protected:
  ReviewTest() {
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&summary, &review, &feedback})
      state->SetSystem(&ui);
    auto made = std::make_unique<platform::EventReviewPrompt>();
    // The pointer is taken before ownership moves to the service, because the subscription below
    // still needs to reach the prompt.
    prompt = made.get();
    service = &bus.AddSystem<AppReviewService>(std::move(made), clock, AppReviewService::Stored{rated, lastAsked},
                                               AppReviewService::Rules{interval, [this] { return goodMoment; }});
    asked = prompt->requested.Subscribe([this] { review.Activate(); });
    BuildReviewPopups(kit, *canvas,
                      {.ui = ui, .reviewState = review, .feedbackState = feedback, .rated = [this](int stars) {
                         service->Rated(stars);
                       }});
    summary.Activate();
  }

  void Ask() {
    bus.Execute(foundation::AppReviewCommands::AskForReview);
    // The popup needs these frames to open before its stars can be tapped.
    Step(30);
  }

  foundation::UIState summary{"match_won"};
  foundation::UIStatePopup review{"review"}, feedback{"review_feedback"};
  platform::SimulatedWallClock clock{1'800'000'000};
  foundation::BoolVariable rated{registry, {"review_rated", "review_rated"}, false};
  // A last ask of 0 lies far more than three days before the clock's start, so the interval does
  // not hold back the first request.
  foundation::LongVariable lastAsked{registry, {"review_last_asked", "review_last_asked"}, 0};
  foundation::IntVariable interval{registry, {"review_interval_days", "review_interval_days"}, 3};
  bool goodMoment = true;
  platform::EventReviewPrompt* prompt = nullptr;
  AppReviewService* service = nullptr;
  engine::Subscription asked;
};

TEST_F(ReviewTest, ItAsksAtAGoodMomentAtMostEveryFewDaysAndNeverOnceRated) {
  goodMoment = false;
  EXPECT_FALSE(service->ShouldAsk());
  goodMoment = true;
  Ask();
  EXPECT_EQ(ui.CurrentState(), &review);
  // Going back closes the popup without a rating, so from here on only the interval stands in the
  // way.
  ui.OnBack();
  clock.Advance(2 * AppReviewService::kSecondsPerDay);
  EXPECT_FALSE(service->ShouldAsk()) << "two days after the last ask";
  // This makes three days in all, which meets the interval of 3; the two days before it did not.
  clock.Advance(AppReviewService::kSecondsPerDay);
  EXPECT_TRUE(service->ShouldAsk());
  service->Rated(5);
  // Thirty days are well past the interval and the moment is still good, which leaves the rating
  // as the only reason to stay silent.
  clock.Advance(30 * AppReviewService::kSecondsPerDay);
  EXPECT_FALSE(service->ShouldAsk());
}

TEST_F(ReviewTest, FourOrFiveStarsThankThePlayerAndFewerAskForFeedback) {
  Ask();
  ASSERT_TRUE(Tap("star_5"));
  EXPECT_TRUE(rated.Value());
  Step(60);
  EXPECT_EQ(ui.CurrentState(), &review) << "the thanks show for a moment";
  Step(90);
  EXPECT_EQ(ui.CurrentState(), &summary);

  // Both stored values are reset because the clock has not moved: either the rating or the recent
  // ask would block a second request.
  rated.SetValue(false);
  lastAsked.SetValue(0);
  Ask();
  ASSERT_TRUE(Tap("star_2"));
  Step(60);
  EXPECT_EQ(ui.CurrentState(), &feedback);
  ASSERT_TRUE(Tap("continue"));
  Step(30);
  EXPECT_EQ(ui.CurrentState(), &summary);
}

}  // namespace
}  // namespace shell
