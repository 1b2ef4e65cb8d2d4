// The race popup as the player meets it: a claim pays once and only what has an amount, a doubled
// claim pays twice, a showing's delayed close never reaches the next showing, and the partner
// milestones go once per popup and only for a race the player entered.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/canvas.hpp"
#include "events/races/epic_races_system.hpp"
#include "events/races/race_popup.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "temp_path.hpp"

namespace events {
namespace {

constexpr double kHour = 3600;

// A lap pays 50 coins; its hints of no amount stand first, so a flight matched by position would
// start from the wrong item.
std::filesystem::path RaceDefaults() {
  auto file = testing_support::TempPath("epic_race_popup_defaults", ".json");
  std::ofstream(file) << R"({
    "epic_race_configuration": {"duration": 72, "cooldown": 12, "nodes": 10, "opponentsPace": 1.0,
      "nodesPaceChange": 0.5, "track": "meadow",
      "lapRewards": [{"item": "hints", "amount": 0}, {"item": "", "amount": 50}],
      "finalRewards": {"firstPlaceRewards": [{"item": "", "amount": 500}],
                       "secondPlaceRewards": [{"item": "", "amount": 300}],
                       "thirdPlaceRewards": [{"item": "", "amount": 100}]},
      "sendZentroveMilestones": true},
    "epic_race_unlock_level": 1, "epic_races_tickets_cost": 1, "epic_races_ad_required": true
  })";
  return file;
}

// Builds a race whose opponents, level and seed are fixed, so every run starts alike, and puts the
// real popup over it on a canvas. Tests move the race through its score and the clock, then show
// the popup with Open and tap it with Claim.
class EpicRacePopupTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  EpicRacePopupTest() {
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    std::array<const engine::SpriteFrame*, 9> icons;
    // Every icon slot gets the same coin picture, so the panel receives no null pointer; the tests
    // do not look at which icon is shown.
    icons.fill(&art::ui::coin);
    bar = &profile::BuildResourcesTopPanel(kit, *canvas, inventory, icons);
    // The popup takes the resources panel by reference, so the panel has to be built first.
    popup = &BuildEpicRacePopup(kit, *canvas, ui, popupState,
                                {.race = race,
                                 .profileHandler = profile,
                                 .resourcesPanel = *bar,
                                 .audio = audio,
                                 .localizer = localizer,
                                 .zentrove = zentrove});
    // Home is made current before any popup opens, which gives the popup a state to fall back to;
    // the tests recognise a finished close by it.
    home.Activate();
    race.Update();
    Step(1);
  }

  void Open() {
    popupState.Activate();
    Seconds(0.5);
  }
  // Fires the button's own click signal, so a claim takes the same path as a tap, including
  // whatever keeps a second one from paying.
  void Claim() { popup->Layout().claim.control.clicked.Invoke(); }
  int Hints() const { return inventory.Get(profile::Stock::Hints).Value(); }
  float PanelAlpha() const { return popup->Layout().rewardsPanel.GroupAlpha(); }

  foundation::RemoteConfig raceRemote{http, {.defaultsFile = RaceDefaults()}};
  foundation::BoolVariable active{registry, Key("epic_race_active"), true};
  EpicRaceVariables variables{registry, raceRemote, active};
  TrophiesSystem trophies{registry};
  EpicRacesSystem race{
      {.variables = variables,
       .trophies = trophies,
       .clock = clock,
       .level = [] { return 7; },
       .opponents =
           [](uint32_t) { return std::vector<PlayerInfo>{{"Ana", "1"}, {"Bo", "2"}, {"Cy", "3"}, {"Di", "4"}}; },
       .newSeed = [] { return 99u; }}};
  foundation::Localizer localizer{[](std::string_view key) { return std::string(key); }, nullptr};
  foundation::UIStatePopup popupState{"epic_race_popup", &ui};
  engine::Node* canvas = nullptr;
  profile::UI_ResourcesTopPanel* bar = nullptr;
  UI_EpicRacePopup* popup = nullptr;
};

TEST_F(EpicRacePopupTest, AClaimPaysOnceAndOnlyWhatHasAnAmount) {
  // This is what enters the player into the race; a race left without it ends as one not entered.
  race.MarkScreenOpened();
  // A lap has 10 nodes, so a score of 10 completes exactly one lap and owes one popup.
  race.IncrementPlayerScore(0, 10, "game", false);
  Open();
  EXPECT_EQ(popup->Layout().rewardsParent.ChildCount(), 1u) << "the hints of no amount show no item";
  const int coins = Coins(), hints = Hints();
  // Two taps in one frame, and a third a second later while the popup is closing, must together
  // pay a single 50.
  Claim();
  Claim();
  EXPECT_EQ(Coins(), coins + 50) << "credited in the frame of the claim";
  Seconds(1);
  Claim();
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Hints(), hints);
  EXPECT_FALSE(race.NextPopup());
}

