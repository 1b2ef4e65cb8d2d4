// Builds the summary record of the round just played from the two seats.
#pragma once

#include "match/match_services.hpp"
#include "match/summary_data.hpp"

namespace opponents {
class Player;
}

namespace match {

SummaryData GetSummaryData(const opponents::Player& human, const PlayerProfile& profile, const opponents::Player& bot,
                           int round, rules::EMode mode, int targetScore);

}  // namespace match
