/*
 * Gives the match the player's name, or the localized default when it is empty.
 */
#include "app/match/match_profile.hpp"

#include "shell/home/home_top_bar.hpp"

namespace app {

std::string MatchProfile::Name() const {
  auto name = profile_.Name();
  return name.empty() ? localizer_.Text(shell::kDefaultPlayerNameKey) : name;
}

}  // namespace app
