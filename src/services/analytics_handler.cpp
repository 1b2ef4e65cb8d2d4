/*
 * Turns moments of play into analytics events. Each ordinary event lists its parameter names, and
 * a short-lived Builder looks them up in one shared table and reads the values from the match,
 * profile, stocks, themes and clock. Those values are read during the call, so a counter changed
 * afterwards is not in the event. Milestone events take a second path: a counter is compared with
 * a configured list, and only a listed number is sent, both to attribution over the bus and to
 * analytics.
 */
#include "services/analytics_handler.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <variant>

#include "platform/wall_clock.hpp"

namespace services {
namespace {

using Value = std::variant<std::string, int64_t>;

// Value holds only text or a whole number, so flags travel as text.
std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// Whole seconds from `start` to `now`, rounded down.
int64_t SecondsSince(double start, double now) { return static_cast<int64_t>(std::floor(now - start)); }

// Calling an empty std::function throws, so a source that was not set yields an empty string
// instead.
std::string Text(const std::function<std::string()>& read) { return read ? read() : std::string(); }

}  // namespace

// The 1 is a literal character after the room index, not an addition: league id 2 and room index 3
// give "2-31".
std::string RoomText(LeagueRoom room) { return fmt::format("{}-{}1", room.leagueId, room.roomIndex); }

// Builds one event's parameters by name, in the order asked, each read from its source as it is
// added. "time:round" and "time:match" are both sent as "time".
class AnalyticsHandler::Builder {
 public:
  // The match values are taken once, here, so all match parameters of one event come from the same
  // snapshot. The sources and the result are only referred to, so both must outlive the Builder;
  // the methods below use it as a temporary within one statement.
  Builder(const AnalyticsSources& sources, const RoundResult* result = nullptr)
      : sources_(sources), match_(sources.match.AnalyticsValues()), result_(result) {}

  // Names are neither sorted nor checked for repeats: a name given twice is added twice. An
  // unknown name throws, so the event being built is not sent at all.
  std::vector<foundation::Parameter> Build(std::initializer_list<std::string_view> names) const {
    std::vector<foundation::Parameter> parameters;
    parameters.reserve(names.size());
    for (auto name : names) parameters.push_back(Make(name));
    return parameters;
  }

 private:
  using Read = Value (*)(const Builder&);

  // The full name, suffix included, selects the reader, while only the part before the colon is
  // sent.
  foundation::Parameter Make(std::string_view name) const {
    // Built on the first call and then shared by every Builder. That works because the readers
    // capture nothing and receive the Builder as an argument, and the keys are views of string
    // literals, which live as long as the program.
    static const std::map<std::string_view, Read> kShared = SharedParameters();
    auto found = kShared.find(name);
    if (found == kShared.end()) throw std::logic_error(fmt::format("No analytics parameter {}", name));
    // For "time:round" the colon is at index 4, leaving "time". Without a colon, find returns npos
    // and substr keeps the whole name.
    std::string sent(name.substr(0, name.find(':')));
    // The lambda is generic so that text and numbers each reach Parameter with their own type.
    return std::visit([&](auto value) { return foundation::Parameter(sent, std::move(value)); }, found->second(*this));
  }

  static std::map<std::string_view, Read> SharedParameters();
  // Only events that pass a RoundResult may ask for the status, scores or bones left. For other
  // events the pointer is null, and this throws instead of reading through it.
  const RoundResult& Result() const {
    if (!result_) throw std::logic_error("A result parameter outside a round's or match's end");
    return *result_;
  }

