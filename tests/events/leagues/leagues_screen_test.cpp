// The leagues on screen: the pages the arrows turn, what a page of a league passed, the current one
// and one not reached shows, the fee the play button takes or the shop it opens, the mode a button
// plays, the tile's lock and rank change, and the screen's first-visit tutorial.
#include <gtest/gtest.h>

#include "engine/ui/layout.hpp"
#include "events/hub/event_tile.hpp"
#include "events/leagues/leagues_fixture.hpp"
#include "events/leagues/leagues_screen.hpp"
#include "events/leagues/leagues_tile.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/domino.hpp"

namespace events {
namespace {

// Runs a leagues screen, and the tile that leads to it, through UI states and timed frames, and
// checks what they show, spend and open. The fixture starts with 100 coins and a play callback
// that only records the mode and room it receives. A test sets the level before it opens the
// screen, acts through the content's methods, and reads the outcome from the layout, the coins and
// the recorded plays. Time passes only in the frames a test runs, so tutorial delays are crossed
// or cut short on purpose. The tile's fixture derives from this one and adds a home state.
class LeaguesScreenTest : public testing::LeaguesHandlerTest {
 protected:
  // The body runs after the members are constructed, so the kit, the states and the events handed
  // to the screen already exist. 100 coins cover what the tests pay: 20 once, or 10 three times.
  LeaguesScreenTest() {
    inventory.Coins().SetValue(100);
    screen = BuildLeaguesScreen(kit, Root(), ui, leaguesState, Services(),
                                {.connection = reachability, .highlight = highlight, .endHighlight = endHighlight});
  }

  // The play callback writes into the fixture: played keeps every mode in order, while playedRoom
  // holds only the latest room.
  LeaguesScreenServices Services() {
    return {.handler = handler,
            .variables = variables,
            .coins = inventory.Coins(),
            .shopState = shopState,
            .localizer = &localizer,
            .play = [this](rules::EMode mode, const LeagueRoomData& room) {
              played.push_back(mode);
              playedRoom = room;
            }};
  }
  // Half a second passes here, so waits written after Open add to it: Seconds(0.8) ends 1.3
  // seconds into the visit.
  void Open() {
    leaguesState.Activate();
    Seconds(0.5);
  }
  // Turns seconds into whole frames, 60 to a second. Adding 0.5 before the cast rounds to the
  // nearest frame, where a product just under a whole number would otherwise lose one: 0.8 gives
  // 48. The layout runs after each frame, so sizes follow what that frame changed.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine.Frame(kFrame);
      layout.Run(Root());
    }
  }
  LeaguesPopupContent& Content() { return *screen->content; }
  LeaguesLayout& View() { return screen->layout; }
  bool Shown(engine::Node& node) const { return node.ActiveInHierarchy(); }

  engine::TextSystem text{engine.Textures()};
  widgets::Kit kit{text, engine.Textures(), widgets::DominoModel::Make(engine.Meshes())};
  engine::ui::LayoutSystem layout;
  foundation::UIState leaguesState{"leagues", &ui};
  foundation::UIState shopState{"shop", &ui};
  foundation::HighlightObjectEvent highlight;
  foundation::SimpleEvent endHighlight;
  std::vector<rules::EMode> played;
  LeagueRoomData playedRoom;
  // Declared last and so destroyed first, while the states and events it was built with are still
  // alive.
  std::unique_ptr<LeaguesScreen> screen;
};

TEST_F(LeaguesScreenTest, TheArrowsTurnThePagesOfTheAvailableLeaguesOnly) {
  SetLevel(9);
  Open();
  EXPECT_EQ(Content().CurrentPage(), 2);
  // The last available league: its right arrow is the dimmed one.
  EXPECT_TRUE(Shown(View().rightArrows[0]->GetNode()));
  EXPECT_FALSE(Shown(View().rightArrows[1]->GetNode()));
  Content().ArrowClick(1);
  EXPECT_EQ(Content().CurrentPage(), 2);
  // Two of the five clicks go from page 2 to page 0; the other three check that the pages stop
  // there instead of wrapping round or going below zero.
  for (int i = 0; i < 5; ++i) Content().ArrowClick(-1);
  EXPECT_EQ(Content().CurrentPage(), 0);
  EXPECT_TRUE(Shown(View().leftArrows[0]->GetNode()));
  EXPECT_FALSE(Shown(View().leftArrows[1]->GetNode()));
}

