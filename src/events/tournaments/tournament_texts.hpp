// The texts and looks the tournament widgets derive from the service: the round's text, the
// title's word, the badge's description, the player's text offset in the bracket and the rank of a
// trophy with its colour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/math.hpp"
#include "events/tournaments/tournament_records.hpp"

namespace events {

// One text key for each round from the qualifications on; the last stands for any later round.
using RoundTexts = std::array<std::string, 6>;
const RoundTexts& DefaultRoundTexts();
const std::string& RoundTextKey(const RoundTexts& texts, int round);

// The title's word: the name's first word, its commas removed, its letter case unchanged.
std::string TitleWord(std::string_view localizedName);
// The title's label is this much larger than the round's text.
constexpr float kTitleScale = 1.25f;

// The badge's description: the previous tournament's "_text", set in the context's format when
// there is one; none when no tournament has been played.
std::string BadgeDescriptionKey(const std::string& previousTournament);

// How the player's name sits in the bracket column of `column`: set in and white once the player
// has reached that round (in round 0 a qualified player counts as in round 1).
struct PlayerTextAlignment {
  float left = 7;
  bool white = false;
};
PlayerTextAlignment AlignPlayerText(int round, TournamentState state, int column);

// The rank of a tournament trophy, 0 (first place) to 4 (not qualified), 5 for any other name.
int TrophyRank(std::string_view trophyName);
// "rank_1" to "rank_6".
std::string RankTextKey(int rank);
engine::Color RankColor(int rank);
// The lost picture's tint.
engine::Color LostTrophyTint();
// Ranks 0 to 2 show the won picture.
inline bool ShowsWonTrophy(int rank) { return rank >= 0 && rank <= 2; }

}  // namespace events
