#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "hud/offer_match_fixture.hpp"
#include "hud/offers/bonus_score.hpp"
#include "hud/offers/offer_frame.hpp"
#include "hud/offers/offer_panels.hpp"
#include "widgets/type.hpp"

namespace hud {
namespace {

using foundation::BonusScoreConfig;
using ESummary = match::SummaryData::ESummary;

// The bonus score on the summary of a round the human won on a real match: the human goes out at
// once with the 6-6 and scores the bot's 1-2 and 10 for going out, 13 points. The summary's part is
// played by the test, which hands the offer the round's record as the summary would.
class BonusScoreTest : public testing::OfferMatchTest {
 protected:
  BonusScoreTest() {
    layout.emplace(BuildBonusScorePanel(world.kit, *world.canvas));
    auto counter = [this](std::string name) -> widgets::UI_AnimatedCounter& {
      auto& label =
          widgets::Literal(world.kit, *world.canvas, std::move(name), "0", widgets::Place::Centre({0, 0}, {200, 80}));
      return label.GetNode().Add<widgets::UI_AnimatedCounter>(&label);
    };
    auto& roundPoints = counter("round_points");
    auto& totalPoints = counter("total_points");
    offer = &layout->panel.featureRoot.Add<UI_BonusScore>(layout->panel, BonusScoreSummary{roundPoints, totalPoints},
                                                          bonusScore, rewarded, *hud);
    reward.emplace(
        units, "bonus_score_rewarded_ad", [this] { return offer->CanAddScore(); }, [this] { offer->AddScore(); });
    button = &layout->button.Add<UI_BonusScoreRewardedButton>(rewarded, *offer, [this] { GrantOfferReward(*reward); });
    offer->SetGameplay(*gameplay);
    RunFor(1.1);  // both rewarded ads load
  }
  ~BonusScoreTest() override { EndController(); }

  static BonusScoreConfig Config() {
    return {.active = true,
            .timer_active_seconds = 5,
            .round_limit = 1,
            .score_max_threshold = 14,
            .step_1_score = 10,
            .step_2_score = 5,
            .step_3_score = 2};
  }
  // Plays the round to its summary and returns the record the summary was given.
  match::SummaryData WinRound() {
    SeedDeal({{6, 6}}, {{1, 2}}, true);
    StartMatch(match::EMode::Draw);
    gameplay->OnTileClicked(InHand(Human(), 6, 6), false);
    EXPECT_TRUE(RunUntilSummary());
    EXPECT_EQ(summary.shown.back().data.PlayerData.RoundPoints, 13);
    return summary.shown.back().data;
  }
  void Check(match::SummaryData data, bool roundWon = true) {
    offer->CheckState(data, roundWon, [this] { ++targetsReached; });
  }
  // Stops the arrow at this angle from upright, as the press finds it.
  void PressAt(float degrees) {
    layout->panel.scoreArrow.GetNode().SetLocalEuler({0, 0, degrees});
    button->GetButton()->clicked.Invoke();
    Frames(2);
  }
  // What the stopped arrow reads at this angle: the sine of half the turn.
  float Reading(float degrees) {
    layout->panel.scoreArrow.GetNode().SetLocalEuler({0, 0, degrees});
    return std::abs(layout->panel.scoreArrow.GetNode().WorldRotation().z);
  }
  bool RunUntilPaid(int limit = 600) {
    for (int i = 0; i < limit && offer->PayingOut(); ++i) Frames(1);
    return !offer->PayingOut();
  }

