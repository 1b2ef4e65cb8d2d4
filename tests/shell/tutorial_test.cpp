/*
 * Plays the tutorial's steps over a small hand of tiles, and separately its speech bubble and
 * pointing hand. A controller test sets the flags of steps already seen, builds the controller
 * with Make, offers a step with Check, waits out the delay and then taps or cancels. Steps run in
 * list order and each stored flag marks one as shown, so the flags decide where Check begins. What
 * a step lifts or blocks has to be released however it ends, and most of the checks are about
 * that. The helper tests raise events instead of calling the helper, and read the scene nodes it
 * moves.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/task/frame_loop.hpp"
#include "opponents/player.hpp"
#include "shell/tutorial/tutorial_bubble.hpp"
#include "shell/tutorial/tutorial_controller.hpp"
#include "shell/tutorial/tutorial_step_list.hpp"
#include "shell_fixture.hpp"
#include "widgets/buttons.hpp"

namespace shell {
namespace {

using match::TutorialStep;

// The keys serve both as step texts and as the first part of a bubble message; {0} and {1} take
// the values in order.
inline foundation::LanguageData TutorialTexts() {
  foundation::LanguageData data;
  data.Set(foundation::Language::English, {{"match", "Lay a matching tile"},
                                           {"boneyard", "Draw from the boneyard"},
                                           {"fives", "Score in fives"},
                                           {"rules", "Read the rules"},
                                           {"golden", "The golden tile scores {0}"},
                                           {"pair", "From {0} to {1}"}});
  return data;
}

class TutorialTest : public testing::ShellTest {
 protected:
  TutorialTest() {
    for (const char* key : {"step_0", "step_1", "step_2", "step_3", "golden_step"}) {
      // Steps carry raw pointers to these flags, so the map owns them for the length of the test.
      flags.emplace(key, std::make_unique<foundation::BoolVariable>(registry, Key(key), false));
    }
    rulesButton = &widgets::MakeRoundButton(
                       kit, *canvas, {.name = "rules", .place = widgets::Place::At({1, 1}, {-40, -40}, {130, 130})})
                       .control;
    homeButton = &widgets::MakeRoundButton(
                      kit, *canvas, {.name = "exit_match", .place = widgets::Place::At({0, 1}, {40, -40}, {130, 130})})
                      .control;
    // The double six is in second place, which is why tests look up the best tile as Tiles()[1].
    human.AddTilesToHand({rules::MakeTile(1, 2), rules::MakeTile(6, 6), rules::MakeTile(3, 4)});
    for (const auto& tile : human.Tiles()) {
      auto& node = Root().AddChild("tile");
      // The map's size is the number of tiles placed so far, which puts them at x 0, 1 and 2. They
      // start at z 0, so a lifted tile's z is the lift itself.
      node.SetWorldPosition({static_cast<float>(tileNodes.size()), -3, 0});
      // The order a tile must have again once its step is over.
      node.SetSortingOrder(2);
      // Keyed by the tile's address, not its pips, so a lookup has to use the very objects in the
      // hand.
      tileNodes[tile.get()] = &node;
    }
  }

  static foundation::StoredVariable::Identity Key(std::string key) { return {key, key}; }

  // The flag must be one of the keys made in the constructor: operator[] would add an empty entry
  // for any other, and the step would get a null pointer. This also hides the base class's Step,
  // hence the qualified ShellTest::Step calls elsewhere.
  TutorialStep Step(const char* flag, int id, const char* text) {
    return {.stepCompleted = flags[flag].get(), .id = id, .stepText = text};
  }

  // The first step stands alone. The second leads on to the third and the third to the fourth,
  // which has no tap to continue and ends with the rules button.
  std::vector<TutorialStep> FirstMatchSteps() {
    auto match = Step("step_0", 0, "match");
    match.showBestTileToPlay = match.showTapToContinue = true;
    auto boneyard = Step("step_1", 1, "boneyard");
    boneyard.showTapToContinue = boneyard.startNextStep = true;
    auto fives = Step("step_2", 2, "fives");
    fives.showTapToContinue = fives.startNextStep = true;
    auto rulesStep = Step("step_3", 3, "rules");
    rulesStep.showRulesButton = true;
    return {match, boneyard, fives, rulesStep};
  }

  // Has to run before Check, Popup or Hand, which use the controller and the nodes made here.
  TutorialController& Make(std::vector<TutorialStep> steps) {
    auto& node = widgets::Add(*canvas, "tutorial", widgets::Place::Fill());
    auto layout = BuildTutorialPopup(kit, node, engine.GetRandom(), 15);
    controller = &node.Add<TutorialController>(
        TutorialController::Setup{.layout = layout,
                                  .steps = std::move(steps),
                                  .tutorialEnabled = enabled,
                                  .isPowerupTutorialActive = powerupTutorial,
                                  .tutorialCompleted = completed,
                                  .localizer = texts,
                                  .sendFtueEvent = [this](const std::string& step) { ftue.push_back(step); },
                                  .tileNode = [this](const rules::TileValue& value) -> engine::Node* {
                                    // A tile that isn't in the map gives null instead of a node.
                                    auto it = tileNodes.find(&value);
                                    return it == tileNodes.end() ? nullptr : it->second;
                                  },
                                  .rulesButton = *rulesButton,
                                  .homeButton = &homeButton->GetNode(),
                                  .liftedOrder = 16,
                                  .handOrder = 17});
    ShellTest::Step(1);
    return *controller;
  }

  // The 500 is the step's delay in milliseconds, so tests see nothing at 0.4 s and the popup at
  // 0.6 s. Without an argument the token is a default one that no test cancels.
  bool Check(engine::CancellationToken token = {}) {
    return controller->CheckTutorialStep(rules::EMode::Draw, human, table, token, 500);
  }
  engine::Node& Popup() { return *Find(*canvas, "tutorial_popup"); }
  engine::Node& Hand() { return *Find(*canvas, "tutorial_hand"); }
  std::string Shown() { return Find(Popup(), "text")->Get<engine::Label>()->VisibleText(); }
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest: a product that
  // comes out slightly under 12 would otherwise be cut to 11 frames.
  void Wait(double seconds) { ShellTest::Step(static_cast<int>(seconds * 60 + 0.5)); }

  foundation::BoolVariable enabled{registry, Key("tutorial_enabled"), true};
  foundation::BoolVariable powerupTutorial{registry, Key("is_powerup_tutorial_active"), false};
  foundation::BoolVariable completed{registry, Key("tutorial_completed"), false};
  std::map<std::string, std::unique_ptr<foundation::BoolVariable>> flags;
  // This, the service and the localizer each use the one before, so their order matters.
  foundation::LocalizationSystem tutorialLocalization{language, TutorialTexts(), locale};
  foundation::LocalizationSubsystem tutorialService{tutorialLocalization};
  foundation::Localizer texts{
      [this](std::string_view key) { return tutorialService.Localize(std::string(key), foundation::TextCase::AsIs); },
      &tutorialLocalization};
  engine::ui::Button* rulesButton = nullptr;
  engine::ui::Button* homeButton = nullptr;
  opponents::Player human{1};
  rules::Table table{false, false, engine.GetRandom()};
  // Owns neither side: the tiles belong to the player and the nodes to the scene.
  std::map<const rules::TileValue*, engine::Node*> tileNodes;
  std::vector<std::string> ftue;
  TutorialController* controller = nullptr;
};

TEST_F(TutorialTest, WithTheRemoteSwitchOffNoStepEverShows) {
  enabled.SetValue(false);
  Make(FirstMatchSteps());
  EXPECT_FALSE(Check());
  Wait(1);
  EXPECT_FALSE(Popup().ActiveSelf());
  // The flag stays unset, so the step can still be offered once the switch is on.
  EXPECT_FALSE(flags["step_0"]->Value());
  EXPECT_TRUE(ftue.empty());
}

TEST_F(TutorialTest, TheFirstStepPointsAtTheBestTileAndHoldsTheTilesUntilItsTap) {
  auto& tutorial = Make(FirstMatchSteps());
  ASSERT_TRUE(Check());
  // The tiles are held and the step is reported as soon as Check returns, before the delay has
  // passed; otherwise a tile could be played while the popup is still on its way.
  EXPECT_TRUE(tutorial.InputBlocked());
  EXPECT_EQ(ftue, std::vector<std::string>{"step3_first_tutorial_popup"});
  Wait(0.4);
  EXPECT_FALSE(Popup().ActiveSelf()) << "the step waits its delay first";
  EXPECT_FALSE(flags["step_0"]->Value());
  Wait(0.2);
  EXPECT_TRUE(Popup().ActiveSelf());
  // The flag is set when the popup appears, not when it is tapped away.
  EXPECT_TRUE(flags["step_0"]->Value());
  EXPECT_EQ(Shown(), "Lay a matching tile");
  EXPECT_TRUE(Find(Popup(), "tap_to_continue")->ActiveSelf());
  // On an empty table every tile fits; the move choice opens with the double six.
  auto& best = *tileNodes[human.Tiles()[1].get()];
  EXPECT_FLOAT_EQ(best.WorldPosition().z, -TutorialController::kTileLift);
  EXPECT_EQ(best.SortingOrder(), 16);
  // The hand comes in after the popup, so it gets time of its own.
  Wait(0.6);
  EXPECT_TRUE(Hand().ActiveSelf());
  EXPECT_EQ(Hand().SortingOrder(), 17);
  EXPECT_LT(glm::distance(Hand().WorldPosition(), best.WorldPosition() + tutorial.handOffset), 1e-3f);

  EXPECT_TRUE(events->FindControl("exit_match")) << "the match can be left through any step";
  ASSERT_TRUE(Tap("continue"));
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
  EXPECT_FALSE(tutorial.InputBlocked());
  EXPECT_FALSE(Popup().ActiveSelf());
  EXPECT_EQ(best.SortingOrder(), 2) << "the tile draws among the others again";
  EXPECT_FLOAT_EQ(best.WorldPosition().z, -TutorialController::kTileLift) << "but stays where it was lifted to";
  EXPECT_FALSE(events->FindControl("continue"));
}

TEST_F(TutorialTest, AStepThatLeadsOnStartsTheNextAtOnceAndARulesStepEndsOnlyByTheButton) {
  // With this flag set, Check passes over the first step and begins with the second.
  for (const char* done : {"step_0"}) flags[done]->SetValue(true);
  auto& tutorial = Make(FirstMatchSteps());
  ASSERT_TRUE(Check());
  Wait(0.6);
  EXPECT_EQ(Shown(), "Draw from the boneyard");
  ASSERT_TRUE(Tap("continue"));
  // Two frames are far less than the 30 of the delay, so the text can only be there if the next
  // step skipped it.
  ShellTest::Step(2);
  EXPECT_EQ(Shown(), "Score in fives") << "with no delay";
  EXPECT_TRUE(tutorial.IsTutorialInProgress());
  EXPECT_EQ(ftue, (std::vector<std::string>{"step4_second_tutorial_popup"})) << "id 2 sends nothing";
  ASSERT_TRUE(Tap("continue"));
  ShellTest::Step(2);
  EXPECT_EQ(Shown(), "Read the rules");
  EXPECT_EQ(ftue.back(), "step5_third_tutorial_popup");
  EXPECT_FALSE(tutorial.InputBlocked()) << "a rules step holds no tiles";
  EXPECT_FALSE(events->FindControl("continue")) << "nor takes the tap";
  EXPECT_FALSE(Find(Popup(), "continue")->Get<engine::Image>()->raycastTarget) << "touches reach the board";
  EXPECT_EQ(rulesButton->GetNode().SortingOrder(), 16);
  // Still false while the last step shows: completion comes with its end, not with its start.
  EXPECT_FALSE(completed.Value());

  ASSERT_TRUE(Tap("rules"));
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
  EXPECT_FALSE(rulesButton->GetNode().SortingOrder()) << "the button is put back";
  EXPECT_TRUE(completed.Value()) << "the last step of the list has ended";
  EXPECT_FALSE(Check()) << "every step has been shown";
}

// The completion action of a step used to stay set, so a later press of the rules button ran it
// again over whatever stood then.
TEST_F(TutorialTest, AStepsCompletionActionRunsOnce) {
  for (const char* done : {"step_0", "step_1", "step_2"}) flags[done]->SetValue(true);
  auto& tutorial = Make(FirstMatchSteps());
  ASSERT_TRUE(Check());
  Wait(0.6);
  ASSERT_TRUE(Tap("rules"));
  // An order that no step uses. If the ended step's action ran again on the second tap, it would
  // put the button's order back and the 40 would be lost.
  rulesButton->GetNode().SetSortingOrder(40);
  ASSERT_TRUE(Tap("rules"));
  EXPECT_EQ(rulesButton->GetNode().SortingOrder(), 40) << "nothing of the ended step runs again";
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
}

TEST_F(TutorialTest, LeavingTheMatchWhileAStepWaitsLeavesNothingHeldOrWaiting) {
  auto& tutorial = Make(FirstMatchSteps());
  engine::CancellationSource match;
  // Stands for the length of one match; cancelling it is how the match is left.
  ASSERT_TRUE(Check(match.Token()));
  bool waitEnded = false, cancelled = false;
  // Takes its references as parameters and captures nothing. It is detached below, so those
  // references have to stay valid until the wait ends, which the test's own locals do.
  auto wait = [](TutorialController& t, bool& ended, bool& wasCancelled) -> engine::Task<> {
    try {
      co_await t.WaitForTutorialStep();
    } catch (const engine::OperationCancelled&) {
      wasCancelled = true;
    }
    ended = true;
  };
  wait(tutorial, waitEnded, cancelled).Detach();
  // Well inside the 0.5 s delay, so the cancel catches the step before its popup.
  Wait(0.2);
  match.Cancel();
  // 0.7 s in all, past the moment when the popup would have appeared.
  Wait(0.5);
  EXPECT_TRUE(waitEnded);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
  EXPECT_FALSE(tutorial.InputBlocked());
  EXPECT_FALSE(Popup().ActiveSelf());
  EXPECT_FALSE(flags["step_0"]->Value()) << "offered again in a later match";

  // A step already showing goes when its match is left, and holds the next match's tiles no longer.
  engine::CancellationSource next;
  // The first token stays cancelled, so the next match needs a source of its own.
  ASSERT_TRUE(Check(next.Token()));
  Wait(0.6);
  ASSERT_TRUE(Popup().ActiveSelf());
  next.Cancel();
  ShellTest::Step(2);
  EXPECT_FALSE(tutorial.InputBlocked());
  EXPECT_FALSE(Popup().ActiveSelf());
  EXPECT_EQ(tileNodes[human.Tiles()[1].get()]->SortingOrder(), 2);
}

TEST_F(TutorialTest, TheGoldenTileStepLiftsTheTileAndItsCounterAndPutsThemBack) {
  // The list is empty because this step is handed over directly and isn't picked by Check.
  auto& tutorial = Make({});
  auto golden = Step("golden_step", 9, "golden");
  golden.showTapToContinue = true;
  auto& tile = Root().AddChild("golden_tile");
  tile.SetWorldPosition({1, 1, 0});
  auto& counter = canvas->AddChild("golden_counter");
  counter.SetWorldPosition({2, 2, 0});
  // The 30 goes into the text's {0}, and 500 is the delay in milliseconds.
  tutorial.StartGoldenTileTutorialStep(golden, 30, &tile, &counter, 500).Detach();
  EXPECT_TRUE(tutorial.InputBlocked());
  Wait(0.6);
  EXPECT_EQ(Shown(), "The golden tile scores 30");
  EXPECT_TRUE(Find(Popup(), "golden_tile_icon")->ActiveSelf());
  EXPECT_FLOAT_EQ(tile.WorldPosition().z, -2.5f);
  // The counter is lifted one unit further than the tile.
  EXPECT_FLOAT_EQ(counter.WorldPosition().z, -3.5f);
  EXPECT_EQ(counter.SortingOrder(), 16);
  EXPECT_TRUE(golden.stepCompleted->Value());
  ASSERT_TRUE(Tap("continue"));
  // Unlike a tile of the hand, which keeps its lift, both return to where they stood.
  EXPECT_LT(glm::distance(tile.WorldPosition(), glm::vec3(1, 1, 0)), 1e-4f);
  EXPECT_LT(glm::distance(counter.WorldPosition(), glm::vec3(2, 2, 0)), 1e-4f);
  EXPECT_FALSE(counter.SortingOrder());
  EXPECT_FALSE(completed.Value()) << "the golden tile's step is not one of the list";

  // Done once, it never shows again; a tile gone during the delay ends the step silently.
  tutorial.StartGoldenTileTutorialStep(golden, 30, &tile, &counter, 500).Detach();
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
  // Cleared by hand so that the step can start again and meet the destroyed tile.
  golden.stepCompleted->SetValue(false);
  tutorial.StartGoldenTileTutorialStep(golden, 30, &tile, &counter, 500).Detach();
  tile.Destroy();
  Wait(0.6);
  EXPECT_FALSE(tutorial.IsTutorialInProgress());
  EXPECT_FALSE(tutorial.InputBlocked());
  EXPECT_FALSE(Popup().ActiveSelf());
  // The popup never appeared, so the step doesn't count as shown.
  EXPECT_FALSE(golden.stepCompleted->Value());
}

// The second entry names no flag and is left out, while the others keep their own ids: the second
// result has id 3. Switches missing from the text read as false.
TEST_F(TutorialTest, TheStepListReadsEachStepWithItsStoredFlagAndSkipsBrokenOnes) {
  auto steps = ParseTutorialSteps(R"({"steps": [
      {"id": 0, "stepCompleted": "a", "stepText": "t0", "showBestTileToPlay": true, "showTapToContinue": true},
      {"id": 1, "stepText": "no flag"},
      {"id": 3, "stepCompleted": "b", "stepText": "t3", "showRulesButton": true}]})");
  ASSERT_EQ(steps.size(), 2u);
  // Here the flag is still a key in text form, not a pointer to a variable.
  EXPECT_EQ(steps[0].stepCompleted, "a");
  EXPECT_TRUE(steps[0].showBestTileToPlay && steps[0].showTapToContinue);
  EXPECT_FALSE(steps[0].startNextStep);
  EXPECT_EQ(steps[1].id, 3);
  EXPECT_TRUE(steps[1].showRulesButton);
  // Text that can't be parsed gives an empty list.
  EXPECT_TRUE(ParseTutorialSteps("{not json").empty());
}

class TutorialHelperTest : public TutorialTest {
 protected:
  TutorialHelperTest() {
    // Set before the helper is built from the kit, so that its texts come from this fixture's
    // language data.
    kit.localizer = &texts;
    helper = &BuildTutorialHelper(kit, *canvas, engine.GetRandom(), bubbleEvents);
    ShellTest::Step(1);
  }
  // Containers are numbered from 1. The text is read even when the container is scaled to nothing,
  // so a test can see what an old one still holds.
  std::string Container(int index) {
    auto* node = Find(*canvas, "text_container_" + std::to_string(index));
    return Find(*node, "text")->Get<engine::Label>()->VisibleText();
  }
  foundation::TutorialHelperEvents bubbleEvents;
  NMTutorialHelper* helper = nullptr;
};

TEST_F(TutorialHelperTest, TheBubbleShowsItsTextsInTurnsWithTheirValues) {
  auto& bubble = *Find(*canvas, "tutorial_bubble");
  // The part before the first semicolon is the text's key and the rest are its values: 3 goes into
  // {0} and 5 into {1}.
  bubbleEvents.onShowHelper.Invoke("pair;3;5", {0.5f, 2, 0}, 0.8f);
  EXPECT_TRUE(helper->IsTutorialActive());
  EXPECT_LT(glm::distance(bubble.WorldPosition(), glm::vec3(0.5f, 2, 0)), 1e-4f);
  EXPECT_FLOAT_EQ(bubble.LocalScale().x, 0.8f);
  EXPECT_EQ(Container(1), "From 3 to 5");
  Wait(0.5);
  EXPECT_FLOAT_EQ(Find(bubble, "text_container_1")->LocalScale().x, 1);
  // A second message goes into the other container, so the two take turns.
  bubbleEvents.onShowHelper.Invoke("golden;40", {0, 0, 0}, 1);
  EXPECT_EQ(Container(2), "The golden tile scores 40");
  EXPECT_FLOAT_EQ(Find(bubble, "text_container_1")->LocalScale().x, 0) << "the old text goes at once";
  bubbleEvents.onShowHelper.Invoke("a;b;c;d", {0, 0, 0}, 1);
  // Container 1 would be next in turn, so its old text shows that the message was dropped.
  EXPECT_EQ(Container(1), "From 3 to 5") << "four parts change nothing";
  bubbleEvents.onHideHelper.Invoke();
  EXPECT_FALSE(helper->IsTutorialActive());
  EXPECT_FLOAT_EQ(bubble.LocalScale().x, 0);
  EXPECT_FALSE(Find(bubble, "text_container_2")->Child(0).ActiveSelf()) << "the text root is hidden";
}

TEST_F(TutorialHelperTest, TheBubbleStaysWholeOnScreenWhereverItIsAskedToShow) {
  auto& bubble = *Find(*canvas, "tutorial_bubble");
  const float width = Find(*canvas, "tutorial_helper")->Size().x;
  for (float side : {-1.0f, 1.0f}) {
    // Asks for a place far beyond either edge. The 505 shrinks with the bubble, so at scale 0.5
    // its centre stops 252.5 from the edge: a helper 1000 wide would hold it at 247.5 either side
    // of the middle.
    bubbleEvents.onShowHelper.Invoke("golden;40", {side * 1e5f, 2, 0}, 0.5f);
    // Half the card's width and the mascot's overhang with a margin, at half size.
    EXPECT_NEAR(bubble.LocalPosition().x, side * (width * 0.5f - 505 * 0.5f), 1e-3f);
  }
}

TEST_F(TutorialHelperTest, TheHandTurnsToItsDirectionAndNodsTowardsTheTarget) {
  auto& target = canvas->AddChild("target");
  // The depth of 5 must not carry over: the hand takes the target's place on the canvas but stays
  // at z 0, as checked further down.
  target.SetWorldPosition({1, -1, 5});
  auto& hand = *Find(*canvas, "tutorial_pointer");
  // Brings the angle into the range from -180 to 180, so that 270 reads as -90.
  auto angle = [&] {
    float z = engine::EulerFromQuat(hand.LocalRotation()).z;
    return z > 180 ? z - 360 : z;
  };
  struct Case {
    glm::vec2 direction;
    float angle;
    float mirror;
  };
  // Up is the hand's rest pose. Pointing left also mirrors it, so with scale 2 its x scale is -2,
  // while the other directions keep it positive.
  for (auto [direction, expected, mirror] : {Case{{0, 1}, 0, 1}, Case{{0, -1}, 180, 1}, Case{{1, 0}, -90, 1},
                                             Case{{-1, 0}, 90, -1}, Case{{0.7f, 0.7f}, 90, 1}}) {
    bubbleEvents.onShowHandHelper.Invoke({.targets = {&target}, .offset = {0, 0}, .direction = direction, .scale = 2});
    // Compares sizes without signs, since rounding can turn a half turn into either 180 or -180.
    EXPECT_NEAR(std::abs(angle()), std::abs(expected), 0.01) << direction.x << "," << direction.y;
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 2 * mirror);
  }
  bubbleEvents.onShowHandHelper.Invoke({.targets = {&target}, .offset = {30, 0}, .direction = {0, 1}, .scale = 1});
  EXPECT_NEAR(hand.WorldPosition().z, 0, 1e-4f);
  glm::vec3 start = hand.LocalPosition();
  // The nod takes 1.5 s there and back, so this stops at its far end, kHandTravel below the start
  // because the hand points up.
  Wait(0.75);
  EXPECT_NEAR(hand.LocalPosition().y, start.y - NMTutorialHelper::kHandTravel, 0.5f) << "back from the target";
  Wait(0.75);
  EXPECT_NEAR(hand.LocalPosition().y, start.y, 0.5f) << "and on to it again";
  // The hand alone keeps the helper active; no bubble has been shown in this test.
  EXPECT_TRUE(helper->IsTutorialActive());
  bubbleEvents.onHideHandHelper.Invoke();
  EXPECT_FALSE(helper->IsTutorialActive());
  EXPECT_FLOAT_EQ(hand.LocalScale().x, 0);
}

}  // namespace
}  // namespace shell
