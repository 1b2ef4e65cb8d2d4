#include <gtest/gtest.h>

#include <optional>

#include "hud/offer_match_fixture.hpp"
#include "hud/offers/offer_frame.hpp"
#include "hud/offers/offer_panels.hpp"
#include "match/states/end_states.hpp"
#include "match/states/round_end_state.hpp"

namespace hud {
namespace {

using foundation::DestroyDominoConfig;
using foundation::StealPointsConfig;
using Hand = std::vector<std::pair<int, int>>;
using ESummary = match::SummaryData::ESummary;

StealPointsConfig Steal(int stolen) { return {.active = true, .timer_active_seconds = 5, .points_stolen = stolen}; }
DestroyDominoConfig Destroy(int limit = 1) { return {.active = true, .timer_active_seconds = 5, .round_limit = limit}; }

// The two offers of a round the bot won. The round end asks them through the fake HUD's hooks, as
// the real HUD passes the question on.
class RoundEndOffersTest : public testing::OfferMatchTest {
 protected:
  RoundEndOffersTest() {
    hudLayout->offersSlot.SetActive(true);
    stealLayout.emplace(BuildStealPointsPanel(world.kit, hudLayout->offersSlot));
    steal = &stealLayout->panel.root.Add<UI_StealPoints>(stealLayout->panel, stealPoints, rewarded, *hud, nullptr);
    stealButton = &stealLayout->button.Add<UI_OfferRewardedButton>(
        rewarded, "steal_points",
        OfferReward{stealUnits, "steal_points_rewarded_ad", [this] { return steal->CanSteal(); },
                    [this] { steal->GetReward(); }});
    destroyLayout.emplace(BuildDestroyDominoPanel(world.kit, hudLayout->offersSlot));
    destroy =
        &destroyLayout->panel.root.Add<UI_DestroyDomino>(destroyLayout->panel, destroyDomino, rewarded, *hud, nullptr);
    destroyButton = &destroyLayout->button.Add<UI_OfferRewardedButton>(
        rewarded, "destroy_domino",
        OfferReward{destroyUnits, "destroy_domino_rewarded_ad", [this] { return destroy->CanDestroy(); },
                    [this] { destroy->GetReward(); }});
    steal->SetGameplay(*gameplay);
    destroy->SetGameplay(*gameplay);
    ui.stealPoints = [this] { return steal->CheckState(); };
    ui.destroyDomino = [this] { return destroy->CheckState(); };
    RunFor(1.1);  // the rewarded ad loads
  }
  ~RoundEndOffersTest() override { EndController(); }

  // A Draw round that the bot wins at once by going out with its one domino; the human keeps `hand`.
  void LoseByDomino(Hand hand) {
    SeedDeal(std::move(hand), {{6, 6}}, false);
    StartMatch(match::EMode::Draw);
    ASSERT_TRUE(RunUntil<match::RoundEndState>(600));
  }
  // A Block round that the human opens with the 6-6 and the lighter bot wins once nobody can move.
  void LoseBlocked(Hand rest) {
    rest.insert(rest.begin(), {6, 6});
    SeedDeal(std::move(rest), {{0, 1}}, true);
    StartMatch(match::EMode::Block);
    gameplay->OnTileClicked(InHand(Human(), 6, 6), false);
    ASSERT_TRUE(RunUntil<match::RoundEndState>(600));
  }
  bool RunUntilShown(const RoundEndOffer& offer, int limit = 600) {
    for (int i = 0; i < limit && !offer.Shown() && summary.shown.empty(); ++i) Frames(1);
    return offer.Shown();
  }
  // A tap on the offer's button; the ad comes up a frame later.
  void Press(UI_OfferRewardedButton& button) {
    button.GetButton()->clicked.Invoke();
    Frames(2);
  }

