// The jigsaw and collectibles events as the game meets them: pieces won in order with their rewards
// and the picture's, kept across a restart; the tokens a won match asks for, and when it gets none;
// the piece reward popup's text and its single collect; the unlocked popup that shows once and never
// with the switch off; and the one 64-bit date helper.
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "engine/core/log.hpp"
#include "events/collectibles/collectibles_screen.hpp"
#include "events/collectibles/collectibles_system.hpp"
#include "events/jigsaw/jigsaw_glue.hpp"
#include "events/jigsaw/jigsaw_screen.hpp"
#include "foundation/time/date_helper.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/profile_fixture.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {

// Drives the jigsaw and collectibles systems, and the screens and popups over them, through one
// fixture that holds their variables, their UI states and the player's level. Tests change a
// variable or the level and call straight into a system, so a setting made after construction must
// be picked up at the next call. Screen tests activate a state, let time run, then look at the
// nodes, as animations and transitions need that time to settle. Tests that count warnings swap in
// a log sink of their own and take it out again before they end.
class JigsawTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  JigsawTest() {
    jigsawVariables.enabled.SetValue(true);
    jigsawVariables.tutorialEnabled.SetValue(true);
    jigsawVariables.unlockLevel.SetValue(6);
    jigsawVariables.pieces.SetValue(3);
    // Two rewards for three pieces on purpose: the third piece has no entry of its own.
    jigsawVariables.pieceRewards.SetValue({.rewards = {{"coins", 3}, {"hints", 2}}});
    jigsawVariables.pictureReward.SetValue({"coins", 300});
    tokens.enabled.SetValue(true);
    tokens.unlockLevel.SetValue(8);
    tokens.tokensPerWin.SetValue(10);
    // The two areas cost 55 tokens together, which the purchase test spends to the last one.
    tokens.areaCosts.SetValue({25, 30});
    for (auto* state : std::initializer_list<foundation::UIStateBase*>{&screen, &rewardState, &unlockedState})
      state->SetSystem(&ui);
  }

  foundation::UIState screen{"jigsaw"};
  foundation::UIStatePopup rewardState{"jigsaw_reward"};
  foundation::UIStatePopup unlockedState{"jigsaw_unlocked"};
  // Members are built in the order they are declared, so both sets of variables must stay above
  // the systems constructed from them.
  JigsawVariables jigsawVariables{registry, remote};
  CollectiblesVariables tokens{registry, remote};
  int level = 1;
  JigsawSystem jigsaw{jigsawVariables};
  // The level is read through the lambda on each call, so a test only assigns the field to move
  // the player.
  CollectiblesSystem collectibles{tokens, [this] { return level; }};
};

TEST_F(JigsawTest, PiecesAreWonInOrderAndThePictureRewardComesLast) {
  EXPECT_EQ(jigsaw.WinPiece(), 0);
  EXPECT_EQ(jigsaw.PendingReward()->amount, 3);
  jigsaw.RewardCollected();
  EXPECT_FALSE(jigsaw.PendingReward());
  EXPECT_EQ(jigsaw.WinPiece(), 1);
  jigsaw.RewardCollected();
  // Past the end of the list the last reward stands.
  EXPECT_EQ(jigsaw.WinPiece(), 2);
  EXPECT_EQ(jigsaw.PendingReward()->id, "hints");
  // With three of three pieces won, a further win yields no index, and the last piece's reward
  // stays pending.
  EXPECT_FALSE(jigsaw.WinPiece());
  // This collects only the third piece's hints. The picture's reward then takes its place as the
  // pending one, so a finished picture needs two collects, and only the second empties the board
  // and moves on to picture 1.
  jigsaw.RewardCollected();
  ASSERT_TRUE(jigsaw.PendingReward());
  EXPECT_EQ(jigsaw.PendingReward()->amount, 300);
  jigsaw.RewardCollected();
  EXPECT_EQ(jigsaw.PiecesWon(), 0);
  EXPECT_EQ(jigsaw.Picture(), 1);
  EXPECT_FALSE(jigsaw.PendingReward());
}

