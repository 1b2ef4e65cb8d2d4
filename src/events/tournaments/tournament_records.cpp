/*
 * Turns the remote tournament configuration into one that can be played, and holds the built-in
 * rules and names. PlayableConfig starts from a copy of the remote record and checks it in two
 * ways: the arrays indexed by round are taken whole or replaced whole, while the reward lists are
 * sifted entry by entry. Nothing here keeps state; what is refused is logged as a warning, and the
 * result is returned by value.
 */
#include "events/tournaments/tournament_records.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "profile/reward_names.hpp"

namespace events {
namespace {

constexpr int kDay = 24 * 60 * 60;
// The most points or matches a round can ask for, and the longest a round or cooldown can last.
constexpr int kMostPerRound = 100000;
constexpr int kLongest = 30 * kDay;

// The array needs at least four entries, and those past the fourth are held to the range too: with
// a lowest of 1, {3, 2, 2, 1, 0} is refused.
bool Playable(const std::vector<int>& values, int lowest, int highest) {
  return values.size() >= kRoundCount &&
         std::ranges::all_of(values, [&](int value) { return value >= lowest && value <= highest; });
}

// A refused array is replaced whole rather than mended at the bad entry, so remote and built-in
// rounds never mix within one array.
std::vector<int> Checked(const std::vector<int>& remote, const std::vector<int>& builtIn, const char* name, int lowest,
                         int highest) {
  if (Playable(remote, lowest, highest)) return remote;
  engine::log::Warning("Tournaments", "The remote {} is not four rounds from {} to {}; the built-in one is used", name,
                       lowest, highest);
  return builtIn;
}

// A reward the popup's collect credits: coins or a stock, of a positive amount. Experience is not
// among them, since the rewards' grant credits none: it would be shown and claimed but never paid.
bool Payable(const foundation::ItemEntry& entry) {
  return entry.amount > 0 && entry.amount <= kMostPerRound &&
         (entry.item == "coins" || profile::StockOf(entry.item).has_value());
}

// A list with nothing payable comes back empty; the built-in rewards do not stand in for it.
std::vector<foundation::ItemEntry> CheckedRewards(const std::vector<foundation::ItemEntry>& remote, const char* name) {
  std::vector<foundation::ItemEntry> kept;
  for (const auto& entry : remote) {
    if (Payable(entry)) {
      kept.push_back(entry);
    } else {
      engine::log::Warning("Tournaments", "A reward of {} was skipped: {} x{}", name, entry.item, entry.amount);
    }
  }
  return kept;
}

}  // namespace

TournamentConfig DefaultTournamentConfig() {
  return {.matchesPerRound = {3, 2, 2, 1},
          .targetScore = {300, 200, 200, 150},
          .matchesDuration = {kDay, kDay / 2, kDay / 2, kDay / 2},
          .rewards = {{.item = "coins", .amount = 1000}, {.item = "hints", .amount = 5}},
          .roundRewards = {{.item = "coins", .amount = 150}, {.item = "hints", .amount = 1}},
          .tournamentsStart = 0,
          .cooldown = kDay};
}

std::vector<std::string> DefaultTournamentNames() {
  return {"tournament_sunrise", "tournament_harbour", "tournament_garden", "tournament_summit"};
}

TournamentConfig PlayableConfig(const TournamentConfig& remote) {
  const auto builtIn = DefaultTournamentConfig();
  // Starting from the copy lets tournamentsStart through as it came.
  TournamentConfig config = remote;
  config.matchesPerRound =
      Checked(remote.matchesPerRound, builtIn.matchesPerRound, "matchesPerRound", 1, kMostMatchesPerRound);
  config.targetScore = Checked(remote.targetScore, builtIn.targetScore, "targetScore", 1, kMostPerRound);
  config.matchesDuration = Checked(remote.matchesDuration, builtIn.matchesDuration, "matchesDuration", 60, kLongest);
  config.rewards = CheckedRewards(remote.rewards, "the final");
  config.roundRewards = CheckedRewards(remote.roundRewards, "the rounds");
  // A cooldown of zero is accepted; a negative one, or one over 30 days, is not.
  if (remote.cooldown < 0 || remote.cooldown > kLongest) {
    engine::log::Warning("Tournaments", "The remote cooldown {} is out of range; the built-in one is used",
                         remote.cooldown);
    config.cooldown = builtIn.cooldown;
  }
  return config;
}

}  // namespace events