  foundation::Resource stealUnits{registry, Key("steal_points_units"), {.key = "steal_points"}, &reporting};
  foundation::Resource destroyUnits{registry, Key("destroy_domino_units"), {.key = "destroy_domino"}, &reporting};
  std::optional<StealPointsLayout> stealLayout;
  std::optional<DestroyDominoLayout> destroyLayout;
  UI_StealPoints* steal = nullptr;
  UI_DestroyDomino* destroy = nullptr;
  UI_OfferRewardedButton* stealButton = nullptr;
  UI_OfferRewardedButton* destroyButton = nullptr;
};

// The human keeps 1-2 and 3-4: the bot scores their 10 pips and 10 for going out.
const Hand kTenPips = {{1, 2}, {3, 4}};
constexpr int kBotRoundPoints = 20;

// Whether steal points comes, by its record and the ad; the bot's round points are 20.
struct StealGateCase {
  const char* name;
  StealPointsConfig config;
  bool adReady;
  bool offered;
  friend void PrintTo(const StealGateCase& c, std::ostream* os) { *os << c.name; }
};

class StealPointsGateTest : public RoundEndOffersTest, public ::testing::WithParamInterface<StealGateCase> {};

TEST_P(StealPointsGateTest, TheOfferComesOnlyWhenEveryConditionHolds) {
  const auto& c = GetParam();
  stealPoints.SetValue(c.config);
  if (!c.adReady) {
    ads.SetFill(false);
    RunFor(2);
  }
  LoseByDomino(kTenPips);
  EXPECT_EQ(RunUntilShown(*steal), c.offered);
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Bot().Points(), kBotRoundPoints) << "a showing alone moves nothing";
  EXPECT_FALSE(summary.shown.back().won);
}

StealPointsConfig StealWith(std::function<void(StealPointsConfig&)> change) {
  auto config = Steal(5);
  change(config);
  return config;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, StealPointsGateTest,
    ::testing::Values(StealGateCase{"round_points_equal_to_the_threshold",
                                    StealWith([](auto& c) { c.score_min_threshold = 20; }), true, true},
                      StealGateCase{"one_point_short_of_the_threshold",
                                    StealWith([](auto& c) { c.score_min_threshold = 21; }), true, false},
                      StealGateCase{"switched_off", StealWith([](auto& c) { c.active = false; }), true, false},
                      // The fixture's profile has started two rounds.
                      StealGateCase{"unlocked_at_the_rounds_started", StealWith([](auto& c) { c.unlock_round = 2; }),
                                    true, true},
                      StealGateCase{"not_yet_unlocked", StealWith([](auto& c) { c.unlock_round = 3; }), true, false},
                      StealGateCase{"no_ad_to_show", StealWith([](auto&) {}), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A paid steal moves the points from the bot to the human and the round is decided again from them.
struct StealCase {
  const char* name;
  int stolen;
  std::string botNewScore;
  bool humanWins;
  ESummary summaryType;
  friend void PrintTo(const StealCase& c, std::ostream* os) { *os << c.name; }
};

class StealPointsPaidTest : public RoundEndOffersTest, public ::testing::WithParamInterface<StealCase> {};

TEST_P(StealPointsPaidTest, ThePointsMoveAndTheRoundIsDecidedAgain) {
  const auto& c = GetParam();
  stealPoints.SetValue(Steal(c.stolen));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*steal));
  EXPECT_EQ(stealLayout->panel.opponentCurrentScore.VisibleText(), "+20");
  EXPECT_EQ(stealLayout->panel.opponentNewScore.VisibleText(), c.botNewScore);
  EXPECT_EQ(stealLayout->panel.playerNewScore.VisibleText(), "+" + std::to_string(c.stolen));
  Press(*stealButton);
  WatchAd();
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Bot().Points(), kBotRoundPoints - c.stolen);
  EXPECT_EQ(Bot().RoundPoints(), kBotRoundPoints - c.stolen);
  EXPECT_EQ(Human().Points(), c.stolen);
  EXPECT_EQ(summary.shown.back().won, c.humanWins);
  EXPECT_EQ(summary.shown.back().type, c.summaryType);
  EXPECT_EQ(profile.roundsWon, c.humanWins ? 1 : 0);
  EXPECT_EQ(events.Count("powerup_used"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steals, StealPointsPaidTest,
    ::testing::Values(StealCase{"fewer_than_the_bot_has_left", 5, "+15", false, ESummary::RoundEnd},
                      // The bot's points may go below zero.
                      StealCase{"more_than_the_bot_scored", 25, "+-5", true, ESummary::RoundEnd},
                      StealCase{"enough_to_reach_the_target", 100, "+-80", true, ESummary::MatchEnd}),
    [](const auto& info) { return std::string(info.param.name); });

// A second press during the steal's animation would start an ad that pays for nothing; a second
// payout of the same showing changes nothing either.
TEST_F(RoundEndOffersTest, AShowingOfStealPointsPaysOnceAndAsksForOneAd) {
  stealPoints.SetValue(Steal(5));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*steal));
  Press(*stealButton);
  WatchAd();
  RunFor(0.7);  // the next ad has loaded; the steal is still playing
  ASSERT_TRUE(rewarded.IsAdReady());
  Press(*stealButton);
  EXPECT_EQ(presenter.shown.size(), 1u);
  stealButton->GetReward();
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Human().Points(), 5);
  EXPECT_EQ(Bot().Points(), 15);
  EXPECT_EQ(events.Count("powerup_used"), 1);
  EXPECT_EQ(events.Count("resource_source"), 1);
}