// Level 5 belongs to the second league, so one step left lands on a league already passed.
TEST_F(LeaguesScreenTest, APassedLeagueIsMarkedCompletedAndStillPlayable) {
  SetLevel(5);
  Open();
  Content().ArrowClick(-1);
  EXPECT_TRUE(Shown(View().completedText.GetNode()));
  EXPECT_FALSE(Shown(View().stats));
  EXPECT_TRUE(Shown(View().playButton.node));
  EXPECT_FALSE(Shown(View().grayButton.node));
  EXPECT_EQ(View().rooms[0].root.GroupAlpha(), 1);
  // Room 1 asks 20 coins, so the purse goes from 100 to 80 and the recorded room carries the same
  // cost.
  Content().SelectRoom(1);
  Content().OnPlayButtonAction();
  EXPECT_EQ(inventory.Coins().Value(), 80);
  EXPECT_EQ(playedRoom.cost, 20);
  // The match is recorded in the player's current league, with the room chosen.
  EXPECT_EQ(handler.PlayingLeague(), 1);
  EXPECT_EQ(handler.PlayingRoom(), 1);
}

// The text shows the size of the change without its sign, and the arrow alone tells the direction:
// -3 reads "3" with the second arrow. No change at all counts as up.
TEST_F(LeaguesScreenTest, TheCurrentLeagueShowsTheRankAndItsChange) {
  SetLevel(5);
  struct Case {
    int difference;
    const char* shown;
    bool up;
  };
  for (const Case& c : {Case{-3, "3", false}, Case{0, "0", true}, Case{4, "4", true}}) {
    SCOPED_TRACE(c.difference);
    rankDifference.SetValue(c.difference);
    Open();
    EXPECT_TRUE(Shown(View().stats));
    EXPECT_EQ(View().playerRankInLeague.VisibleText(), "#" + std::to_string(handler.GetRank()));
    EXPECT_EQ(View().playerRankDifference.VisibleText(), c.shown);
    EXPECT_EQ(Shown(*View().rankArrows[0]), c.up);
    EXPECT_EQ(Shown(*View().rankArrows[1]), !c.up);
    // The number fills the text's first placeholder; {1} stays as written because nothing fills
    // it.
    EXPECT_EQ(View().playersInLeague.VisibleText(),
              "players_in_league " + std::to_string(handler.DisplayPlayers(handler.Data().leagues[1])) + " {1}");
    // Leaves the leagues, so that the next Open is a fresh entry made with the next difference
    // already set.
    shopState.Activate();
  }
}

