/*
 * Declares under which keys a match's values are registered and which of them take remote
 * configuration. Values built with the remote config are configurable; the others are local and
 * carry their default as the last argument. Construction registers them with the registry, and
 * Settings and MessageTimes then hand selected ones to the code that runs a match.
 */
#include "app/match/match_variables.hpp"

#include "hud/context_messages.hpp"

namespace app {

namespace {
using Identity = foundation::StoredVariable::Identity;
using Messages = hud::ContextMessagesController;

// One display time is created for each key here, in this order, and MessageTimes returns them in
// the same order. A message added to the controller needs an entry here to get a time of its own.
constexpr std::array kMessageKeys{Messages::GAME_START,
                                  Messages::PLAYER_TURN,
                                  Messages::OPPONENT_BONEYARD,
                                  Messages::OPPONENT_BLOCKED,
                                  Messages::PLAYER_DOMINO,
                                  Messages::PLAYER_BLOCKED,
                                  Messages::PLAYER_BONEYARD,
                                  Messages::SCORES_SUMMARY,
                                  Messages::OPPONENT_DOMINO,
                                  Messages::BOARD_BLOCKED,
                                  Messages::SCORE_REACHED,
                                  Messages::ALL_FIVES_SCORE_PLAYER,
                                  Messages::ALL_FIVES_SCORE_OPPONENT};

// Uses the one string for both parts of the identity, so a variable built through this helper
// cannot have the two differ.
Identity Stored(const std::string& key) { return {key, key}; }
}  // namespace

// The prefix keeps the three modes apart in one registry. With the prefix draw the keys become
// draw_scores_to_win and draw_score_index, so two modes must not share a prefix.
ModeVariables::ModeVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                             const std::string& prefix)
    : scoresToWin(registry, remote, Stored(prefix + "_scores_to_win")),
      scoreIndex(registry, remote, Stored(prefix + "_score_index")) {}

// Members are initialized in the order the struct declares them, whatever the order written here,
// so keep the two lists alike. The keys identify saved values: a new key should not repeat one in
// this list, and a renamed key no longer matches what was saved under the old one.
MatchVariables::MatchVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                               foundation::RemoteRecords& records)
    : draw(registry, remote, "draw"),
      block(registry, remote, "block"),
      allFives(registry, remote, "all_fives"),
      allFivesOnboarding(registry, remote, Stored("all_fives_onboarding")),
      drawOnboarding(registry, remote, Stored("draw_onboarding")),
      blockOnboarding(registry, remote, Stored("block_onboarding")),
      gameModeRulesShow(registry, remote, Stored("game_mode_rules_show")),
      allFivesRulesPopup(registry, Stored("all_fives_rules_popup"), 0),
      drawRulesPopup(registry, Stored("draw_rules_popup"), 0),
      blockRulesPopup(registry, Stored("block_rules_popup"), 0),
      firstLuckyDraw(registry, Stored("first_lucky_draw"), false),
      firstRedrawDominoes(registry, Stored("first_redraw_dominoes"), false),
      doubleTapEnabled(registry, remote, Stored("double_tap_enabled")),
      opponentsTiles(registry, Stored("debug_opponents_tiles"), std::nullopt),
      backHomeInterstitial(registry, remote, Stored("back_home_interstitial")),
      boneyardMaxLuck(registry, remote, Stored("boneyard_max_luck")),
      redrawInSecondTurnEnabled(registry, remote, Stored("redraw_in_second_turn_enabled")),
      dominoScore(registry, remote, Stored("domino_score")),
      dynamicBoardEnabled(registry, remote, Stored("dynamic_board_enabled")),
      dynamicDifficultyEnabled(registry, remote, Stored("dynamic_difficulty_enabled")),
      turnSeconds(registry, remote, Stored("turn_seconds")),
      isGameplayActive(registry, Stored("is_gameplay_active"), false),
      allFivesAdditionalTutorial(registry, Stored("all_fives_additional_tutorial"), false),
      hints(registry, Stored("settings_hints"), true),
      scoreHints(registry, Stored("settings_score_hints"), true),
      firstMatchmakingScreen(registry, Stored("first_matchmaking_screen"), false),
      emojisEnabled(registry, remote, Stored("emojis_enabled")),
      isRestartRoundActive(registry, remote, Stored("is_restart_round_active")),
      dynamicDifficulty(registry),
      firstRoundEnd(registry, Stored("first_round_end"), false),
      latestRank(registry, Stored("latest_league_rank"), 0),
      latestRankDifference(registry, Stored("latest_league_rank_difference"), 0),
      ftuePart2Enabled(registry, remote, Stored("ftue_part2_enabled")),
      ftuePart2UnlockLevel(registry, remote, Stored("ftue_part2_unlock_level")),
      levelsPlayed(registry, Stored("levels_played"), 0),
      reviewRated(registry, Stored("review_rated"), false),
      reviewLastAsked(registry, Stored("review_last_asked"), 0),
      reviewIntervalDays(registry, remote, Stored("review_interval_days")),
      reviewMinGamesWon(registry, remote, Stored("review_min_games_won")),
      records_(records) {
  // Runs after the named variables are in place. Each time is registered under the message's own
  // key but takes a second name with a prefix, so a key K goes with message_time_K. The variables
  // are held by pointer, so their addresses stay the same while the vector grows.
  for (auto key : kMessageKeys) {
    messageTimes.push_back(std::make_unique<foundation::IntVariable_Configurable>(
        registry, remote, Stored(std::string(key)), "message_time_" + std::string(key)));
  }
}

// The values are matched by position, not by name. Several neighbours have the same type, so
// swapping two of them would still compile and quietly connect the wrong switch. Five entries come
// from the remote records and not from this struct, which is why the reference to the records is
// kept.
match::SettingsVariables MatchVariables::Settings() {
  return {allFivesOnboarding,
          drawOnboarding,
          blockOnboarding,
          gameModeRulesShow,
          allFivesRulesPopup,
          drawRulesPopup,
          blockRulesPopup,
          firstLuckyDraw,
          firstRedrawDominoes,
          doubleTapEnabled,
          opponentsTiles,
          backHomeInterstitial,
          boneyardMaxLuck,
          records_.giveDominoes,
          records_.stealPoints,
          records_.destroyDomino,
          records_.goldenTile,
          redrawInSecondTurnEnabled,
          records_.highCpmRewardedPlacements};
}

// The pointers are borrowed from this object and must not be used after it is gone. The vector is
// built anew on each call, but the variables behind it are the same, so a reader sees their
// current values.
std::vector<const foundation::IntVariable*> MatchVariables::MessageTimes() const {
  std::vector<const foundation::IntVariable*> times;
  for (const auto& time : messageTimes) times.push_back(time.get());
  return times;
}

}  // namespace app