TEST_F(RoundEndOffersTest, AnAdClosedEarlyLeavesTheOfferUntilItsCountdownEnds) {
  stealPoints.SetValue(Steal(5));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*steal));
  Press(*stealButton);
  ASSERT_TRUE(presenter.Up());
  RunFor(10);
  EXPECT_TRUE(steal->Shown()) << "the countdown stands still under the ad";
  presenter.End(false);
  RunFor(2);
  EXPECT_TRUE(steal->Shown());
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Bot().Points(), kBotRoundPoints);
  EXPECT_EQ(events.Count("powerup_used"), 0);
}

// Leaving the match closes the panel, and an ad that pays after that pays for nothing.
TEST_F(RoundEndOffersTest, LeavingTheMatchClosesThePanelAndALaterPayoutIsNotApplied) {
  stealPoints.SetValue(Steal(5));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*steal));
  Press(*stealButton);
  ASSERT_TRUE(presenter.Up());
  gameplay->ExitAction().Detach();
  RunFor(0.3);
  EXPECT_FALSE(steal->Shown());
  presenter.End(true);
  RunFor(3);
  EXPECT_FALSE(steal->Shown());
  EXPECT_EQ(events.Count("powerup_used"), 0);
  EXPECT_EQ(events.Count("resource_source"), 0);
  EXPECT_TRUE(summary.shown.empty()) << "a left match opens no summary";
}

// Leaving in the moment between the payout and the steal's flight leaves the steal undone.
TEST_F(RoundEndOffersTest, LeavingRightAfterThePayoutEndsTheStealQuietly) {
  stealPoints.SetValue(Steal(5));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*steal));
  Press(*stealButton);
  WatchAd();
  gameplay->ExitAction().Detach();
  RunFor(4);
  EXPECT_FALSE(steal->Shown());
  EXPECT_TRUE(summary.shown.empty());
}

// What destroy domino shows of the round and which domino it picks.
struct DestroyCase {
  const char* name;
  bool blocked;
  Hand hand;
  std::pair<int, int> selected;
  int score;
  friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

class DestroyDominoPickTest : public RoundEndOffersTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyDominoPickTest, ItShowsTheHandsScoreAndPicksTheDominoWorthSmashing) {
  const auto& c = GetParam();
  destroyDomino.SetValue(Destroy());
  if (c.blocked) {
    LoseBlocked(c.hand);
  } else {
    LoseByDomino(c.hand);
  }
  ASSERT_TRUE(RunUntilShown(*destroy));
  EXPECT_EQ(Bot().RoundPoints(), c.score) << "what the panel shows is what the bot was given";
  const int rank = c.selected.first + c.selected.second;
  EXPECT_EQ(destroyLayout->panel.opponentCurrentScore.VisibleText(), "+" + std::to_string(c.score));
  EXPECT_EQ(destroyLayout->panel.opponentNewScore.VisibleText(), "+" + std::to_string(c.score - rank));
  ASSERT_NE(destroy->SelectedTile(), nullptr);
  EXPECT_EQ(Ends({destroy->SelectedTile()}), Hand{c.selected});
}