TEST_F(LeaguesScreenTest, EachPageShowsTheRankTheBarAndThePlayOnlyOnceItsLeagueIsReached) {
  // Level 8: the second league is the player's, the first is passed, the third not reached.
  SetLevel(8);
  Open();
  ASSERT_EQ(Content().CurrentPage(), 1);
  Content().ArrowClick(-1);
  struct Case {
    const char* page;
    bool yourRank, completed, rank, bar, play, grey;
  };
  // The cases stand in page order, because the loop starts on page 0 and steps one page right
  // after each; reordering them would compare a page with another's expectations.
  const Case cases[] = {{"passed", false, true, true, true, true, false},
                        {"current", true, false, true, true, true, false},
                        {"not reached", false, false, false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(Shown(View().stats), c.yourRank);
    EXPECT_EQ(Shown(View().completedText.GetNode()), c.completed);
    EXPECT_EQ(Shown(View().rankRow), c.rank);
    EXPECT_EQ(Shown(View().topBarRoot), c.bar);
    EXPECT_EQ(Shown(View().playButton.node), c.play);
    EXPECT_EQ(Shown(View().grayButton.node), c.grey);
    EXPECT_TRUE(Shown(View().roomTitle.GetNode())) << "the league's name shows on every page";
    // The passed page and the current one both show the handler's one rank. Where the row is
    // hidden its text is not compared.
    if (c.rank) EXPECT_EQ(View().playerRankInLeague.VisibleText(), "#" + std::to_string(handler.GetRank()));
    Content().ArrowClick(1);
  }
}

TEST_F(LeaguesScreenTest, ALeagueNotReachedShowsItsLevelAndTakesNoPlay) {
  // Level 8: the third league is available, but none of its rooms is reached.
  SetLevel(8);
  Open();
  ASSERT_EQ(Content().CurrentPage(), 1);
  Content().ArrowClick(1);
  EXPECT_TRUE(Shown(View().grayButton.node));
  EXPECT_FALSE(Shown(View().playButton.node));
  EXPECT_TRUE(Shown(View().reachLevelText.GetNode()));
  EXPECT_EQ(View().reachLevelText.VisibleText(), "reach_lvl 9 {1}");
  // Each room is checked, not just the selected one: half transparent, and closed to presses.
  for (auto& room : View().rooms) {
    EXPECT_FLOAT_EQ(room.root.GroupAlpha(), 0.5f);
    EXPECT_FALSE(room.root.Get<engine::ui::Button>()->Interactable());
  }
}

// Nine coins are one short of the 10 that a play costs at this level, the nearest miss there is.
TEST_F(LeaguesScreenTest, TooFewCoinsOpenTheShopAndSpendNothing) {
  SetLevel(2);
  inventory.Coins().SetValue(9);
  Open();
  Content().OnPlayButtonAction();
  EXPECT_EQ(ui.CurrentState(), &shopState);
  EXPECT_EQ(inventory.Coins().Value(), 9);
  EXPECT_TRUE(played.empty());
}

// The stored choice is the button's index, not the mode: button 0 stores 0 and plays AllFives.
// Anything that reads the stored value has to map it the same way.
TEST_F(LeaguesScreenTest, TheModeButtonsRunOppositeToTheModeList) {
  SetLevel(2);
  Open();
  const rules::EMode expected[] = {rules::EMode::AllFives, rules::EMode::Block, rules::EMode::Draw};
  for (int button = 0; button < kModeButtons; ++button) {
    Content().ChangeGameMode(button);
    EXPECT_EQ(variables.selectedMode.Value(), button);
    // Exactly one mark is lit after each change, so the previous button's mark must go out.
    for (int k = 0; k < kModeButtons; ++k) EXPECT_EQ(Shown(*View().modeMarks[k]), k == button);
    Content().OnPlayButtonAction();
    EXPECT_EQ(played.back(), expected[button]);
    // The room's own target goes with the match.
    EXPECT_EQ(playedRoom.score_win, 50);
  }
  // Each of the three plays is charged on its own, which leaves 70.
  EXPECT_EQ(inventory.Coins().Value(), 100 - 3 * 10);
}

// Follows one visit through the tutorial's steps. At 0.5 seconds play is locked, by 1.3 the
// highlight and the bubble are up, and by 1.9 play takes presses again. The press then stores the
// completion, ends the highlight and hides the bubble.
TEST_F(LeaguesScreenTest, TheTutorialShowsOnceOnlineAndThePlayButtonEndsIt) {
  SetLevel(2);
  int highlights = 0, ends = 0;
  auto counting = highlight.Subscribe([&](const foundation::HighlightData&) { ++highlights; });
  auto ending = endHighlight.Subscribe([&] { ++ends; });
  Open();
  EXPECT_FALSE(View().playButton.control.Interactable());
  Seconds(0.8);
  EXPECT_EQ(highlights, 1);
  EXPECT_TRUE(Shown(View().bubble));
  Seconds(0.6);
  EXPECT_TRUE(View().playButton.control.Interactable());
  View().playButton.control.clicked.Invoke();
  EXPECT_TRUE(variables.leaguesTutorialCompleted.Value());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Shown(View().bubble));
  // A second visit, run for 1.5 seconds, passes the time at which the first one raised its
  // highlight, so an unchanged count means that the tutorial did not start again.
  shopState.Activate();
  Open();
  Seconds(1);
  EXPECT_EQ(highlights, 1);
  EXPECT_TRUE(View().playButton.control.Interactable());
}

TEST_F(LeaguesScreenTest, OfflineTheTutorialWaits) {
  connectivity.online = false;
  // The new value is followed by a recheck before the screen opens, so the visit begins offline.
  connectivity.Recheck();
  SetLevel(2);
  Open();
  // Two seconds in all, longer than the online tutorial needs to show its bubble. The completion
  // stays unset, so the tutorial is not used up by an offline visit.
  Seconds(1.5);
  EXPECT_FALSE(Shown(View().bubble));
  EXPECT_FALSE(variables.leaguesTutorialCompleted.Value());
}

TEST_F(LeaguesScreenTest, ClosedBeforeItsTutorialIsDueTheScreenStartsNone) {
  SetLevel(2);
  int highlights = 0;
  auto counting = highlight.Subscribe([&](const foundation::HighlightData&) { ++highlights; });
  leaguesState.Activate();
  // Activates the state directly instead of calling Open, whose half second would be longer than
  // the 0.4 wanted here.
  Seconds(0.4);
  shopState.Activate();
  Seconds(1.5);
  EXPECT_EQ(highlights, 0);
  EXPECT_FALSE(Shown(View().bubble));
  EXPECT_FALSE(variables.leaguesTutorialCompleted.Value());
  // Opened again, it shows its tutorial once, as on a first visit.
  Open();
  Seconds(0.8);
  EXPECT_EQ(highlights, 1);
}

// The popup covers the tutorial's due time, and going back returns to the leagues. Play must not
// stay locked then, or the player would be left on a screen that takes no play.
TEST_F(LeaguesScreenTest, APopupOverTheScreenWhenItsTutorialIsDueLeavesPlayWorking) {
  SetLevel(2);
  foundation::UIStatePopup popup{"popup", &ui};
  leaguesState.Activate();
  Seconds(0.4);
  popup.Activate();
  Seconds(1.5);
  ui.OnBack();
  Seconds(0.1);
  EXPECT_EQ(ui.CurrentState(), &leaguesState);
  EXPECT_TRUE(View().playButton.control.Interactable());
}