TEST_F(JigsawTest, RemoteValuesCorrectedBeforeUseAreToldOfOnce) {
  std::vector<std::string> warnings;
  // The sink writes into a local vector by reference, so it must be removed before the test
  // returns.
  engine::log::SetSink([&warnings](engine::Severity severity, std::string_view channel, std::string_view message) {
    if (severity == engine::Severity::Warning && channel == "Jigsaw") warnings.emplace_back(message);
  });
  jigsawVariables.pieces.SetValue(40);
  // Index 0 is valid and is not read below. Index 1 has an unknown id and index 2 a zero amount,
  // so each falls back to 10 coins.
  jigsawVariables.pieceRewards.SetValue({.rewards = {{"coins", 3}, {"no_such_thing", 2}, {"coins", 0}}});
  // Experience is not accepted as the picture's reward, so 100 coins stand in for it.
  jigsawVariables.pictureReward.SetValue({"exp", 50});
  // Three rounds over four getters make twelve reads of corrected values, yet only four warnings
  // may come out.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(jigsaw.Pieces(), 16);
    EXPECT_EQ(jigsaw.PieceReward(1), (foundation::TL_Reward{"coins", 10}));
    EXPECT_EQ(jigsaw.PieceReward(2), (foundation::TL_Reward{"coins", 10}));
    EXPECT_EQ(jigsaw.PictureReward(), (foundation::TL_Reward{"coins", 100}));
  }
  EXPECT_EQ(warnings.size(), 4u) << "the pieces, two piece rewards and the picture's, once each";
  // The piece count is held between 2 and 16: 40 came down to 16, and 1 goes up to 2.
  jigsawVariables.pieces.SetValue(1);
  EXPECT_EQ(jigsaw.Pieces(), 2);
  EXPECT_EQ(warnings.size(), 5u) << "a new value is told of again";
  engine::log::SetSink(nullptr);
}

TEST_F(JigsawTest, AWonPieceFliesIntoItsPlaceCutInItsOwnShape) {
  foundation::UIState home{"home"};
  foundation::UIState won{"jigsaw_won"};
  for (auto* state : {&home, &won}) state->SetSystem(&ui);
  foundation::Facade bus;
  JigsawGameplayLogic logic{collectibles, bus};
  JigsawRewardLogic rewards;
  auto& view = BuildJigsawScreen(kit, Root(), ui,
                                 {.jigsaw = jigsaw,
                                  .gameplay = logic,
                                  .rewards = rewards,
                                  .homeState = home,
                                  .screenState = screen,
                                  .wonState = won,
                                  .audio = audio,
                                  .textures = engine.Textures()});
  // The half second lets the screen finish opening before its nodes are checked.
  screen.Activate();
  Seconds(0.5);
  const auto& pieces = view.Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (const auto& piece : pieces) {
    EXPECT_TRUE(piece.place->GetNode().ActiveInHierarchy()) << "every piece's place shows";
    EXPECT_FALSE(piece.piece->ActiveSelf()) << "no piece won yet";
  }
  // Off to the match, and back from its win.
  home.Activate();
  Seconds(0.5);
  // Entering the won state is what wins the piece: the test never calls WinPiece itself, yet one
  // piece is counted at the end.
  won.Activate();
  Seconds(0.2);
  const auto& first = pieces[0];
  ASSERT_TRUE(first.piece->ActiveInHierarchy());
  // The flight is caught 0.2 seconds in, more than 100 units from its target. At 1.7 seconds it
  // must lie within half a unit of it, at full scale.
  EXPECT_GT(glm::distance(first.piece->AnchoredPosition(), first.at), 100) << "still on its way";
  Seconds(1.5);
  EXPECT_LT(glm::distance(first.piece->AnchoredPosition(), first.at), 0.5f);
  EXPECT_NEAR(first.piece->LocalScale().x, 1, 1e-3);
  EXPECT_FALSE(pieces[1].piece->ActiveSelf());
  // The piece, its outline and its empty place share one shape; its neighbour's differs.
  EXPECT_EQ(first.cut->shape.uvMin, first.place->sprite.uvMin);
  EXPECT_EQ(first.outline->sprite.uvMin, first.place->sprite.uvMin);
  EXPECT_NE(pieces[1].place->sprite.uvMin, first.place->sprite.uvMin);
  EXPECT_EQ(jigsaw.PiecesWon(), 1);
}

TEST_F(JigsawTest, APieceAndItsRewardSurviveARestart) {
  jigsaw.WinPiece();
  // A second registry plays the next run of the game, with nothing in it but what the test puts
  // there.
  foundation::VariableRegistry next{engine.GetDispatcher()};
  JigsawVariables restarted{next, remote};
  restarted.pieces.SetValue(3);
  restarted.pieceRewards.SetValue(jigsawVariables.pieceRewards.Value());
  // Progress is the only value carried over in its saved form, so the piece count and the
  // uncollected reward must both be recoverable from it. The piece count and reward list are
  // settings and are given again by hand.
  restarted.progress.SerializedLoad(jigsawVariables.progress.SerializedSave());
  JigsawSystem again{restarted};
  EXPECT_EQ(again.PiecesWon(), 1);
  ASSERT_TRUE(again.PendingReward());
  EXPECT_EQ(again.PendingReward()->amount, 3);
}

