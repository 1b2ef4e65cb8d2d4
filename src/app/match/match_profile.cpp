#include "app/match/match_profile.hpp"

namespace app {

std::string MatchProfile::Name() const {
  auto name = profile_.Name();
  return name.empty() ? "Player" : name;
}

}  // namespace app
