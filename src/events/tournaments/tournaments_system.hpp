// The tournaments service: the stored record of the running tournament and the state it moves
// through, from locked to the qualifications, the knockout rounds against simulated players and the
// cooldown before the next one. Every state follows from the stored times and the device's clock,
// so a restart or time away finds the tournament where the clock says it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "events/tournaments/tournament_bracket.hpp"
#include "events/tournaments/tournament_records.hpp"
#include "events/trophies/trophies_system.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/variables/collection_serializers.hpp"
#include "platform/wall_clock.hpp"

namespace events {

// The stored and remote values of the tournaments.
struct TournamentsVariables {
  // `tournamentActive` is the events' shared remote switch of the tournaments.
  TournamentsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                       const foundation::BoolVariable& tournamentActive);

  foundation::RecordVariable<TournamentData> tournamentData;
  foundation::RecordConfigurable<TournamentsRecord> tournaments;
  const foundation::BoolVariable& tournamentActive;
  foundation::IntVariable_Configurable unlockLevel;
  foundation::IntVariable_Configurable tournamentCost;
  foundation::IntVariable_Configurable mode;
  foundation::BoolVariable_Configurable tournamentsInternet;
  foundation::IntVariable tournamentsPlayed;
  foundation::StringArrayVariable tournamentsUnlocked;
  foundation::BoolVariable showIndicator;
  foundation::RecordVariable<TournamentTutorialData> tutorial;
};

class TournamentsSystem {
 public:
  // `playerLevel` is the profile's level; `names` gives the seven simulated players' names.
  TournamentsSystem(TournamentsVariables& variables, const platform::WallClock& clock,
                    const foundation::IntVariable& playerLevel, TrophiesSystem* trophies);

  events::TournamentState TournamentState() const { return Data().tournamentState; }
  int CurrentRound() const { return Data().round; }
  int MatchesPlayed() const { return Data().matchesPlayed; }
  // The running tournament's name, or in the cooldown the next one's: a text key and the key of
  // its trophy pictures.
  std::string CurrentTournamentName() const;
  // None before the first tournament has been played.
  std::optional<std::string> GetPreviousTournamentName() const;
  // The remote configuration, with what cannot be played replaced by the built-in values.
  // Checked once for each remote value, so a bad one is logged once.
  const events::TournamentConfig& TournamentConfig() const;
  const TournamentData& Data() const { return variables_.tournamentData.Value(); }
  TournamentsVariables& Variables() { return variables_; }

  // Moves the state on to where the clock and the player's level say it is.
  void Update();
  // Starts the qualifications of an unlocked tournament; false in any other state.
  bool EnterQualifications();
  // Whether a tournament match can be played now.
  bool CanPlay() const;
  // Counts a match from its start and saves at once; the token names the round it counts in, and
  // none is given when no match can be played.
  std::optional<int> StartMatch();
  int RoundToken() const { return Data().roundToken; }
  // The match counted again with its points, saved at once; then the round's results are checked.
  void SetMatchCompletedData(int points);
  // Lowers the count of matches without saving, ahead of SetMatchCompletedData.
  void RemoveProvisionalMatch();
  // The rewards of the round just won or the final, once; empty when there is nothing to claim.
  // Out of its timer, or in the final, the round is completed at once.
  std::vector<foundation::RewardConfig> RoundRewardClaimed();
  // Whether a round's or the final's rewards wait to be claimed.
  bool RewardWaiting() const;
  void MarkScreenOpened();
  void MarkResultPopupShown();

  // The round's simulated players: the current opponent, and any player's score now.
  int CurrentOpponent() const;
  SimulatedProgress ScoreOf(int slot, int round) const;
  // The places still in the round (all eight in the quarter-final).
  std::vector<int> PlayersIn(int round) const;
  // Seconds to the end of the round's timer, or of the cooldown; 0 when none runs.
  int64_t SecondsLeft() const;
  int64_t Now() const { return clock_.UnixSeconds(); }

  // The running and the upcoming tournament, for the trophy cabinet.
  std::vector<TrophyData> ManagedTrophies() const;

  // Raised whenever the tournament record changes.
  engine::Event<> OnTournamentDataChanged;

 private:
  TournamentData& Edit() { return variables_.tournamentData.Edit(); }
  void Save();
  bool RepairStoredRecord();
  bool Step(int64_t now);
  void StartTournament(int64_t at);
  void StartRound(int round, int64_t at);
  void DecideQualification(int64_t now);
  void DecideRound(bool playerWon);
  void CompleteRound(int64_t at);
  void FinishTournament(int rank);
  void StartCooldown(int64_t at);
  bool UpdateOpponent(int64_t now);
  SimulatedRound RoundRules(int round) const;
  int OpponentFinalScore() const;
  bool Running() const;

  TournamentsVariables& variables_;
  const platform::WallClock& clock_;
  const foundation::IntVariable& playerLevel_;
  TrophiesSystem* trophies_;
  mutable std::string checkedText_;
  mutable events::TournamentConfig checked_;
};

// The trophy of a finish: first, second, semi-final, quarter-final or not qualified, by rank 0 to 4.
const char* TrophyOfRank(int rank);

}  // namespace events
