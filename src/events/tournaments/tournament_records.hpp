// The records of the tournaments: the stored record of the running tournament with its state, the
// remote record of the tournaments' names and their one configuration, and the stored flags of the
// tutorials. Rounds count from 0: the qualifications, then the quarter-final, semi-final and final.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/remote/items.hpp"

namespace events {

enum class TournamentState : int {
  None = 0,
  Locked = 1,
  Unlocked = 2,
  InQualifications = 3,
  Qualified = 4,
  NotQualified = 5,
  FirstRoundUnlock = 6,
  InRound = 7,
  WonRound = 8,
  LostRound = 9,
  Cooldown = 10,
};

NLOHMANN_JSON_SERIALIZE_ENUM(TournamentState, {{TournamentState::None, 0},
                                               {TournamentState::Locked, 1},
                                               {TournamentState::Unlocked, 2},
                                               {TournamentState::InQualifications, 3},
                                               {TournamentState::Qualified, 4},
                                               {TournamentState::NotQualified, 5},
                                               {TournamentState::FirstRoundUnlock, 6},
                                               {TournamentState::InRound, 7},
                                               {TournamentState::WonRound, 8},
                                               {TournamentState::LostRound, 9},
                                               {TournamentState::Cooldown, 10}})

constexpr int kQualificationRound = 0;
constexpr int kQuarterFinal = 1;
constexpr int kSemiFinal = 2;
constexpr int kFinal = 3;
constexpr int kRoundCount = 4;
constexpr int kBracketPlayers = 8;
// The most matches a round can ask for: as many marks as the screen's rows show legibly.
constexpr int kMostMatchesPerRound = 10;

struct TournamentOpponentData {
  int matchesPlayed = 0;
  int score = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentOpponentData, matchesPlayed, score)

struct TournamentPlayer {
  std::string name;
  int photo = 0;  // the portrait's number among the opponents' pictures
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentPlayer, name, photo)

struct TournamentData {
  TournamentState tournamentState = TournamentState::None;
  int round = 0;
  int matchesPlayed = 0;  // the player's matches in the current round
  int score = 0;          // the player's points in the current round
  bool resultPopupShown = false;
  TournamentOpponentData opponentData;
  bool tournamentScreenOpened = false;
  bool coinFlipPopupShown = false;
  int playerIndex = 0;  // the player's place in the bracket of eight
  std::vector<int> playersSemiFinal;
  std::vector<int> playersFinal;
  std::vector<TournamentPlayer> tournamentPlayers;
  // The player's points in each knockout round decided so far, from the quarter-final on.
  std::vector<int> playerScores;
  // The service's own: the seed of the simulated opponents, the tournament's number (the
  // tournaments played before it), and the times in Unix seconds that the state follows.
  uint32_t seed = 0;
  int number = 0;
  std::string name;
  int64_t tournamentStart = 0;
  int64_t roundStart = 0;
  int64_t roundEnd = 0;
  int64_t cooldownEnd = 0;
  // Grows at every change of round, so that a match started in one round is never counted in another.
  int roundToken = 0;
  bool rewardClaimed = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentData, tournamentState, round, matchesPlayed, score,
                                                resultPopupShown, opponentData, tournamentScreenOpened,
                                                coinFlipPopupShown, playerIndex, playersSemiFinal, playersFinal,
                                                tournamentPlayers, playerScores, seed, number, name, tournamentStart,
                                                roundStart, roundEnd, cooldownEnd, roundToken, rewardClaimed)

// One tournament's rules; every array is indexed by round.
struct TournamentConfig {
  std::vector<int> matchesPerRound;
  std::vector<int> targetScore;
  std::vector<int> matchesDuration;                 // seconds each round lasts
  std::vector<foundation::ItemEntry> rewards;       // the final's
  std::vector<foundation::ItemEntry> roundRewards;  // the qualifications', quarter-final's and semi-final's
  int64_t tournamentsStart = 0;                     // Unix seconds before which no tournament opens
  int cooldown = 0;                                 // seconds from a tournament's end to the next one
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentConfig, matchesPerRound, targetScore, matchesDuration,
                                                rewards, roundRewards, tournamentsStart, cooldown)

struct TournamentsRecord {
  std::vector<std::string> tournaments;  // the names in the order they are played; each a text key
  TournamentConfig config;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentsRecord, tournaments, config)

struct TournamentTutorialData {
  bool tutorialUnlockedShown = false;
  bool tutorialQualifiedShown = false;
  bool tutorialQuarterFinalsShown = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentTutorialData, tutorialUnlockedShown, tutorialQualifiedShown,
                                                tutorialQuarterFinalsShown)

// The built-in rules, which also stand in for a remote record that cannot be played.
TournamentConfig DefaultTournamentConfig();
std::vector<std::string> DefaultTournamentNames();
// The configuration with every array of four positive entries and only rewards that can be paid;
// what is wrong is logged and replaced by the built-in value.
TournamentConfig PlayableConfig(const TournamentConfig& remote);

}  // namespace events