TEST_F(EpicRacePopupTest, ADoubledClaimPaysTwiceAndThePlainOneThenNothing) {
  race.MarkScreenOpened();
  race.IncrementPlayerScore(0, 10, "game", false);
  Open();
  const int coins = Coins();
  // The doubled claim pays 2 x 50 at once. The plain tap that follows finds the lap already paid
  // and adds nothing, so the total is 100 and not 150.
  popup->CollectRewards(true);
  Claim();
  EXPECT_EQ(Coins(), coins + 100);
  Seconds(4);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(EpicRacePopupTest, AShowingsDelayedCloseLeavesTheNextShowingOpenAndWhole) {
  race.MarkScreenOpened();
  // A score of 20 makes two laps of 10, so a second popup is owed as soon as the first has closed.
  race.IncrementPlayerScore(0, 20, "game", false);
  Open();
  const int coins = Coins();
  Claim();
  Seconds(1);
  // The back key in the wait, then the next owed lap at once.
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(Coins(), coins + 50) << "the claimed lap is not paid again on its close";
  Open();
  ASSERT_TRUE(race.NextPopup());
  EXPECT_EQ(race.NextPopup()->lap, 2);
  // About five seconds have now passed since the first claim, longer than a claimed popup takes to
  // close by itself, so a leftover close would have struck by here.
  Seconds(3);
  EXPECT_EQ(ui.CurrentState(), &popupState) << "the first showing's close is not this one's";
  // The rest of the first showing's ending must not leak through either: a late fade or hide would
  // leave this popup open but empty, and a busy mark left set would block its claim.
  EXPECT_TRUE(popup->Layout().rewardsPanel.ActiveSelf());
  EXPECT_FLOAT_EQ(PanelAlpha(), 1);
  EXPECT_FALSE(popup->IsBusy());
  EXPECT_EQ(Coins(), coins + 50) << "nothing paid without its tap";
  Claim();
  EXPECT_EQ(Coins(), coins + 100);
  Seconds(4);
  EXPECT_EQ(ui.CurrentState(), &home);
}

TEST_F(EpicRacePopupTest, AWinShowsItsChestThenItsRewardsAndABackKeyPaysItOnce) {
  race.MarkScreenOpened();
  // 500 points are fifty laps of 10. Their popups are claimed in the loop below, since each would
  // otherwise come before the win.
  race.IncrementPlayerScore(0, 500, "game", false);
  while (race.NextPopup()) race.ClaimPopup();
  // Moves the clock by the full 72 hours of the race; the update after it is what notices the end
  // and prepares the win popup.
  clock.Advance(72 * kHour);
  race.Update();
  ASSERT_EQ(race.NextPopup()->state, EpicRacePopupState::Win);
  Open();
  EXPECT_TRUE(popup->Layout().chest.ActiveSelf());
  EXPECT_FLOAT_EQ(PanelAlpha(), 0) << "the chest shows first";
  Seconds(2);
  EXPECT_FLOAT_EQ(PanelAlpha(), 1);
  const int coins = Coins();
  // Leaving with the back key counts as a plain claim: the 500 coins are paid undoubled, the popup
  // is used up and the race goes into its cooldown.
  ui.OnBack();
  Seconds(0.5);
  EXPECT_EQ(Coins(), coins + 500) << "first place, paid as it stands";
  EXPECT_FALSE(race.NextPopup());
  EXPECT_EQ(race.State(), EpicRaceState::Cooldown);
}

TEST_F(EpicRacePopupTest, MilestonesGoOncePerPopupAndOnlyForARaceEntered) {
  // Not entered: its end sends no place.
  clock.Advance(80 * kHour);
  race.Update();
  ASSERT_EQ(race.NextPopup()->state, EpicRacePopupState::RaceEnded);
  Open();
  EXPECT_TRUE(milestones.milestones.empty());
  Claim();
  Seconds(1);

  // Twelve hours is the whole cooldown, so the next race can begin, and this time the player
  // enters it.
  clock.Advance(12 * kHour);
  race.Update();
  race.MarkScreenOpened();
  race.IncrementPlayerScore(0, 10, "game", false);
  Open();
  // Comparing the whole list also proves that the first race's popup added nothing before this
  // lap's entry.
  EXPECT_EQ(milestones.milestones, std::vector<std::string>{"race_lap"});
  // Showing the popup already took its milestone, so asking again for the same popup returns
  // false.
  EXPECT_FALSE(race.TakePopupMilestone()) << "the popup shown again sends nothing";
}

}  // namespace
}  // namespace events