INSTANTIATE_TEST_SUITE_P(Hands, DestroyDominoPickTest,
                         ::testing::Values(
                             // The bot went out: the pips and ten more.
                             DestroyCase{"a_double_before_a_heavier_domino", false, {{2, 2}, {5, 6}}, {2, 2}, 25},
                             DestroyCase{"the_highest_of_several_doubles", false, {{1, 1}, {3, 3}, {4, 5}}, {3, 3}, 27},
                             DestroyCase{
                                 "the_blank_double_is_passed_over", false, {{0, 0}, {1, 3}, {5, 6}}, {5, 6}, 25},
                             DestroyCase{"no_double_takes_the_heaviest", false, {{1, 2}, {3, 4}}, {3, 4}, 20},
                             // Nobody went out: the pips alone, though the bonus is on.
                             DestroyCase{"a_blocked_round", true, {{4, 5}, {1, 2}}, {4, 5}, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundEndOffersTest, ASmashedDominoTakesItsPipsFromTheBotAndTheRoundIsDecidedAgain) {
  destroyDomino.SetValue(Destroy());
  LoseBlocked({{4, 5}, {1, 2}});
  ASSERT_TRUE(RunUntilShown(*destroy));
  Press(*destroyButton);
  WatchAd();
  RunFor(0.7);
  Press(*destroyButton);
  EXPECT_EQ(presenter.shown.size(), 1u) << "one strike per showing";
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Bot().Points(), 12 - 9);
  EXPECT_EQ(Bot().RoundPoints(), 3);
  EXPECT_FALSE(summary.shown.back().won) << "the human scored nothing this round";
  EXPECT_EQ(events.Count("powerup_used"), 1);
  EXPECT_EQ(events.Count("resource_source"), 1);
}

// The limit counts showings over the whole match, paid or not; a new round does not reset it.
TEST_F(RoundEndOffersTest, DestroyDominoComesAtMostRoundLimitTimesAMatch) {
  destroyDomino.SetValue(Destroy(1));
  LoseByDomino(kTenPips);
  ASSERT_TRUE(RunUntilShown(*destroy));
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(gameplay->CurrentGameplaySettings().DestroyDominoUsed, 1);
  gameplay->OnNewRoundEvent();
  ASSERT_TRUE(RunUntil<match::RoundEndState>(1200));
  EXPECT_FALSE(RunUntilShown(*destroy, 1200));
  EXPECT_EQ(gameplay->CurrentGameplaySettings().DestroyDominoUsed, 1);
}

TEST_F(RoundEndOffersTest, ALimitOfZeroKeepsDestroyDominoAway) {
  destroyDomino.SetValue(Destroy(0));
  LoseByDomino(kTenPips);
  EXPECT_FALSE(RunUntilShown(*destroy));
}

// Steal points, when it is on, takes the place of destroy domino.
TEST_F(RoundEndOffersTest, DestroyDominoComesOnlyWhileStealPointsIsOff) {
  stealPoints.SetValue(Steal(5));
  destroyDomino.SetValue(Destroy());
  LoseByDomino(kTenPips);
  EXPECT_TRUE(RunUntilShown(*steal));
  EXPECT_FALSE(destroy->Shown());
  EXPECT_EQ(gameplay->CurrentGameplaySettings().DestroyDominoUsed, 0);
}

// A bot that reaches the All Fives target on the table wins the match there: the hands are not
// scored, so there is nothing for a smashed domino to take back and the match stays lost.
TEST_F(RoundEndOffersTest, DestroyDominoStaysAwayWhenTheBotWinsAllFivesOnTheTable) {
  destroyDomino.SetValue(Destroy());
  allFivesTargets.SetValue({10});
  SeedDeal({{6, 6}, {4, 5}}, {{5, 5}, {0, 1}}, false);
  StartMatch(match::EMode::AllFives);
  ASSERT_TRUE(RunUntil<match::RoundEndState>(600));
  EXPECT_FALSE(RunUntilShown(*destroy, 1200));
  ASSERT_TRUE(RunUntilSummary(2400));
  EXPECT_FALSE(summary.shown.back().won);
  EXPECT_EQ(summary.shown.back().type, ESummary::MatchEnd);
  EXPECT_EQ(Bot().Points(), 10);
  EXPECT_EQ(gameplay->CurrentGameplaySettings().DestroyDominoUsed, 0);
}

}  // namespace
}  // namespace hud
