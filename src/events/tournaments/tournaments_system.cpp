/*
 * Runs a tournament as one stored record, moved through its states by the clock and the player.
 * Update repairs the record, takes the time-driven steps that are due, refreshes the simulated
 * opponent and saves once; entering, playing and claiming move the same record between updates.
 * Simulated scores are computed from the seed and the elapsed time, and the current opponent's
 * last one is kept to notice a change. The round token grows when a round starts or runs out,
 * which tells a late match result from a current one. Helpers that edit without saving leave the
 * save to their caller.
 */
#include "events/tournaments/tournaments_system.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/log.hpp"

namespace events {
namespace {

foundation::StoredVariable::Identity Named(const char* key) { return {key, key}; }

// More steps than a tournament has states: the longest catch-up after time away is a decided
// round, its cooldown and the next tournament.
constexpr int kMostSteps = 16;

// The simulated players' names; the bracket takes seven of them by the tournament's seed.
constexpr const char* kPlayerNames[] = {"Marta",   "Idris", "Kofi",  "Lucia", "Tomas", "Yara",  "Bruno",
                                        "Noor",    "Pablo", "Hana",  "Omar",  "Rita",  "Samir", "Elena",
                                        "Joaquin", "Leila", "Dario", "Amina", "Felix", "Sofia"};
constexpr int kPhotoCount = 20;

// FirstRoundUnlock counts as playing because the round's timer already runs in it, before the
// player has opened the screen.
bool IsPlaying(TournamentState state) {
  return state == TournamentState::InQualifications || state == TournamentState::FirstRoundUnlock ||
         state == TournamentState::InRound;
}

}  // namespace

const char* TrophyOfRank(int rank) {
  static constexpr const char* kTrophies[] = {"tournament_first_place", "tournament_second_place", "tournament_semi",
                                              "tournament_quarter", "tournament_not_qualified"};
  return kTrophies[std::clamp(rank, 0, 4)];
}

TournamentsVariables::TournamentsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                                           const foundation::BoolVariable& tournamentActive)
    : tournamentData(registry, Named("tournament_data"), {}),
      tournaments(registry, remote, Named("tournaments")),
      tournamentActive(tournamentActive),
      unlockLevel(registry, remote, Named("tournament_unlock_level")),
      tournamentCost(registry, remote, Named("tournament_cost")),
      mode(registry, remote, Named("tournament_mode")),
      tournamentsInternet(registry, remote, Named("tournaments_internet")),
      tournamentsPlayed(registry, Named("tournaments_played"), 0),
      tournamentsUnlocked(registry, Named("tournaments_unlocked"), {}),
      showIndicator(registry, Named("show_tournament_indicator"), false),
      tutorial(registry, Named("tournament_tutorial_data"), {}) {}

TournamentsSystem::TournamentsSystem(TournamentsVariables& variables, const platform::WallClock& clock,
                                     const foundation::IntVariable& playerLevel, TrophiesSystem* trophies)
    : variables_(variables), clock_(clock), playerLevel_(playerLevel), trophies_(trophies) {
  if (trophies_) trophies_->RegisterManagedTrophies([this] { return ManagedTrophies(); });
}

// The playable config is cached against the remote text and rebuilt when that text differs, or at
// every call while the text is empty. The reference points into the cache, which a later call can
// overwrite, so the methods below that hold on to it keep a copy.
const TournamentConfig& TournamentsSystem::TournamentConfig() const {
  const auto& text = variables_.tournaments.CurrentText();
  if (checkedText_.empty() || text != checkedText_) {
    checked_ = PlayableConfig(variables_.tournaments.Value().config);
    checkedText_ = text;
  }
  return checked_;
}

std::string TournamentsSystem::CurrentTournamentName() const {
  // A running tournament keeps the name it started with, even if the remote list changes or the
  // played count has already grown.
  if (Running()) return Data().name;
  auto names = variables_.tournaments.Value().tournaments;
  if (names.empty()) names = DefaultTournamentNames();
  // The list repeats once used up: with 4 names and 5 played, 5 % 4 gives index 1.
  return names[static_cast<size_t>(std::max(variables_.tournamentsPlayed.Value(), 0)) % names.size()];
}

