// The opponents of the game as its data lists them: the online and the offline opponents with their
// tunings, the shared list of first names for opponents without their own, and the photo endpoint.
// Data that cannot be read still leaves one playable opponent on each list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "opponents/opponent_data.hpp"

namespace opponents {

struct OpponentCatalog {
  std::vector<OpponentTuning> online;
  std::vector<OpponentTuning> offline;
  std::string photoEndpoint;
};

OpponentCatalog ParseOpponentCatalog(std::string_view json);
OpponentCatalog LoadOpponentCatalog(const std::filesystem::path& file);

}  // namespace opponents
