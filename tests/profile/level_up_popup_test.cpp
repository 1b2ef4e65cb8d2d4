/*
 * Opens the level-up popup at chosen levels and checks which unlock banner it shows and how its
 * rewards are paid. Build makes the top bar and the popup from a set of unlocks, and OpenAtLevel
 * stores the level before it activates the popup, so the banner and the rewards belong to that
 * level. Rewards are credited once whether they are collected, doubled or left behind by closing,
 * and a collection closes the popup at 3.5 seconds.
 */
#include "profile/ui/level_up_popup.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "profile/ui/reward_items.hpp"
#include "profile_fixture.hpp"

namespace profile {
namespace {

// Stands in for the leagues with plain fields that a test can change between openings. The leagues
// start at levels 3 and 5, and the unlock level of 2 matches neither.
class FakeLeagues : public LevelUpLeagues {
 public:
  bool IsActive() const override { return active; }
  int UnlockLevel() const override { return unlockLevel; }
  std::vector<League> AvailableLeagues() const override { return leagues; }

  bool active = true;
  int unlockLevel = 2;
  std::vector<League> leagues{{.id = 1, .firstRoomMinLevel = 3}, {.id = 2, .firstRoomMinLevel = 5}};
};

// The popup over the profile, with a top bar that has a counter for the coins alone unless given all.
class LevelUpPopupTest : public testing::WithScreens<testing::ProfileTest> {
 protected:
  LevelUpPopupTest() {
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    home.Activate();
  }

  void Build(LevelUpUnlocks unlocks, bool fullBar = true) {
    std::array<const engine::SpriteFrame*, 9> icons;
    icons.fill(&art::ui::coin);
    if (fullBar) {
      bar = &BuildResourcesTopPanel(kit, *canvas, inventory, icons);
    } else {
      auto& root = canvas->AddChild("coins_only_bar");
      auto& icon = root.AddChild("icon");
      auto& counter = root.Add<widgets::UI_AnimatedResourceCounter>(inventory.Coins(), &root.Add<engine::Label>(text));
      // The map has a coins panel and nothing else, so a reward of hints finds no counter to fly
      // to.
      bar = &root.Add<UI_ResourcesTopPanel>(
          root, std::map<std::string, UI_ResourcesTopPanel::Panel, std::less<>>{{"coins", {&root, &icon, &counter}}});
    }
    popup = &BuildLevelUpPopup(
        kit, *canvas, ui, levelUp,
        {.profileHandler = profile, .resourcesPanel = *bar, .audioController = audio, .unlocks = std::move(unlocks)});
  }

  void OpenAtLevel(int level) {
    // Written before the popup opens, because the banner and rewards are chosen for the level
    // stored at that time.
    stored.achievedLevel.SetValue(level);
    levelUp.Activate();
    Step(1);
  }

  std::string Banner() const {
    const auto& l = popup->Layout();
    // Gives the first active banner in this order; an empty string means that none shows.
    for (auto* banner : {&l.leaguesRoot, &l.tournamentsRoot, &l.epicRaceRoot, &l.collectiblesRoot, &l.textRoot})
      if (banner->ActiveSelf()) return banner->Name();
    return "";
  }

  engine::Node* canvas = nullptr;
  UI_ResourcesTopPanel* bar = nullptr;
  UI_LevelUpPopup* popup = nullptr;
  FakeLeagues leagues;
  foundation::BoolVariable leagueMark{registry, Key("league_mark"), false};
  foundation::BoolVariable tournamentsOn{registry, Key("tournaments_on"), true};
  foundation::IntVariable tournamentsLevel{registry, Key("tournaments_level"), 3};
  foundation::BoolVariable tournamentsMark{registry, Key("tournaments_mark"), false};
  foundation::BoolVariable racesOn{registry, Key("races_on"), true};
  foundation::IntVariable racesLevel{registry, Key("races_level"), 4};
  foundation::BoolVariable racesMark{registry, Key("races_mark"), false};
  foundation::BoolVariable collectiblesOn{registry, Key("collectibles_on"), true};
  foundation::IntVariable collectiblesLevel{registry, Key("collectibles_level"), 7};
  const engine::SpriteFrame silverBadge = art::ui::star;