TEST_F(JigsawTest, AWonMatchAsksForTokensOnlyWhileTheEventIsOpen) {
  // The held field is the balance before the win and expected the balance after it, not the amount
  // given.
  struct Case {
    bool enabled;
    int playerLevel;
    int perWin;
    bool tutorialDone;
    int held;
    int expected;
  };
  const Case cases[] = {
      {false, 9, 10, true, 0, 0},   // switched off
      {true, 7, 10, true, 0, 0},    // below the unlock level
      {true, 8, 10, true, 0, 10},   // the base reward
      {true, 8, 10, false, 0, 25},  // the first area's cost while the tutorial runs and none are held
      {true, 8, 10, false, 5, 15},  // tokens held: the base reward again
      {true, 8, 0, true, 0, 0},     // nothing below one token
  };
  for (const Case& c : cases) {
    tokens.enabled.SetValue(c.enabled);
    level = c.playerLevel;
    tokens.tokensPerWin.SetValue(c.perWin);
    tokens.tutorialCompleted.SetValue(c.tutorialDone);
    tokens.tokens.SetValue(c.held);
    int raised = 0;
    // The handle is kept for one pass only, because the callback adds to that pass's own counter.
    auto heard = collectibles.onReward.Subscribe([&](int amount) { raised += amount; });
    foundation::Facade bus;
    JigsawGameplayLogic logic{collectibles, bus};
    logic.AskForCollectiblesTokens();
    EXPECT_EQ(tokens.tokens.Value(), c.expected) << c.playerLevel << " " << c.perWin << " " << c.held;
    // The event carries the tokens given, not the new balance: with 5 held and 15 expected it must
    // report 10. A refused win must raise nothing.
    EXPECT_EQ(raised, c.expected == 0 ? 0 : c.expected - c.held);
  }
}

TEST_F(JigsawTest, TokensBuyTheAreasInOrderAndTheLastCompletesTheEvent) {
  foundation::Facade bus;
  JigsawGameplayLogic logic{collectibles, bus};
  // The level is still 1, below the unlock level of 8: tokens for a doubled reward are added
  // without that check. 24 is one short of the first area's 25.
  logic.AddTokensForDoubledReward(24);
  EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::No);
  // 24 and 31 make 55. The first area leaves 30, exactly the price of the second, so a balance
  // equal to the cost is enough.
  logic.AddTokensForDoubledReward(31);
  EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::Area);
  EXPECT_EQ(collectibles.Tokens(), 30);
  // Buying the first area is what ends the tutorial, and with it the larger first token reward.
  EXPECT_TRUE(tokens.tutorialCompleted.Value());
  EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::EventComplete);
  // Completing the event starts the next one from no areas bought, with the index one higher.
  EXPECT_EQ(collectibles.AreasBought(), 0);
  EXPECT_EQ(collectibles.EventIndex(), 1);
}

TEST_F(JigsawTest, MoreAreaCostsThanThePictureHasAreasStillLetTheEventComplete) {
  std::vector<std::string> warnings;
  engine::log::SetSink([&warnings](engine::Severity severity, std::string_view channel, std::string_view message) {
    if (severity == engine::Severity::Warning && channel == "Collectibles") warnings.emplace_back(message);
  });
  level = 8;
  // Seven costs are more than the picture has areas, and the last is no valid price. Each of the
  // two faults is warned of separately.
  tokens.areaCosts.SetValue({1, 1, 1, 1, 1, 1, 0});
  tokens.tokens.SetValue(100);
  EXPECT_EQ(collectibles.Areas(), kCollectibleAreas);
  // Buys every area but the last, which has to report the event complete instead.
  for (int area = 0; area + 1 < kCollectibleAreas; ++area)
    EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::Area);
  EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::EventComplete);
  EXPECT_EQ(collectibles.EventIndex(), 1);
  EXPECT_EQ(warnings.size(), 2u) << "the count and the bad cost, each told once: "
                                 << fmt::format("{}", fmt::join(warnings, "; "));
  // Areas bought under a longer list than the one fetched since: the last area is still on sale.
  tokens.areasBought.SetValue(6);
  // Six areas bought is past the end of the shortened list, so the next area is held at the last
  // index.
  EXPECT_EQ(collectibles.NextArea(), kCollectibleAreas - 1);
  EXPECT_EQ(collectibles.BuyArea(), CollectiblesSystem::Bought::EventComplete);
  // Zero tokens per win reaches the warning only because the level is 8 and the tutorial is done:
  // during the tutorial the first area's cost could be given instead.
  tokens.tokensPerWin.SetValue(0);
  tokens.tutorialCompleted.SetValue(true);
  const int held = collectibles.Tokens();
  collectibles.AskForTokens();
  collectibles.AskForTokens();
  EXPECT_EQ(collectibles.Tokens(), held);
  EXPECT_EQ(warnings.size(), 3u) << "a win worth no token is told of once";
  engine::log::SetSink(nullptr);
}