std::optional<std::string> TournamentsSystem::GetPreviousTournamentName() const {
  const int played = variables_.tournamentsPlayed.Value();
  auto names = variables_.tournaments.Value().tournaments;
  if (played <= 0) return std::nullopt;
  if (names.empty()) names = DefaultTournamentNames();
  return names[static_cast<size_t>(played - 1) % names.size()];
}

bool TournamentsSystem::Running() const {
  switch (Data().tournamentState) {
    case TournamentState::None:
    case TournamentState::Locked:
    case TournamentState::Cooldown:
      return false;
    default:
      return true;
  }
}

void TournamentsSystem::Save() {
  variables_.tournamentData.ForceSerialize();
  OnTournamentDataChanged.Invoke();
}

void TournamentsSystem::Update() {
  const int64_t now = Now();
  bool changed = RepairStoredRecord();
  // Each step makes one transition, so a long absence is caught up in one update: deciding a lost
  // round, starting its cooldown and opening the next tournament are three steps.
  for (int step = 0; step < kMostSteps && Step(now); ++step) changed = true;
  // UpdateOpponent stands first so that an earlier change does not short-circuit it away.
  changed = UpdateOpponent(now) || changed;
  if (changed) Save();
}

// A stored record out of step with itself (a round past the final, or fewer points kept than the
// rounds decided) is brought back into range rather than read out of it.
bool TournamentsSystem::RepairStoredRecord() {
  const auto& data = Data();
  bool repaired = false;
  if (data.round < kQualificationRound || data.round > kFinal) {
    engine::log::Warning("Tournaments", "The stored round {} is not one of the {} rounds; it is read as {}", data.round,
                         kRoundCount, std::clamp(data.round, kQualificationRound, kFinal));
    Edit().round = std::clamp(data.round, kQualificationRound, kFinal);
    repaired = true;
  }
  // The qualifications add no score, so round 3 needs 2 kept scores and rounds 0 and 1 need none.
  const auto decided = static_cast<size_t>(std::max(data.round - 1, 0));
  if (data.playerScores.size() < decided) {
    engine::log::Warning("Tournaments", "The stored record keeps {} of the player's {} rounds; the rest count 0",
                         data.playerScores.size(), decided);
    Edit().playerScores.resize(decided, 0);
    repaired = true;
  }
  return repaired;
}

bool TournamentsSystem::Step(int64_t now) {
  auto& data = Data();
  const auto config = TournamentConfig();
  const bool unlocked = variables_.tournamentActive.Value() && playerLevel_.Value() >= variables_.unlockLevel.Value();
  switch (data.tournamentState) {
    case TournamentState::None:
    case TournamentState::Locked:
      if (unlocked && now >= config.tournamentsStart) {
        StartTournament(now);
        return true;
      }
      if (data.tournamentState == TournamentState::None) {
        Edit().tournamentState = TournamentState::Locked;
        return true;
      }
      return false;
    case TournamentState::InQualifications:
      if (now < data.roundEnd) return false;
      // A match still running when the timer ran out counts in no round.
      ++Edit().roundToken;
      DecideQualification(now);
      return true;
    case TournamentState::FirstRoundUnlock:
    case TournamentState::InRound:
      if (now < data.roundEnd) return false;
      ++Edit().roundToken;
      // A tie goes to the player: 120 against 120 is a won round.
      DecideRound(data.score >= OpponentFinalScore());
      return true;
    case TournamentState::Qualified:
    case TournamentState::WonRound:
      // An unclaimed reward holds the tournament here however late it is. A won final does not
      // leave by this step; claiming its reward starts the cooldown.
      if (!data.rewardClaimed || now < data.roundEnd || data.round >= kFinal) return false;
      // The next round starts at the old round's end, not at now: with an end at 1000 and an
      // update at 1500, 500 seconds of it are already gone.
      CompleteRound(data.roundEnd);
      return true;
    case TournamentState::NotQualified:
    case TournamentState::LostRound:
      if (now < data.roundEnd) return false;
      // The cooldown too is measured from the round's end, so a player who is out early first
      // waits for the round to finish.
      StartCooldown(data.roundEnd);
      return true;
    case TournamentState::Cooldown:
      if (now < data.cooldownEnd) return false;
      if (!unlocked) {
        Edit().tournamentState = TournamentState::Locked;
        return true;
      }
      StartTournament(data.cooldownEnd);
      return true;
    case TournamentState::Unlocked:
      // EnterQualifications is what leaves this state, so the catch-up stops here and the first
      // round's time starts when the player enters.
      return false;
  }
  return false;
}