  const AnalyticsSources& sources_;
  MatchValues match_;
  const RoundResult* result_;
};

// To add a parameter, add its name and reader here. The lambdas must stay without captures to
// convert to the Read function pointer, and each spells out Value as its return type to match it.
// A repeated key would be dropped silently, as the map keeps the first.
std::map<std::string_view, AnalyticsHandler::Builder::Read> AnalyticsHandler::Builder::SharedParameters() {
  using B = const Builder&;
  return {
      {"seed", [](B b) -> Value { return b.match_.seed; }},
      {"round_number", [](B b) -> Value { return b.match_.round; }},
      {"total_games_finished", [](B b) -> Value { return b.sources_.profile.GamesPlayed(); }},
      {"total_games_won", [](B b) -> Value { return b.sources_.profile.GamesWon(); }},
      {"total_rounds_won", [](B b) -> Value { return b.sources_.profile.RoundsWon(); }},
      {"total_rounds_started", [](B b) -> Value { return b.sources_.profile.RoundsStarted(); }},
      {"mode", [](B b) -> Value { return std::string(rules::Name(b.match_.mode)); }},
      {"winning_score", [](B b) -> Value { return b.match_.winningScore; }},
      {"player_level", [](B b) -> Value { return b.sources_.profile.Level(); }},
      {"ai_level", [](B b) -> Value { return b.match_.aiLevel; }},
      {"coins_currency", [](B b) -> Value { return b.sources_.stocks.coins.Value(); }},
      {"redraw_dominoes", [](B b) -> Value { return b.sources_.stocks.redrawDominoes.Value(); }},
      {"remove_domino", [](B b) -> Value { return b.sources_.stocks.removeDomino.Value(); }},
      {"show_dominoes", [](B b) -> Value { return b.sources_.stocks.showDominoes.Value(); }},
      {"change_domino", [](B b) -> Value { return b.sources_.stocks.changeDomino.Value(); }},
      {"hints", [](B b) -> Value { return b.sources_.stocks.hints.Value(); }},
      {"boneyard_lucky_draw", [](B b) -> Value { return b.sources_.stocks.luckyDraw.Value(); }},
      {"theme_tiles", [](B b) -> Value { return Text(b.sources_.tileTheme); }},
      {"theme_background", [](B b) -> Value { return Text(b.sources_.tableTheme); }},
      {"online_bot", [](B b) -> Value { return TrueFalse(b.match_.isOnline); }},
      {"blocked_amount_player", [](B b) -> Value { return b.match_.playerBlocked; }},
      {"blocked_amount_opponent", [](B b) -> Value { return b.match_.opponentBlocked; }},
      {"boneyard_draws_player", [](B b) -> Value { return b.match_.playerBoneyardDraws; }},
      {"boneyard_draws_opponent", [](B b) -> Value { return b.match_.opponentBoneyardDraws; }},
      {"player_start", [](B b) -> Value { return TrueFalse(b.match_.isPlayerStartingRound); }},
      {"game_lang",
       [](B b) -> Value { return foundation::LanguageSerializer::Serialize(b.sources_.currentLanguage.Value()); }},
      {"room", [](B b) -> Value { return RoomText(b.sources_.playingRoom ? b.sources_.playingRoom() : LeagueRoom{}); }},
      {"time:round", [](B b) -> Value { return SecondsSince(b.match_.roundStart, b.sources_.clock.Now()); }},
      {"time:match", [](B b) -> Value { return SecondsSince(b.match_.matchStart, b.sources_.clock.Now()); }},
      {"status", [](B b) -> Value { return b.Result().status; }},
      {"player_score", [](B b) -> Value { return b.Result().totalPlayerScore; }},
      {"opponent_score", [](B b) -> Value { return b.Result().totalOpponentScore; }},
      {"player_bones_left", [](B b) -> Value { return b.Result().playerBonesLeft; }},
      {"opponent_bones_left", [](B b) -> Value { return b.Result().opponentBonesLeft; }},
  };
}

AnalyticsHandler::AnalyticsHandler(foundation::Facade& bus, ZentroveExtension& zentroveExtension,
                                   AnalyticsSources sources)
    : bus_(bus), analytics_(bus), zentroveExtension_(zentroveExtension), sources_(std::move(sources)) {}

// No result is passed to the Builder, so the parameters listed here must not include any that read
// one.
void AnalyticsHandler::SendGameStartEvent() {
  Send("game_start", Builder(sources_).Build({"total_games_finished", "total_games_won", "player_level", "mode",
                                              "winning_score", "coins_currency", "online_bot", "room", "game_lang"}));
}

// The round number and seed come from the match snapshot, so the new round must already be set up
// in the match when this is called.
void AnalyticsHandler::SendStartRoundEvent() {
  Send("round_start",
       Builder(sources_).Build({"seed", "round_number", "total_rounds_started", "total_rounds_won", "player_level",
                                "mode", "winning_score", "theme_background", "theme_tiles", "coins_currency",
                                "ai_level", "online_bot", "room", "player_start"}));
}

// Time counts from the round's start: a start of 100.0 and a clock of 163.9 send 63. The result is
// needed only during the call, since its values are read before Build returns.
void AnalyticsHandler::SendEndRoundEvent(const RoundResult& result) {
  Send("round_end", Builder(sources_, &result)
                        .Build({"status",
                                "seed",
                                "round_number",
                                "total_rounds_started",
                                "total_rounds_won",
                                "player_level",
                                "mode",
                                "winning_score",
                                "coins_currency",
                                "time:round",
                                "redraw_dominoes",
                                "remove_domino",
                                "show_dominoes",
                                "change_domino",
                                "hints",
                                "boneyard_lucky_draw",
                                "player_score",
                                "opponent_score",
                                "player_bones_left",
                                "opponent_bones_left",
                                "blocked_amount_player",
                                "blocked_amount_opponent",
                                "boneyard_draws_player",
                                "room",
                                "boneyard_draws_opponent"}));
}

// Here "time" counts from the match's start. It goes out under the same parameter name as in the
// round's event, so the event name tells which span is meant.
void AnalyticsHandler::SendEndMatchEvent(const RoundResult& result) {
  Send("game_end", Builder(sources_, &result)
                       .Build({"status",
                               "total_games_finished",
                               "total_games_won",
                               "player_level",
                               "mode",
                               "winning_score",
                               "coins_currency",
                               "time:match",
                               "redraw_dominoes",
                               "remove_domino",
                               "show_dominoes",
                               "change_domino",
                               "hints",
                               "boneyard_lucky_draw",
                               "player_score",
                               "opponent_score",
                               "player_bones_left",
                               "opponent_bones_left",
                               "boneyard_draws_player",
                               "boneyard_draws_opponent",
                               "blocked_amount_player",
                               "blocked_amount_opponent",
                               "room"}));
}

// The first two parameters are made here because the shared table can read only from the Builder,
// which does not know the method's argument.
void AnalyticsHandler::SendPowerupUsedEvent(std::string_view powerup) {
  std::vector<foundation::Parameter> parameters{{"powerup", std::string(powerup)}, {"powerup_nubmer", 1}};
  for (auto& shared : Builder(sources_).Build({"seed", "mode", "total_rounds_started", "total_rounds_won",
                                               "player_level", "ai_level", "room", "coins_currency"})) {
    // The vector returned by Build lives until the loop ends, and its elements are not needed
    // afterwards, so they can be moved out.
    parameters.push_back(std::move(shared));
  }
  Send("powerup_used", std::move(parameters));
  // Comes last, so an exception while building or logging the event also keeps the use from being
  // reported to the extension.
  zentroveExtension_.UsePowerup();
}

// The profile must already hold the new level, since both the event and the milestone check below
// read it from there.
void AnalyticsHandler::SendLevelUpEvent() {
  Send("level_up", Builder(sources_).Build({"total_games_finished", "total_games_won", "total_rounds_won",
                                            "player_level", "coins_currency", "redraw_dominoes", "remove_domino",
                                            "show_dominoes", "change_domino", "hints", "boneyard_lucky_draw"}));
  // The event above goes out for every level, this one only for levels in the configured list.
  SendLevelEvent();
}

void AnalyticsHandler::SendProfileNameChangedEvent() {
  Send("profile_name_changed",
       Builder(sources_).Build({"total_games_finished", "total_rounds_started", "player_level"}));
}

// The state comes from the caller, so it is appended after the shared parameters rather than
// looked up by name.
void AnalyticsHandler::SendProfilePicChangedEvent(const std::string& state) {
  auto parameters = Builder(sources_).Build({"total_games_finished", "total_rounds_won"});
  parameters.emplace_back("state", state);
  Send("profile_pic_changed", std::move(parameters));
}

// Carries the level, coins and power-up stocks as they stand at the call, so values cleared
// beforehand are sent as cleared.
void AnalyticsHandler::SendResetStatisticsEvent() {
  Send("profile_reset_statistics",
       Builder(sources_).Build({"player_level", "coins_currency", "redraw_dominoes", "remove_domino", "show_dominoes",
                                "change_domino", "hints", "boneyard_lucky_draw"}));
}

// Needs nothing from the match or profile, so no Builder is made and no snapshot is taken.
void AnalyticsHandler::SendFtueEvent(const std::string& step) { Send("ftue_action", {{"ftue_step", step}}); }

// Level 12 is sent as "level_12" if 12 is in levelEvents; otherwise nothing goes out.
void AnalyticsHandler::SendLevelEvent() { SendAttribution("level_", sources_.profile.Level(), sources_.levelEvents); }

// Shares progressionEvents with the two methods below, so adding a number to that list affects all
// three. With 10 listed, the names are "RoundStarted10", "RoundCompleted10" and
// "game_complete_10", each sent when its own counter is at 10.
void AnalyticsHandler::SendProgressionEvent() {
  SendAttribution("RoundStarted", sources_.currentProgression.Value(), sources_.progressionEvents);
}

// Reads the profile's count of rounds played, not currentProgression, so the round just finished
// must be counted before the call.
void AnalyticsHandler::SendProgressionCompletedEvent() {
  SendAttribution("RoundCompleted", sources_.profile.GlobalRoundsPlayed(), sources_.progressionEvents);
}

// Uses the games-played total, which must likewise include the finished game by now.
void AnalyticsHandler::SendGameCompleteUAEvent() {
  SendAttribution("game_complete_", sources_.profile.GamesPlayed(), sources_.progressionEvents);
}

void AnalyticsHandler::Send(const std::string& name, std::vector<foundation::Parameter> parameters) {
  analytics_.LogEvent(name, std::move(parameters));
}

// The value must equal a list entry, not merely pass it: with 10 listed, a counter going from 9 to
// 11 sends nothing. Nothing records what was sent, so calling again with the same value sends the
// event again.
void AnalyticsHandler::SendAttribution(const std::string& prefix, int value, const std::vector<int>& list) {
  if (std::ranges::find(list, value) == list.end()) return;
  std::string name = prefix + std::to_string(value);
  // Attribution and analytics receive the same name, with the number inside it and no separate
  // parameters.
  bus_.Execute(foundation::AttributionCommands::TrackEvent, name);
  analytics_.LogEvent(name);
}

}  // namespace services