TEST_F(JigsawTest, TheTokensAWonMatchEarnsPopInOnTheWinScreenUntilItCloses) {
  foundation::UIState winState{"win"};
  winState.SetSystem(&ui);
  auto& win = Root().AddChild("win_screen");
  auto& content = win.AddChild("Content");
  win.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&winState},
                                   foundation::InstantTransition());
  BuildTokensWonBadge(kit, win, content, collectibles, audio);
  // The badge is appended to the content, so it is the last child once it has been built.
  auto& node = content.Child(content.ChildCount() - 1);
  winState.Activate();
  Seconds(0.1);
  EXPECT_FALSE(node.ActiveInHierarchy()) << "nothing earned yet";
  level = 8;
  // With the tutorial done the win gives the base 10 tokens. Otherwise an empty balance would earn
  // the first area's 25.
  tokens.tutorialCompleted.SetValue(true);
  collectibles.AskForTokens();
  Seconds(1);
  ASSERT_TRUE(node.ActiveInHierarchy());
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
  bool saysTen = false;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (auto* label = node.Child(i).Get<engine::Label>()) saysTen = label->VisibleText().starts_with("+10");
  }
  EXPECT_TRUE(saysTen);
  // Leaving the win screen must clear the badge, since the second visit earns nothing and would
  // otherwise show the old amount.
  screen.Activate();
  Seconds(0.1);
  winState.Activate();
  Seconds(0.1);
  EXPECT_FALSE(node.ActiveSelf()) << "a later win screen shows only what its own match earned";
}

TEST_F(JigsawTest, ThePieceRewardShowsItsPictureInlineAndIsCollectedOnce) {
  JigsawRewardLogic logic;
  auto& node = Root().AddChild("reward");
  auto& label = widgets::Literal(kit, node, "text", "", widgets::Place::Fill());
  node.AddChild("Content");
  auto& popup = node.Add<UI_Reward>(ui, rewardState, logic.onRewardEvent, label,
                                    std::map<std::string, foundation::Resource*>{{"coins", &inventory.Coins()}});
  Step(1);
  const int before = Coins();
  // The state passed last is the one the popup goes back to after the collect.
  logic.AddReward({"coins", 3}, 4, &screen);
  EXPECT_EQ(ui.CurrentState(), &rewardState);
  EXPECT_EQ(label.VisibleText(), "3");
  popup.Collect();
  // The second call must do nothing: the balance rises by 3, not 6.
  popup.Collect();
  EXPECT_EQ(Coins(), before + 3);
  EXPECT_EQ(ui.CurrentState(), &screen);
}

TEST_F(JigsawTest, TheUnlockedPopupShowsOnceAtItsLevelAndNeverWhileSwitchedOff) {
  UI_JigsawUnlocked check{jigsaw, jigsawVariables, [this] { return level; }, unlockedState};
  home.Activate();
  // A check refused by the switch or by the level must not use up the single showing, as the popup
  // still has to appear further down.
  jigsawVariables.enabled.SetValue(false);
  level = 6;
  check.CheckIfJigsawIsUnlocked();
  EXPECT_EQ(ui.CurrentState(), &home);
  jigsawVariables.enabled.SetValue(true);
  level = 5;
  check.CheckIfJigsawIsUnlocked();
  EXPECT_EQ(ui.CurrentState(), &home);
  level = 6;
  check.CheckIfJigsawIsUnlocked();
  EXPECT_EQ(ui.CurrentState(), &unlockedState);
  // The level and the switch still allow the popup here, so only the memory of having shown it
  // keeps the player on the home screen.
  home.Activate();
  check.CheckIfJigsawIsUnlocked();
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST(DateHelper, GivesWholeSecondsPast2038AndBefore1970) {
  // The fraction is dropped, not rounded: .75 does not reach the next second.
  EXPECT_EQ(foundation::DateHelper::UnixTimeStampFromDate(1799053200.75), 1799053200);
  // This is above 2147483647, the largest signed 32-bit value, so a narrower result would not hold
  // it.
  EXPECT_EQ(foundation::DateHelper::UnixTimeStampFromDate(4102444800.0), int64_t{4102444800});
  // Rounding goes down, not towards zero: half a second before 1970 belongs to second -1, where a
  // plain cast would give 0.
  EXPECT_EQ(foundation::DateHelper::UnixTimeStampFromDate(-0.5), -1);
}

}  // namespace
}  // namespace events