// Puts the tile on a home screen of its own, next to the leagues screen that it opens. Both share
// the handler, the rank difference and the connection, so a test can change one of these and look
// at the tile.
class LeaguesTileTest : public LeaguesScreenTest {
 protected:
  LeaguesTileTest() {
    home.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&homeState},
                                      foundation::InstantTransition());
    component = &tile.root.Add<LeaguesEventHubComponenet>(
        LeaguesEventHubComponenet::Parts{.tile = tile,
                                         .view = view,
                                         .handler = handler,
                                         .lastCalculatedRankDifference = rankDifference,
                                         .expHandler = exp,
                                         .onLevelUp = exp.OnLevelUp,
                                         .localizer = &localizer,
                                         .showIndicator = variables.showIndicator,
                                         .connection = reachability,
                                         .noConnectionState = noConnection,
                                         .leaguesState = leaguesState,
                                         .cameBack = &cameBack});
  }
  void ShowHome() {
    homeState.Activate();
    Seconds(0.1);
  }

  // Initialisers run in the order of declaration: the tile is built under homeContent, and its
  // view on the finished tile. Moving view above tile would build it on an object that does not
  // exist yet.
  engine::Node& home = Root().AddChild("home");
  engine::Node& homeContent = home.AddChild("Content");
  foundation::UIState homeState{"home", &ui};
  foundation::UIStatePopup noConnection{"no_connection", &ui};
  EventTile tile = BuildEventTile(kit, homeContent, {.name = "leagues", .titleKey = "event_leagues"});
  LeaguesTileView view = BuildLeaguesTileView(kit, tile);
  foundation::SimpleEvent cameBack;
  LeaguesEventHubComponenet* component = nullptr;
};

TEST_F(LeaguesTileTest, BackFromTheBackgroundTheTileShowsTheRankTheIdleHoursLeft) {
  SetLevel(5);
  stored.expTotal.SetValue(exp.TotalXpForLevel(4) + 150);
  IdleFor(0);
  ShowHome();
  const std::string rested = view.rank.VisibleText();
  IdleFor(50);
  // Makes sure that the idle time really changed the rank; with an unchanged rank the last check
  // would pass even if the tile never refreshed.
  ASSERT_NE("#" + std::to_string(handler.GetRank()), rested) << "two idle days worsen the rank";
  // No frame runs between this event and the check, so the tile has to refresh inside the event
  // itself.
  cameBack.Invoke();
  EXPECT_EQ(view.rank.VisibleText(), "#" + std::to_string(handler.GetRank()));
}

TEST_F(LeaguesTileTest, BelowTheUnlockLevelTheTileShowsTheLevelAndLeadsNowhere) {
  SetLevel(1);
  ShowHome();
  EXPECT_TRUE(Shown(tile.lockedView));
  EXPECT_FALSE(Shown(tile.content));
  EXPECT_EQ(tile.levelText.VisibleText(), "reach_lvl 2 {1}");
  // The locked tile's press is raised all the same, and the home state must remain current.
  tile.button.clicked.Invoke();
  EXPECT_EQ(ui.CurrentState(), &homeState);
}

TEST_F(LeaguesTileTest, OnceOpenTheTileShowsTheRankAndItsChange) {
  SetLevel(5);
  rankDifference.SetValue(-3);
  ShowHome();
  EXPECT_FALSE(Shown(tile.lockedView));
  EXPECT_EQ(view.rank.VisibleText(), "#" + std::to_string(handler.GetRank()));
  EXPECT_EQ(view.rankDifference.VisibleText(), "3");
  EXPECT_FALSE(Shown(*view.arrows[0]));
  EXPECT_TRUE(Shown(*view.arrows[1]));
  // Level 5 is in the league at index 1, and the text's key counts from one, hence the 2.
  EXPECT_EQ(view.leagueTitle.VisibleText(), "league_name_2 {0} {1}");
  variables.showIndicator.SetValue(true);
  // A frame of zero length lets the tile take up the indicator's new value without moving time on.
  engine.Frame(0);
  EXPECT_TRUE(Shown(tile.indicator));
}

TEST_F(LeaguesTileTest, ThePressOpensTheLeaguesOnlineAndTheNoConnectionPopupOffline) {
  SetLevel(2);
  ShowHome();
  connectivity.online = false;
  connectivity.Recheck();
  tile.button.clicked.Invoke();
  EXPECT_EQ(ui.CurrentState(), &noConnection);
  connectivity.online = true;
  connectivity.Recheck();
  // The popup is still the current state at this second press, so the tile must go from there
  // straight to the leagues.
  tile.button.clicked.Invoke();
  EXPECT_EQ(ui.CurrentState(), &leaguesState);
}

}  // namespace
}  // namespace events