void TournamentsSystem::StartTournament(int64_t at) {
  const int number = variables_.tournamentsPlayed.Value();
  TournamentData data;
  data.tournamentState = TournamentState::Unlocked;
  data.number = number;
  // The old record is still in None, Locked or Cooldown here, so this takes the next name from the
  // list and not the old record's name.
  data.name = CurrentTournamentName();
  // Each tournament has its own draw, and replays the same after a restart.
  data.seed = MixSeed(static_cast<uint32_t>(at), static_cast<uint32_t>(number), 7);
  data.playerIndex = static_cast<int>(MixSeed(data.seed, 1) % kBracketPlayers);
  const int names = static_cast<int>(std::size(kPlayerNames));
  const int first = static_cast<int>(MixSeed(data.seed, 2) % names);
  for (int slot = 0, taken = 0; slot < kBracketPlayers; ++slot) {
    if (slot == data.playerIndex) {
      data.tournamentPlayers.push_back({});
      continue;
    }
    // Names advance by 3 and photos by 1. As 3 shares no factor with the 20 names, the seven picks
    // differ: from 18 they are 18, 1, 4, 7, 10, 13 and 16. A list of 18 names would come back to
    // the first at the seventh pick.
    data.tournamentPlayers.push_back({kPlayerNames[(first + taken * 3) % names], (first + taken) % kPhotoCount});
    ++taken;
  }
  data.tournamentStart = at;
  // Carried on from the old record, so a token from an earlier tournament does not match a new
  // round.
  data.roundToken = Data().roundToken + 1;
  variables_.tournamentData.Edit() = std::move(data);
}

bool TournamentsSystem::EnterQualifications() {
  if (TournamentState() != TournamentState::Unlocked) return false;
  StartRound(kQualificationRound, Now());
  Edit().tournamentState = TournamentState::InQualifications;
  Save();
  return true;
}

void TournamentsSystem::StartRound(int round, int64_t at) {
  const auto config = TournamentConfig();
  auto& data = Edit();
  data.round = round;
  data.matchesPlayed = 0;
  data.score = 0;
  data.opponentData = {};
  data.resultPopupShown = false;
  data.rewardClaimed = false;
  data.roundStart = at;
  data.roundEnd = at + config.matchesDuration[static_cast<size_t>(round)];
  ++data.roundToken;
}

bool TournamentsSystem::CanPlay() const {
  const auto& data = Data();
  if (!IsPlaying(data.tournamentState) || Now() >= data.roundEnd) return false;
  return data.matchesPlayed < TournamentConfig().matchesPerRound[static_cast<size_t>(data.round)];
}

std::optional<int> TournamentsSystem::StartMatch() {
  if (!CanPlay()) return std::nullopt;
  auto& data = Edit();
  if (data.tournamentState == TournamentState::FirstRoundUnlock) data.tournamentState = TournamentState::InRound;
  ++data.matchesPlayed;
  Save();
  return data.roundToken;
}

// Does not save: SetMatchCompletedData has to follow, to count the match again and save. The floor
// keeps the count from going below 0.
void TournamentsSystem::RemoveProvisionalMatch() { Edit().matchesPlayed = std::max(Data().matchesPlayed - 1, 0); }

void TournamentsSystem::SetMatchCompletedData(int points) {
  auto& data = Edit();
  ++data.matchesPlayed;
  data.score += std::max(points, 0);
  const auto config = TournamentConfig();
  const auto round = static_cast<size_t>(data.round);
  const bool allPlayed = data.matchesPlayed >= config.matchesPerRound[round];
  if (data.tournamentState == TournamentState::InQualifications) {
    // The qualifications end as soon as the target is met, even with matches and time left. A
    // bracket round waits for all its matches, because its score is compared with an opponent's
    // and not with a target.
    if (data.score >= config.targetScore[round] || allPlayed) DecideQualification(Now());
  } else if (IsPlaying(data.tournamentState) && allPlayed) {
    // The opponent's last matches are in once the player's are.
    DecideRound(data.score >= OpponentFinalScore());
  }
  // Once the round is decided this changes nothing, so the final score DecideRound stored for the
  // opponent stands.
  UpdateOpponent(Now());
  Save();
}