  LevelUpUnlocks AllUnlocks() {
    // The rooms are listed in the opposite order to the leagues, so taking the first room and
    // matching by id give different names. The unlocks hold pointers to the fixture's own members,
    // which live as long as the popup is in use.
    return {.leagues = &leagues,
            .roomsData = {{.id = "2", .roomStringId = "silver"}, {.id = "1", .roomStringId = "bronze"}},
            .showLeagueIndicator = &leagueMark,
            .tournaments = {&tournamentsOn, &tournamentsLevel, &tournamentsMark},
            .epicRace = {&racesOn, &racesLevel, &racesMark},
            .collectibles = {.active = &collectiblesOn, .unlockLevel = &collectiblesLevel}};
  }
};

TEST_F(LevelUpPopupTest, OneBannerShowsAndALeagueComesFirst) {
  Build(AllUnlocks());
  struct Case {
    int level;
    bool leaguesOn;
    const char* banner;
  };
  // Level 3 is both the first league's entry and the tournaments' unlock; 2 is the leagues' unlock
  // with no league starting there.
  const Case cases[] = {{3, true, "league_banner"},       {2, true, "league_banner"},
                        {3, false, "tournaments_banner"}, {4, false, "epic_race_banner"},
                        {7, true, "collectibles_banner"}, {6, true, "level_up_text"}};
  // At level 7 the leagues are on but none starts there, so the collectibles get their turn; level
  // 6 matches nothing and falls back to the text.
  for (const auto& c : cases) {
    leagues.active = c.leaguesOn;
    OpenAtLevel(c.level);
    EXPECT_EQ(Banner(), c.banner) << "level " << c.level;
    ui.OnBack();
    Step(1);
  }
  // The marks started as false and were set as the banners came up during the loop.
  EXPECT_TRUE(leagueMark.Value());
  EXPECT_TRUE(tournamentsMark.Value());
  EXPECT_TRUE(racesMark.Value());
}

TEST_F(LevelUpPopupTest, TheLeagueBannerNamesTheRoomOfTheLeagueOrElseTheFirst) {
  Build(AllUnlocks());
  // Level 5 is where league 2 starts, and its id leads to the room named silver.
  OpenAtLevel(5);
  EXPECT_EQ(popup->Layout().leagueName.VisibleText(), "silver");
  ui.OnBack();
  Step(1);
  OpenAtLevel(2);
  EXPECT_EQ(popup->Layout().leagueName.VisibleText(), "silver") << "the unlock level takes the first entry";
  ui.OnBack();
  Step(1);
  // League 1 starts here and its room is second in the list, so bronze shows that the match goes
  // by id.
  OpenAtLevel(3);
  EXPECT_EQ(popup->Layout().leagueName.VisibleText(), "bronze");
}

TEST_F(LevelUpPopupTest, WithoutTheFeaturesThePlainTextShows) {
  Build({});
  OpenAtLevel(3);
  EXPECT_EQ(Banner(), "level_up_text");
}

// Reaching level 3 gives 2 hints; the doubled collect shows and credits 4, once, and closes at 3.5 s.
TEST_F(LevelUpPopupTest, ADoubledCollectCreditsTwiceOnceAndCloses) {
  Build({});
  OpenAtLevel(3);
  const int hintsBefore = inventory.Get(Stock::Hints).Value();
  popup->CollectRewards(true);
  // Ignored, since the doubled collect has already begun; accepting it would make the total 6
  // hints.
  popup->CollectRewards(false);
  Step(1);
  auto items = RewardItems(popup->Layout().rewardsParent);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->Child(1).Get<engine::Label>()->VisibleText(), "+4");
  Seconds(1);
  EXPECT_EQ(inventory.Get(Stock::Hints).Value() - hintsBefore, 4);
  // 3.4 seconds after the collect the popup is still open, and 0.2 later it is past the close at
  // 3.5.
  Seconds(2.4);
  EXPECT_EQ(ui.CurrentState(), &levelUp);
  Seconds(0.2);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(LevelUpPopupTest, ARewardWithNoCounterInTheBarIsStillCreditedAndThePopupCloses) {
  Build({}, false);
  OpenAtLevel(3);
  const int hintsBefore = inventory.Get(Stock::Hints).Value();
  popup->CollectRewards(false);
  // The missing counter may drop the flight but neither the credit nor the close, so both are
  // checked after the full time.
  Seconds(4);
  EXPECT_EQ(inventory.Get(Stock::Hints).Value() - hintsBefore, 2);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(LevelUpPopupTest, ClosedWithoutCollectingTheRewardsAreStillCreditedOnce) {
  Build({});
  OpenAtLevel(3);
  const int hintsBefore = inventory.Get(Stock::Hints).Value();
  // Closing from outside takes the place of the collect, and the plain amount of 2 hints is
  // credited.
  ui.OnBack();
  Seconds(1);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(inventory.Get(Stock::Hints).Value() - hintsBefore, 2);
  // The rewards went with the closing, so a late collect on the closed popup must add nothing.
  popup->CollectRewards(false);
  Seconds(4);
  EXPECT_EQ(inventory.Get(Stock::Hints).Value() - hintsBefore, 2);
}

}  // namespace
}  // namespace profile
