/*
 * Turns round numbers, tournament state and trophy names into the text keys, text offsets and
 * colours the tournament widgets show; these functions keep no changing state.
 */
#include "events/tournaments/tournament_texts.hpp"

#include <algorithm>

namespace events {

const RoundTexts& DefaultRoundTexts() {
  static const RoundTexts texts{"tournament_round_qualifications", "tournament_round_quarter_final",
                                "tournament_round_semi_final",     "tournament_round_final",
                                "tournament_round_finished",       "tournament_round_finished"};
  return texts;
}

// Out-of-range rounds are clamped: with six keys, round -1 reads entry 0 and round 9 reads entry
// 5. The result refers into `texts`, so that array must outlive it.
const std::string& RoundTextKey(const RoundTexts& texts, int round) {
  return texts[static_cast<size_t>(std::clamp(round, 0, static_cast<int>(texts.size()) - 1))];
}

std::string TitleWord(std::string_view localizedName) {
  // Without a space, find gives npos and substr keeps the whole name; "Gold, Cup" becomes "Gold".
  std::string word(localizedName.substr(0, localizedName.find(' ')));
  std::erase(word, ',');
  return word;
}

std::string BadgeDescriptionKey(const std::string& previousTournament) { return previousTournament + "_text"; }

PlayerTextAlignment AlignPlayerText(int round, TournamentState state, int column) {
  int reached = round;
  // A qualified player still in round 0 gets white text in columns 0 and 1, an unqualified one in
  // column 0 alone.
  if (round == kQualificationRound) reached = state == TournamentState::Qualified ? 1 : 0;
  if (reached < column) return {.left = 7, .white = false};
  return {.left = 50, .white = true};
}

int TrophyRank(std::string_view trophyName) {
  static constexpr std::string_view kRanks[] = {"tournament_first_place", "tournament_second_place", "tournament_semi",
                                                "tournament_quarter", "tournament_not_qualified"};
  const auto* found = std::ranges::find(kRanks, trophyName);
  // An unmatched name leaves `found` at the end, giving 5, which RankTextKey turns into "rank_6"
  // and RankColor gives the default colour.
  return static_cast<int>(found - std::begin(kRanks));
}

std::string RankTextKey(int rank) { return "rank_" + std::to_string(rank + 1); }

engine::Color RankColor(int rank) {
  switch (rank) {
    case 0:
      return engine::Color::Hex(0xFFE99A);
    case 1:
      return engine::Color::Hex(0xD6D6D6);
    case 2:
      return engine::Color::Hex(0xFFA979);
    default:
      return engine::Color::Hex(0x35A25E);
  }
}

engine::Color LostTrophyTint() { return {0, 0.14f, 0.05f, 1}; }

}  // namespace events