void TournamentsSystem::DecideQualification(int64_t /*now*/) {
  const auto config = TournamentConfig();
  const bool qualified = Data().score >= config.targetScore[kQualificationRound];
  Edit().tournamentState = qualified ? TournamentState::Qualified : TournamentState::NotQualified;
  // A failed qualification ends the tournament at rank 4; a passed one waits for its reward to be
  // claimed.
  if (!qualified) FinishTournament(4);
}

// Settles the bracket round and stores its winners as the players of the next one, where PlayersIn
// finds them. The final has no next round, so its winners are not kept.
void TournamentsSystem::DecideRound(bool playerWon) {
  auto& data = Edit();
  const auto rules = RoundRules(data.round);
  const auto winners = RoundWinners(rules, PlayersIn(data.round), data.playerIndex, playerWon);
  if (data.round == kQuarterFinal) data.playersSemiFinal = winners;
  if (data.round == kSemiFinal) data.playersFinal = winners;
  data.opponentData = {rules.matches, OpponentFinalScore()};
  data.playerScores.push_back(data.score);
  data.tournamentState = playerWon ? TournamentState::WonRound : TournamentState::LostRound;
  // A won final is the first place; a lost round leaves second, semi-final or quarter-final.
  if (playerWon && data.round == kFinal) FinishTournament(0);
  // Losing the final gives rank 1 and each round earlier adds one, which follows the table in
  // TrophyOfRank.
  if (!playerWon) FinishTournament(kFinal - data.round + 1);
}

void TournamentsSystem::FinishTournament(int rank) {
  if (trophies_) {
    trophies_->AddTrophy({.trophy = TrophyOfRank(rank),
                          .trophyCustomData = {.timestamp = Now(), .rank = rank, .tournamentName = Data().name}});
  }
  // Set from the record's number and not incremented, so finishing number 4 twice still leaves 5.
  // The count grows before the cooldown, so the cooldown already names the next tournament.
  variables_.tournamentsPlayed.SetValue(Data().number + 1);
}

void TournamentsSystem::CompleteRound(int64_t at) {
  if (Data().round >= kFinal) {
    StartCooldown(at);
    return;
  }
  const bool fromQualifications = Data().round == kQualificationRound;
  StartRound(Data().round + 1, at);
  Edit().tournamentState = fromQualifications ? TournamentState::FirstRoundUnlock : TournamentState::InRound;
}

void TournamentsSystem::StartCooldown(int64_t at) {
  auto& data = Edit();
  data.tournamentState = TournamentState::Cooldown;
  data.cooldownEnd = at + TournamentConfig().cooldown;
  ++data.roundToken;
}

bool TournamentsSystem::RewardWaiting() const {
  const auto state = TournamentState();
  return (state == TournamentState::Qualified || state == TournamentState::WonRound) && !Data().rewardClaimed;
}

// Marks the reward claimed and returns it; nothing is credited here. A second call returns an
// empty list, because RewardWaiting is then false.
std::vector<foundation::RewardConfig> TournamentsSystem::RoundRewardClaimed() {
  if (!RewardWaiting()) return {};
  const auto config = TournamentConfig();
  const auto& entries = Data().round >= kFinal ? config.rewards : config.roundRewards;
  std::vector<foundation::RewardConfig> rewards;
  for (const auto& entry : entries) rewards.push_back({.reward = entry.item, .amount = entry.amount});
  Edit().rewardClaimed = true;
  const int64_t now = Now();
  if (Data().round >= kFinal) {
    StartCooldown(now);
  } else if (now >= Data().roundEnd) {
    // A late claim starts the next round now, so it keeps its full time: an end at 1000 claimed at
    // 1400 starts it at 1400. A claim at 900 leaves the start to Step, at 1000.
    CompleteRound(now);
  }
  Save();
  return rewards;
}

void TournamentsSystem::MarkScreenOpened() {
  auto& data = Edit();
  const bool wasOpened = data.tournamentScreenOpened;
  data.tournamentScreenOpened = true;
  if (data.tournamentState == TournamentState::FirstRoundUnlock) {
    data.tournamentState = TournamentState::InRound;
  } else if (wasOpened) {
    return;
  }
  Save();
}

