/*
 * Checks the analytics handler by what it sends: each event's name, its parameters with their
 * order and kinds, and the extra messages that follow it. A recorder on the bus takes the place of
 * the receiving services and turns each message into text. The fixture supplies fixed totals,
 * match values, currencies and a clock that the tests move by hand. A test calls one Send method
 * and compares the recorded text, which works because the handler reads its sources when it sends
 * and not when it is built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/dispatcher.hpp"
#include "services/analytics_parts.hpp"

namespace services {
namespace {

// Hears analytics, attribution and milestones in the order they are sent, as "analytics:NAME",
// "attribution:NAME" and "milestone:NAME", and keeps the parameters of the last event that had some.
class Recorder : public foundation::Subsystem {
 public:
  std::string ToString() const override { return "recorder"; }
  void AddSupportedCommandGroups() override {
    // ExecuteCommand tells these three groups apart. A group added here without a prefix there
    // would be recorded as a milestone.
    commands = {&foundation::CustomAnalyticsCommands::group, &foundation::AttributionCommands::group,
                &foundation::ZentroveCommands::group};
  }
  std::any ExecuteCommand(const foundation::Command& command, const std::any& parameters) override {
    // Groups are compared by address, so this relies on each being one shared object.
    const std::string prefix = &command.Group() == &foundation::CustomAnalyticsCommands::group ? "analytics:"
                               : &command.Group() == &foundation::AttributionCommands::group   ? "attribution:"
                                                                                               : "milestone:";
    // A message that carries just a name is recorded but leaves the last parameters alone. An
    // event can therefore be followed by such messages and its parameters can still be checked.
    if (const auto* name = std::any_cast<std::string>(&parameters)) sent.push_back(prefix + *name);
    if (const auto* event = std::any_cast<foundation::EventWithParameters>(&parameters)) {
      sent.push_back(prefix + event->first);
      Keep(event->second);
    }
    return {};
  }
  void Keep(const std::vector<foundation::Parameter>& parameters) {
    std::vector<std::string> shown;
    // Texts in quotes, numbers bare: the kind is part of what is checked.
    for (const auto& p : parameters) {
      // std::get throws if the stored value is not of the declared kind, so a wrong type label
      // fails the test too. Numbers are expected as 64-bit integers.
      shown.push_back(p.parameterType == foundation::ParameterType::String
                          ? p.parameterName + "='" + std::get<std::string>(p.parameterValue) + "'"
                          : p.parameterName + "=" + std::to_string(std::get<int64_t>(p.parameterValue)));
    }
    // Replaces the earlier list, so only the newest event with parameters can be examined.
    lastParameters = std::move(shown);
  }
  std::vector<std::string> sent;
  std::vector<std::string> lastParameters;
};

// The numbers all differ, so a parameter filled from the wrong total shows up in the comparison.
// The three that are fields can be changed by a test to hit or miss a listed value.
class FixedTotals : public PlayerTotals {
 public:
  int GamesPlayed() const override { return gamesPlayed; }
  int GamesWon() const override { return 4; }
  int RoundsWon() const override { return 11; }
  int RoundsStarted() const override { return 20; }
  int GlobalRoundsPlayed() const override { return globalRoundsPlayed; }
  int Level() const override { return level; }
  int gamesPlayed = 7;
  int globalRoundsPlayed = 19;
  int level = 3;
};

class FixedMatch : public MatchAnalyticsValues {
 public:
  MatchValues AnalyticsValues() const override { return values; }
  // Handed out as a copy on each request, so a change made here is seen by the next event.
  MatchValues values;
};

class AnalyticsHandlerTest : public ::testing::Test {
 protected:
  // Runs after all members are built, the handler included, so the values set here reach the
  // events only because they are read late.
  AnalyticsHandlerTest() {
    bus.AddSystem(recorder);
    parts.coins.SetValue(500);
    // The values 1 to 6 are all different, so two powerups that were swapped in an event would be
    // noticed.
    parts.redraw.SetValue(1);
    parts.remove.SetValue(2);
    parts.show.SetValue(3);
    parts.change.SetValue(4);
    parts.hints.SetValue(5);
    parts.luckyDraw.SetValue(6);
    parts.language.SetValue(foundation::Language::Spanish);
    parts.room = {2, 0};
    // Start times are set relative to the fixture's clock, so the round has lasted exactly 125
    // seconds and the match 3600 until a test advances it.
    const double now = parts.clock.Now();
    match.values = {.seed = "1-1",
                    .round = 2,
                    .mode = rules::EMode::AllFives,
                    .winningScore = 150,
                    .aiLevel = 3,
                    .isOnline = true,
                    .playerBlocked = 1,
                    .opponentBlocked = 2,
                    .playerBoneyardDraws = 3,
                    .opponentBoneyardDraws = 4,
                    .isPlayerStartingRound = false,
                    .roundStart = now - 125,
                    .matchStart = now - 3600};
  }

  // Members are built in this order and destroyed in reverse. The registry needs the dispatcher,
  // the parts need the registry, and the handler comes last because it uses the bus, the extension
  // and the sources above it.
  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  testing::AnalyticsParts parts{registry};
  FixedTotals totals;
  FixedMatch match;
  foundation::Facade bus;
  Recorder recorder;
  ZentroveExtension zentrove{bus};
  AnalyticsHandler handler{bus, zentrove, parts.Sources(totals, match)};
};

// One row of the event table: the expected name, the call that sends it and the full parameter
// list. The call receives the handler as an argument, so the table is not tied to one fixture
// object.
struct EventCase {
  std::string event;
  std::function<void(AnalyticsHandler&)> send;
  std::vector<std::string> parameters;
};

// The scores of the round, 10 and 5, differ from the totals of 60 and 45. The events for both
// round and match expect 60 and 45, which proves that the totals are sent.
const RoundResult kResult{.playerScore = 10,
                          .opponentScore = 5,
                          .totalPlayerScore = 60,
                          .totalOpponentScore = 45,
                          .status = "win",
                          .playerBonesLeft = 0,
                          .opponentBonesLeft = 3};

const std::vector<EventCase>& EventCases() {
  // Built once, at the first call, and then shared. Parameters are compared as whole strings in
  // order, so a changed name, order or quote fails the test.
  static const std::vector<EventCase> cases{
      {"game_start",
       [](AnalyticsHandler& h) { h.SendGameStartEvent(); },
       {"total_games_finished=7", "total_games_won=4", "player_level=3", "mode='AllFives'", "winning_score=150",
        "coins_currency=500", "online_bot='True'", "room='2-01'", "game_lang='Spanish'"}},
      {"round_start",
       [](AnalyticsHandler& h) { h.SendStartRoundEvent(); },
       {"seed='1-1'", "round_number=2", "total_rounds_started=20", "total_rounds_won=11", "player_level=3",
        "mode='AllFives'", "winning_score=150", "theme_background='background_01'", "theme_tiles='domino_01'",
        "coins_currency=500", "ai_level=3", "online_bot='True'", "room='2-01'", "player_start='False'"}},
      {"round_end",
       [](AnalyticsHandler& h) { h.SendEndRoundEvent(kResult); },
       {"status='win'",
        "seed='1-1'",
        "round_number=2",
        "total_rounds_started=20",
        "total_rounds_won=11",
        "player_level=3",
        "mode='AllFives'",
        "winning_score=150",
        "coins_currency=500",
        "time=125",
        "redraw_dominoes=1",
        "remove_domino=2",
        "show_dominoes=3",
        "change_domino=4",
        "hints=5",
        "boneyard_lucky_draw=6",
        "player_score=60",
        "opponent_score=45",
        "player_bones_left=0",
        "opponent_bones_left=3",
        "blocked_amount_player=1",
        "blocked_amount_opponent=2",
        "boneyard_draws_player=3",
        "room='2-01'",
        "boneyard_draws_opponent=4"}},
      {"game_end",
       [](AnalyticsHandler& h) { h.SendEndMatchEvent(kResult); },
       {"status='win'",
        "total_games_finished=7",
        "total_games_won=4",
        "player_level=3",
        "mode='AllFives'",
        "winning_score=150",
        "coins_currency=500",
        "time=3600",
        "redraw_dominoes=1",
        "remove_domino=2",
        "show_dominoes=3",
        "change_domino=4",
        "hints=5",
        "boneyard_lucky_draw=6",
        "player_score=60",
        "opponent_score=45",
        "player_bones_left=0",
        "opponent_bones_left=3",
        "boneyard_draws_player=3",
        "boneyard_draws_opponent=4",
        "blocked_amount_player=1",
        "blocked_amount_opponent=2",
        "room='2-01'"}},
      {"powerup_used",
       [](AnalyticsHandler& h) { h.SendPowerupUsedEvent("LuckyDraw"); },
       {"powerup='LuckyDraw'", "powerup_nubmer=1", "seed='1-1'", "mode='AllFives'", "total_rounds_started=20",
        "total_rounds_won=11", "player_level=3", "ai_level=3", "room='2-01'", "coins_currency=500"}},
      {"level_up",
       [](AnalyticsHandler& h) { h.SendLevelUpEvent(); },
       {"total_games_finished=7", "total_games_won=4", "total_rounds_won=11", "player_level=3", "coins_currency=500",
        "redraw_dominoes=1", "remove_domino=2", "show_dominoes=3", "change_domino=4", "hints=5",
        "boneyard_lucky_draw=6"}},
      {"profile_name_changed",
       [](AnalyticsHandler& h) { h.SendProfileNameChangedEvent(); },
       {"total_games_finished=7", "total_rounds_started=20", "player_level=3"}},
      {"profile_pic_changed",
       [](AnalyticsHandler& h) { h.SendProfilePicChangedEvent("fail"); },
       {"total_games_finished=7", "total_rounds_won=11", "state='fail'"}},
      {"profile_reset_statistics",
       [](AnalyticsHandler& h) { h.SendResetStatisticsEvent(); },
       {"player_level=3", "coins_currency=500", "redraw_dominoes=1", "remove_domino=2", "show_dominoes=3",
        "change_domino=4", "hints=5", "boneyard_lucky_draw=6"}},
      {"ftue_action", [](AnalyticsHandler& h) { h.SendFtueEvent("first_tile"); }, {"ftue_step='first_tile'"}},
  };
  return cases;
}

TEST_F(AnalyticsHandlerTest, EveryEventCarriesItsParametersInOrderWithTheirKinds) {
  for (const auto& c : EventCases()) {
    SCOPED_TRACE(c.event);
    // Cleared for each case so that the first entry belongs to this event and not to the one
    // before.
    recorder.sent.clear();
    c.send(handler);
    // Calling front on an empty vector is undefined, so the test has to stop here when nothing was
    // sent.
    ASSERT_FALSE(recorder.sent.empty());
    // Only the first message is checked, since some events send more after it, such as the
    // milestone for a powerup.
    EXPECT_EQ(recorder.sent.front(), "analytics:" + c.event);
    EXPECT_EQ(recorder.lastParameters, c.parameters);
  }
}

TEST_F(AnalyticsHandlerTest, TimesAreWholeSecondsSinceTheRoundAndTheMatchBegan) {
  parts.clock.Advance(0.9);
  handler.SendEndRoundEvent(kResult);
  EXPECT_EQ(recorder.lastParameters[9], "time=125");
  parts.clock.Advance(0.2);
  handler.SendEndMatchEvent(kResult);
  EXPECT_EQ(recorder.lastParameters[7], "time=3601");
}

// The final 1 is added as a character, not as a number: league 0 and room 2 give "0-21", and
// league 12 and room 3 give "12-31". An empty room counts as zero for both parts.
TEST(RoomTextTest, LeagueDashRoomThenOne) {
  EXPECT_EQ(RoomText({0, 2}), "0-21");
  EXPECT_EQ(RoomText({2, 0}), "2-01");
  EXPECT_EQ(RoomText({}), "0-01");
  EXPECT_EQ(RoomText({12, 3}), "12-31");
}

TEST_F(AnalyticsHandlerTest, AttributionEventsOnlyForListedValues) {
  // Lists: progression {1, 5}, levels {2, 5}.
  totals.gamesPlayed = 5;
  // All three sources are set to 5, which is on the list, so each call sends its event twice, to
  // attribution first and then to analytics.
  totals.globalRoundsPlayed = 5;
  parts.progression.SetValue(5);
  handler.SendGameCompleteUAEvent();
  handler.SendProgressionCompletedEvent();
  handler.SendProgressionEvent();
  EXPECT_EQ(recorder.sent, (std::vector<std::string>{"attribution:game_complete_5", "analytics:game_complete_5",
                                                     "attribution:RoundCompleted5", "analytics:RoundCompleted5",
                                                     "attribution:RoundStarted5", "analytics:RoundStarted5"}));

  // The values 4 and 6 lie on either side of the listed 5, so being close or having passed it is
  // not enough. 2 is listed for levels only, which shows that the two lists are kept apart.
  recorder.sent.clear();
  totals.gamesPlayed = 4;
  totals.globalRoundsPlayed = 6;
  parts.progression.SetValue(2);
  handler.SendGameCompleteUAEvent();
  handler.SendProgressionCompletedEvent();
  handler.SendProgressionEvent();
  EXPECT_TRUE(recorder.sent.empty());
}

// Level 3 is not on the list, so only the general event goes out. At level 5 the general event
// still comes first, followed by the level's own event for attribution and then for analytics.
TEST_F(AnalyticsHandlerTest, LevelUpSendsItsLevelEventOnlyForListedLevels) {
  handler.SendLevelUpEvent();
  EXPECT_EQ(recorder.sent, std::vector<std::string>{"analytics:level_up"});
  recorder.sent.clear();
  totals.level = 5;
  handler.SendLevelUpEvent();
  EXPECT_EQ(recorder.sent,
            (std::vector<std::string>{"analytics:level_up", "attribution:level_5", "analytics:level_5"}));
}

// The milestone has one fixed name whichever powerup was used, and it comes after the event.
TEST_F(AnalyticsHandlerTest, APowerupUseIsFollowedByOneMilestone) {
  handler.SendPowerupUsedEvent("StealPoints");
  EXPECT_EQ(recorder.sent, (std::vector<std::string>{"analytics:powerup_used", "milestone:use_powerup"}));
}

// Index 7 is the room in the list of the game start event. The parameter is still sent outside a
// league, with zeros in place of league and room.
TEST_F(AnalyticsHandlerTest, OutsideALeagueTheRoomIsZeroOne) {
  parts.room = {};
  handler.SendGameStartEvent();
  EXPECT_EQ(recorder.lastParameters[7], "room='0-01'");
}

}  // namespace
}  // namespace services