  foundation::BonusScoreVariable_Configurable bonusScore{registry, remote, Key("bonus_score")};
  foundation::Resource units{registry, Key("bonus_score_units"), {.key = "bonus_score"}, &reporting};
  std::optional<BonusScoreLayout> layout;
  std::optional<OfferReward> reward;
  UI_BonusScore* offer = nullptr;
  UI_BonusScoreRewardedButton* button = nullptr;
  int targetsReached = 0;
};

// Whether the offer comes on a summary, by the record, the round and the ad.
struct GateCase {
  const char* name;
  std::function<void(BonusScoreConfig&)> config;
  bool roundWon = true;
  ESummary type = ESummary::RoundEnd;
  int usedThisMatch = 0;
  bool adReady = true;
  bool offered = false;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class BonusScoreGateTest : public BonusScoreTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BonusScoreGateTest, TheOfferComesOnlyOnASmallWinWithAnAdReady) {
  const auto& c = GetParam();
  auto config = Config();
  c.config(config);
  bonusScore.SetValue(config);
  auto data = WinRound();
  data.SummaryType = c.type;
  gameplay->CurrentGameplaySettings().BonusScoreUsed = c.usedThisMatch;
  if (!c.adReady) {
    ads.SetFill(false);
    RunFor(2);
  }
  Check(data, c.roundWon);
  EXPECT_EQ(offer->Shown(), c.offered);
  EXPECT_EQ(gameplay->CurrentGameplaySettings().BonusScoreUsed, c.usedThisMatch + (c.offered ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, BonusScoreGateTest,
    ::testing::Values(GateCase{.name = "a_round_won_below_the_threshold", .config = [](auto&) {}, .offered = true},
                      GateCase{.name = "a_round_won_with_exactly_the_threshold",
                               .config = [](auto& c) { c.score_max_threshold = 13; }},
                      GateCase{.name = "a_round_lost", .config = [](auto&) {}, .roundWon = false},
                      GateCase{.name = "a_match_summary", .config = [](auto&) {}, .type = ESummary::MatchEnd},
                      GateCase{.name = "used_up_this_match", .config = [](auto&) {}, .usedThisMatch = 1},
                      GateCase{.name = "a_limit_of_zero", .config = [](auto& c) { c.round_limit = 0; }},
                      GateCase{.name = "not_yet_unlocked", .config = [](auto& c) { c.unlock_round = 3; }},
                      GateCase{.name = "switched_off", .config = [](auto& c) { c.active = false; }},
                      GateCase{.name = "no_ad_to_show", .config = [](auto&) {}, .adReady = false}),
    [](const auto& info) { return std::string(info.param.name); });

// The stop's reading against the zone bounds, innermost first: a reading exactly on a bound belongs
// to the zone inside it, and one past every bound pays nothing.
struct ZoneCase {
  const char* name;
  float degrees;
  // Each bound as the reading plus this offset.
  std::vector<float> offsets;
  int prize;
  friend void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }
};

class BonusScoreZoneTest : public BonusScoreTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(BonusScoreZoneTest, TheStopPicksTheZoneUnderTheArrow) {
  const auto& c = GetParam();
  bonusScore.SetValue(Config());
  Check(WinRound());
  ASSERT_TRUE(offer->Shown());
  const float reading = Reading(c.degrees);
  offer->angleToScore.clear();
  for (float offset : c.offsets) offer->angleToScore.push_back(reading + offset);
  PressAt(c.degrees);
  EXPECT_EQ(offer->PointsToWin(), c.prize);
  EXPECT_EQ(presenter.shown.size(), 1u) << "the press asks for the ad";
}

INSTANTIATE_TEST_SUITE_P(Zones, BonusScoreZoneTest,
                         ::testing::Values(ZoneCase{"on_the_inner_bound", -20, {0, 0.1f, 0.2f}, 10},
                                           ZoneCase{"on_the_inner_bound_the_other_side", 20, {0, 0.1f, 0.2f}, 10},
                                           ZoneCase{"just_past_the_inner_bound", -20, {-0.001f, 0, 0.1f}, 5},
                                           ZoneCase{"on_the_outer_bound", 40, {-0.02f, -0.01f, 0}, 2},
                                           ZoneCase{"past_every_bound", 40, {-0.03f, -0.02f, -0.01f}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dial's own zones: the middle one to 12 degrees either side, the next pair to 36 and the outer
// pair to just past the swing's 60, so that every stop of the swing pays.
TEST_F(BonusScoreTest, TheDefaultDialPaysByTheZonesItDraws) {
  bonusScore.SetValue(Config());
  Check(WinRound());
  const std::pair<float, int> stops[] = {{0, 10}, {-11, 10}, {13, 5}, {-35, 5}, {37, 2}, {60, 2}, {-60, 2}};
  for (auto [degrees, prize] : stops) {
    layout->panel.scoreArrow.GetNode().SetLocalEuler({0, 0, degrees});
    offer->OnButtonAction();
    EXPECT_EQ(offer->PointsToWin(), prize) << degrees << " degrees";
  }
}

// A high-value ad for the placement doubles every prize, on the dial and in the payout.
TEST_F(BonusScoreTest, AHighCpmAdDoublesThePrizes) {
  highCPM.SetValue({.placements = {{.placement = "bonus_score", .enabled = true, .force_if_high_CPM = true}}});
  bonusScore.SetValue(Config());
  Check(WinRound());
  ASSERT_TRUE(offer->Shown());
  EXPECT_TRUE(layout->panel.highCPMRoot.ActiveSelf());
  EXPECT_EQ(layout->panel.stage1Text.VisibleText(), "+20");
  EXPECT_EQ(layout->panel.stage2BText.VisibleText(), "+10");
  EXPECT_EQ(layout->panel.stage3AText.VisibleText(), "+4");
  offer->angleToScore = {1, 1, 1};
  PressAt(0);
  EXPECT_EQ(offer->PointsToWin(), 20);
  WatchAd();
  EXPECT_EQ(Human().Points(), 13 + 20);
}

TEST_F(BonusScoreTest, WithoutAHighCpmAdThePrizesAreTheRecordsOwn) {
  bonusScore.SetValue(Config());
  Check(WinRound());
  EXPECT_FALSE(layout->panel.highCPMRoot.ActiveSelf());
  EXPECT_EQ(layout->panel.stage1Text.VisibleText(), "+10");
  EXPECT_EQ(layout->panel.stage2AText.VisibleText(), "+5");
  EXPECT_EQ(layout->panel.stage3BText.VisibleText(), "+2");
}

// A payout that leaves the total short of the target folds the panel away once it is counted in;
// the next round waits while it is under way. A second payout of the same showing does nothing.
TEST_F(BonusScoreTest, APayoutShortOfTheTargetIsCountedInAndThePanelFolds) {
  modeTargets.SetValue({20});
  auto config = Config();
  config.step_1_score = 6;
  bonusScore.SetValue(config);
  Check(WinRound());
  offer->angleToScore = {1, 1, 1};
  PressAt(0);
  EXPECT_FALSE(offer->PayingOut()) << "nothing is paid before the ad";
  WatchAd();
  EXPECT_TRUE(offer->PayingOut());
  EXPECT_EQ(Human().Points(), 19);
  RunFor(2.5);
  EXPECT_TRUE(offer->PayingOut()) << "the points are still on their way";
  ASSERT_TRUE(RunUntilPaid());
  RunFor(0.5);
  EXPECT_FALSE(offer->Shown());
  button->OnRewarded();
  RunFor(4);
  EXPECT_EQ(Human().Points(), 19);
  EXPECT_EQ(summary.shown.size(), 1u);
  EXPECT_EQ(targetsReached, 0);
  EXPECT_TRUE(profile.matchEnds.empty());
  EXPECT_EQ(events.Count("powerup_used"), 1);
  EXPECT_EQ(events.Count("resource_source"), 1);
}

// Reaching the target exactly wins the match: counted once as played and won, with its match-end
// events, and a summary that says its round was reported already.
TEST_F(BonusScoreTest, APayoutThatReachesTheTargetWinsTheMatchOnce) {
  modeTargets.SetValue({20});
  auto config = Config();
  config.step_1_score = 7;
  bonusScore.SetValue(config);
  Check(WinRound());
  const int roundEnds = events.Count("round_end");
  offer->angleToScore = {1, 1, 1};
  PressAt(0);
  WatchAd();
  ASSERT_TRUE(RunUntilPaid());
  EXPECT_EQ(Human().Points(), 20);
  ASSERT_EQ(summary.shown.size(), 2u);
  EXPECT_TRUE(summary.shown.back().won);
  EXPECT_EQ(summary.shown.back().type, ESummary::MatchEnd);
  EXPECT_TRUE(summary.shown.back().data.RoundReported);
  EXPECT_EQ(targetsReached, 1);
  EXPECT_EQ(profile.matchEnds, std::vector<bool>{true});
  EXPECT_EQ(events.Count("game_end"), 1);
  EXPECT_EQ(events.Count("round_end"), roundEnds) << "the round was reported on its own summary";
  button->OnRewarded();
  RunFor(4);
  EXPECT_EQ(Human().Points(), 20);
  EXPECT_EQ(summary.shown.size(), 2u);
  EXPECT_EQ(profile.matchEnds.size(), 1u);
}

// The ad closed early pays nothing; the stopped panel stays, inert, until the next summary.
TEST_F(BonusScoreTest, AnAdClosedEarlyLeavesTheStoppedPanelUnpaid) {
  bonusScore.SetValue(Config());
  Check(WinRound());
  PressAt(0);
  ASSERT_TRUE(presenter.Up());
  presenter.End(false);
  RunFor(7);
  EXPECT_TRUE(offer->Shown()) << "the countdown ended at the press";
  EXPECT_FALSE(offer->PayingOut());
  EXPECT_EQ(Human().Points(), 13);
  EXPECT_EQ(events.Count("powerup_used"), 0);
}

TEST_F(BonusScoreTest, TheCountdownFoldsAnUnpressedPanelAndTheUseStillCounts) {
  bonusScore.SetValue(Config());
  Check(WinRound());
  RunFor(5.5);
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(gameplay->CurrentGameplaySettings().BonusScoreUsed, 1);
  EXPECT_TRUE(presenter.shown.empty());
}

}  // namespace
}  // namespace hud