void TournamentsSystem::MarkResultPopupShown() {
  Edit().resultPopupShown = true;
  Save();
}

SimulatedRound TournamentsSystem::RoundRules(int round) const {
  const auto config = TournamentConfig();
  const auto index = static_cast<size_t>(std::clamp(round, 0, kFinal));
  return {.seed = Data().seed,
          .round = round,
          .matches = config.matchesPerRound[index],
          .target = config.targetScore[index],
          .duration = config.matchesDuration[index]};
}

std::vector<int> TournamentsSystem::PlayersIn(int round) const {
  const auto& data = Data();
  if (round == kSemiFinal && !data.playersSemiFinal.empty()) return data.playersSemiFinal;
  if (round == kFinal && !data.playersFinal.empty()) return data.playersFinal;
  std::vector<int> all(kBracketPlayers);
  for (int slot = 0; slot < kBracketPlayers; ++slot) all[static_cast<size_t>(slot)] = slot;
  return all;
}

int TournamentsSystem::CurrentOpponent() const {
  const auto& data = Data();
  // The qualifications have no opponent; -1 makes OpponentFinalScore return 0 and UpdateOpponent
  // do nothing.
  if (data.round < kQuarterFinal) return -1;
  return OpponentOf(data.playerIndex, data.round, PlayersIn(data.round));
}

int TournamentsSystem::OpponentFinalScore() const {
  const int opponent = CurrentOpponent();
  return opponent < 0 ? 0 : SimulatedFinalScore(RoundRules(Data().round), opponent);
}

SimulatedProgress TournamentsSystem::ScoreOf(int slot, int round) const {
  const auto& data = Data();
  const auto rules = RoundRules(round);
  // A round already decided shows its final scores; the running one the scores of now.
  const bool decided = round < data.round || !IsPlaying(data.tournamentState);
  // The clamp holds a clock set back at 0 and a late one at the round's length: 900 seconds into a
  // 600-second round count as 600.
  const int64_t elapsed = decided ? rules.duration : std::clamp<int64_t>(Now() - data.roundStart, 0, rules.duration);
  return SimulatedScore(rules, slot, elapsed);
}

// Returns whether the stored progress changed and leaves saving to the caller, so Update does not
// save for an opponent who stands still.
bool TournamentsSystem::UpdateOpponent(int64_t now) {
  const auto& data = Data();
  const int opponent = CurrentOpponent();
  if (opponent < 0 || !IsPlaying(data.tournamentState)) return false;
  const auto rules = RoundRules(data.round);
  const auto progress = SimulatedScore(rules, opponent, std::clamp<int64_t>(now - data.roundStart, 0, rules.duration));
  if (progress.matchesPlayed == data.opponentData.matchesPlayed && progress.score == data.opponentData.score) {
    return false;
  }
  Edit().opponentData = {progress.matchesPlayed, progress.score};
  return true;
}

int64_t TournamentsSystem::SecondsLeft() const {
  const auto& data = Data();
  const int64_t end = data.tournamentState == TournamentState::Cooldown ? data.cooldownEnd : data.roundEnd;
  if (data.tournamentState == TournamentState::Unlocked || data.tournamentState == TournamentState::Locked) return 0;
  return std::max<int64_t>(end - Now(), 0);
}

std::vector<TrophyData> TournamentsSystem::ManagedTrophies() const {
  const auto& data = Data();
  // The played count passes the record's number when the tournament finishes: number 4 is current
  // while 4 are played and no longer once it is 5. Between the result that ends it and the
  // cooldown the list is therefore empty.
  const bool finished = variables_.tournamentsPlayed.Value() > data.number;
  if (Running() && !finished) {
    return {{.trophy = "tournament_current",
             .trophyCustomData = {.timestamp = data.tournamentStart, .tournamentName = data.name}}};
  }
  if (data.tournamentState == TournamentState::Cooldown) {
    return {{.trophy = "tournament_upcoming",
             .trophyCustomData = {.timestamp = data.cooldownEnd, .tournamentName = CurrentTournamentName()}}};
  }
  return {};
}

}  // namespace events
