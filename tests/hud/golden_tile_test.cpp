/*
 * Checks when the golden tile is offered to the human, how it is paid for and what becomes of it
 * when it is not played. The fixture puts the offer and its rewarded button into a real match: the
 * turn hook calls CheckState or Disable, and a tap on the tile reaches the button. A test that
 * relies on the hook sets the remote config and the owned units before Start, because the offer is
 * decided in the turn's first frames. Arrive then brings the tile to its place, and the held
 * presenter lets the test choose how an ad ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/tile.hpp"
#include "hud/offer_match_fixture.hpp"
#include "hud/offers/golden_tile.hpp"
#include "hud/offers/offer_panels.hpp"
#include "match/states/boneyard_state.hpp"
#include "match/states/player_turn_state.hpp"
#include "match/states/tile_added_state.hpp"
#include "rules/deck.hpp"

namespace hud {
namespace {

using foundation::GoldenTileConfig;

// The offer on a real match with the placeholder ads. The HUD's part is played by hooks: a turn's
// start asks the offer, its end withdraws it.
class GoldenTileTest : public testing::OfferMatchTest {
 protected:
  GoldenTileTest() {
    auto layout = BuildGoldenTilePanel(world.kit, *world.canvas, *world.canvas);
    offer = &layout.panel.featureRoot.Add<UI_GoldenTile>(layout.panel, goldenTile, rewarded, units,
                                                         match::TutorialStep{}, nullptr);
    button = &layout.button.Add<UI_GoldenTileRewardedButton>(rewarded, *offer, units);
    adIcon = &layout.panel.adIcon;
    offer->SetGameplay(*gameplay);
    // With checks off even a turn's start withdraws the offer, so a test can arrange the match
    // first and call CheckState itself.
    ui.onPlayerTurnStart = [this](bool start) {
      if (start && checks) {
        offer->CheckState();
      } else {
        offer->Disable();
      }
    };
    ui.onGoldenTileClicked = [this] { button->GoldenTileClicked(); };
    RunFor(1.1);  // the rewarded ad loads
  }
  ~GoldenTileTest() override { EndController(); }

  // Always on, from the first turn, unless a test says otherwise.
  static GoldenTileConfig Config() {
    return {.active = true, .timer_active_seconds = 5, .limit_per_round = 1, .points_gained = 10};
  }
  // A Draw match that the human starts with a hand of these tiles; the bot holds doubles.
  void Start(std::vector<std::pair<int, int>> hand, bool offered = true) {
    checks = offered;
    SeedDeal(std::move(hand), {{6, 6}, {5, 5}, {4, 4}, {3, 3}}, true);
    StartMatch(match::EMode::Draw);
    ASSERT_TRUE(gameplay->Is<match::PlayerTurnState>());
    Frames(2);  // the turn's start
  }
  // A tap on a tile of the hand, as the board passes it on; the turn hears it a frame later.
  void TapTile(const rules::TileRef& tile) {
    world.tiles->OnTileClicked(tile, false);
    Frames(2);
  }
  rules::TileRef Golden() const {
    const auto& hand = Human().Tiles();
    auto it = std::ranges::find_if(hand, [](const rules::TileRef& tile) { return tile->IsGolden(); });
    return it == hand.end() ? nullptr : *it;
  }
  board::Tile* GoldenView() const { return Golden() ? world.tiles->TileOf(*Golden()) : nullptr; }
  bool GoldenOnTable() const {
    return std::ranges::any_of(world.tiles->Table().TilesOnTable(),
                               [](const rules::TileRef& tile) { return tile->IsGolden(); });
  }
  engine::Node& AdIcon() const { return *adIcon; }
  // The flight into the hand, the settling and the first frame of the countdown.
  void Arrive() { RunFor(1.3); }

  // The golden tiles the player owns. At 0 a tap has to be paid by an ad; above 0 the tap spends
  // one of them instead.
  foundation::Resource units{registry, Key("golden_tile"), {.key = "golden_tile"}, nullptr};
  UI_GoldenTile* offer = nullptr;
  UI_GoldenTileRewardedButton* button = nullptr;
  engine::Node* adIcon = nullptr;
  bool checks = true;
};

// Whether the offer comes at a turn's start, by its remote record and the state of the match.
struct CheckCase {
  const char* name;
  GoldenTileConfig config;
  int opponentLead = 0;
  int movesCounter = 0;
  int roundsLostInRow = 0;
  int usedThisRound = 0;
  bool offered;
  // GoogleTest finds this through the argument's type, so a failure prints the case's name instead
  // of its raw bytes.
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class GoldenTileCheckTest : public GoldenTileTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GoldenTileCheckTest, TheOfferComesOnlyWhenEveryThresholdIsMet) {
  const auto& c = GetParam();
  Start({{1, 2}, {2, 3}, {0, 4}}, false);
  // Set after Start, which ran with the hook's check off, so the single CheckState call below
  // decides with all the counters in place.
  goldenTile.SetValue(c.config);
  Bot().AddPoints(c.opponentLead);
  gameplay->CurrentGameplaySettings().MovesCounter = c.movesCounter;
  gameplay->CurrentGameplaySettings().GoldenTileUsed = c.usedThisRound;
  difficultyCounters.roundsLostInRow.SetValue(c.roundsLostInRow);
  offer->CheckState();
  EXPECT_EQ(offer->Shown(), c.offered);
  EXPECT_EQ(Golden() != nullptr, c.offered);
}

// Starts from a config that would be offered and lets a case change one field, so a refusal points
// to that field or to its counter.
GoldenTileConfig With(std::function<void(GoldenTileConfig&)> change) {
  GoldenTileConfig config{.active = true, .timer_active_seconds = 5, .limit_per_round = 1, .points_gained = 10};
  change(config);
  return config;
}

// The four numbers are the bot's lead, the moves made, the rounds lost in a row and the uses this
// round. The lead must exceed its threshold: with 10 set, 10 is refused and 11 offered. Moves and
// lost rounds need only reach theirs: 3 moves pass a threshold of 3 and 2 do not. One use already
// fills the limit of 1.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, GoldenTileCheckTest,
    ::testing::Values(
        CheckCase{"zero_thresholds_offer_at_the_first_turn", With([](auto&) {}), 0, 0, 0, 0, true},
        CheckCase{"switched_off", With([](auto& c) { c.active = false; }), 0, 0, 0, 0, false},
        CheckCase{"not_unlocked", With([](auto& c) { c.unlock_round = 3; }), 0, 0, 0, 0, false},
        CheckCase{"used_up_this_round", With([](auto&) {}), 0, 0, 0, 1, false},
        CheckCase{"a_lead_of_exactly_the_difference", With([](auto& c) { c.score_difference = 10; }), 10, 0, 0, 0,
                  false},
        CheckCase{"a_lead_of_one_more", With([](auto& c) { c.score_difference = 10; }), 11, 0, 0, 0, true},
        CheckCase{"too_early_in_the_round", With([](auto& c) { c.round_turn = 3; }), 0, 2, 0, 0, false},
        CheckCase{"late_enough_in_the_round", With([](auto& c) { c.round_turn = 3; }), 0, 3, 0, 0, true},
        CheckCase{"not_enough_rounds_lost", With([](auto& c) { c.previous_round_lost = 2; }), 0, 0, 1, 0, false},
        CheckCase{"enough_rounds_lost", With([](auto& c) { c.previous_round_lost = 2; }), 0, 0, 2, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoldenTileTest, WithoutAReadyAdTheOfferStaysAway) {
  goldenTile.SetValue(Config());
  ads.SetFill(false);
  RunFor(2);
  Start({{1, 2}, {2, 3}});
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(Golden(), nullptr);
}

TEST_F(GoldenTileTest, TheTileFliesIntoTheHandWhereItIsCountedAndBadgedUntilPaidByAnAd) {
  goldenTile.SetValue(Config());
  Start({{1, 2}, {2, 3}});
  ASSERT_TRUE(offer->Shown());
  ASSERT_NE(Golden(), nullptr);
  EXPECT_EQ(gameplay->CurrentGameplaySettings().GoldenTileUsed, 0) << "counted once it has arrived";
  Arrive();
  EXPECT_EQ(gameplay->CurrentGameplaySettings().GoldenTileUsed, 1);
  EXPECT_FALSE(GoldenView()->Draggable());
  EXPECT_TRUE(AdIcon().ActiveSelf());
  // A double-six set has 28 tiles; 2 went to the human and 4 to the bot, which leaves 22.
  EXPECT_EQ(gameplay->Deck().TilesInDeckCount(), 28 - 2 - 4) << "the golden tile is no tile of the set";
}

TEST_F(GoldenTileTest, AnOwnedGoldenTileIsSpentAndPlayedWithoutAnAd) {
  units.SetValue(2);
  goldenTile.SetValue(Config());
  Start({{1, 2}, {2, 3}});
  Arrive();
  EXPECT_FALSE(AdIcon().ActiveSelf());
  TapTile(Golden());
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_EQ(units.Value(), 1);
  EXPECT_TRUE(GoldenOnTable());
  EXPECT_FALSE(offer->Shown()) << "the turn that brought it is over";
  ASSERT_TRUE(RunUntil<match::PlayerTurnState>());
  EXPECT_EQ(Human().Points(), 10);
  EXPECT_EQ(gameplay->CurrentPlayerId(), Human().Id()) << "the player moves again";
  EXPECT_EQ(Human().Tiles().size(), 2u);
}

TEST_F(GoldenTileTest, APaidAdPlaysTheTileAndAnAdClosedEarlyLeavesItWaitingUncharged) {
  goldenTile.SetValue(Config());
  Start({{1, 2}, {2, 3}});
  Arrive();
  TapTile(Golden());
  ASSERT_TRUE(presenter.Up());
  // False ends the ad without its reward, so the tile must stay in the hand and no unit may
  // appear.
  presenter.End(false);
  RunFor(0.5);
  EXPECT_NE(Golden(), nullptr);
  EXPECT_FALSE(GoldenOnTable());
  EXPECT_EQ(units.Value(), 0);

  // With the half second above this takes about 1.6 s of the 5 s countdown, so the tile is still
  // there for the second tap.
  RunFor(1.1);  // the next ad loads
  TapTile(Golden());
  ASSERT_TRUE(presenter.Up());
  presenter.End(true);
  RunFor(0.5);
  EXPECT_TRUE(GoldenOnTable());
  EXPECT_EQ(units.Value(), 0) << "the ad's unit is awarded and spent again";
  ASSERT_TRUE(RunUntil<match::PlayerTurnState>());
  EXPECT_EQ(Human().Points(), 10);
}

TEST_F(GoldenTileTest, EndingTheTurnSendsTheUnplayedTileBackAndItIsGone) {
  goldenTile.SetValue(Config());
  Start({{1, 2}, {2, 3}});
  Arrive();
  // Taken before the move, because GoldenView looks the tile up in the hand and returns null once
  // it has left. The handle turns false when the view is destroyed.
  engine::Handle<board::Tile> view(GoldenView());
  // The table is still empty, so this ordinary tile can be played and ends the turn.
  TapTile(InHand(Human(), 1, 2));
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(Golden(), nullptr);
  RunFor(1);
  EXPECT_FALSE(view) << "destroyed after its flight back";
  EXPECT_EQ(gameplay->Deck().TilesInDeckCount(), 28 - 2 - 4) << "it never joins the boneyard";
  EXPECT_FALSE(GoldenOnTable());
}

TEST_F(GoldenTileTest, ALateRewardAfterTheTileHasGoneIsNeitherCreditedNorPlayed) {
  goldenTile.SetValue(Config());
  Start({{1, 2}, {2, 3}});
  Arrive();
  TapTile(Golden());
  ASSERT_TRUE(presenter.Up());
  RunFor(6);  // the countdown does not wait for the ad
  EXPECT_EQ(Golden(), nullptr);
  // The reward comes about 6 s into a 5 s offer. Crediting it would leave units at 1 for a tile
  // that is no longer in the hand.
  presenter.End(true);
  RunFor(0.5);
  EXPECT_FALSE(GoldenOnTable());
  EXPECT_EQ(units.Value(), 0);
}

// A hand that fits nothing but the golden tile is blocked once the countdown takes the tile away.
TEST_F(GoldenTileTest, TheCountdownTakesTheTileAwayAndAHandWithNothingElseToPlayIsBlocked) {
  goldenTile.SetValue(Config());
  // Here the bot opens, and it holds doubles of 6, 5, 4 and 3. Whichever it plays, the 1-2 matches
  // neither end, so the golden tile is the human's sole move.
  SeedDeal({{1, 2}}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}, false);
  checks = true;
  StartMatch(match::EMode::Draw);
  ASSERT_TRUE(RunUntil<match::PlayerTurnState>(1200));
  Frames(2);
  ASSERT_TRUE(offer->Shown());
  // The arrival takes 1.3 s, and 5.2 s more outlast the 5 s countdown.
  RunFor(1.3 + 5.2);
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(Golden(), nullptr);
  EXPECT_TRUE(RunUntil<match::BoneyardState>(120)) << "the player draws";
}

}  // namespace
}  // namespace hud
