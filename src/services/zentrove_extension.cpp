/*
 * Names the milestone for a finished round or bonus game and sends it over the bus. Both outcomes
 * meet in SendResult, which joins scope, result and mode word; SendZentroveMilestone logs the name
 * and executes the bus command with it.
 */
#include "services/zentrove_extension.hpp"

#include "engine/core/log.hpp"
#include "foundation/bus/command.hpp"

namespace services {
namespace {
// The milestone's word for each mode; empty for a mode the partner does not know.
std::string ModeWord(rules::EMode mode) {
  switch (mode) {
    case rules::EMode::Draw:
      return "draw";
    case rules::EMode::Block:
      return "block";
    case rules::EMode::AllFives:
      return "allfives";
  }
  return {};
}
}  // namespace

void ZentroveExtension::RoundWon(rules::EMode mode, bool bonusGame) { SendResult(mode, bonusGame, true); }

void ZentroveExtension::RoundLost(rules::EMode mode, bool bonusGame) { SendResult(mode, bonusGame, false); }

void ZentroveExtension::SendResult(rules::EMode mode, bool bonusGame, bool won) {
  auto word = ModeWord(mode);
  // Without a mode word nothing is sent, rather than a name cut short at "round_won_".
  if (word.empty()) return;
  std::string what = bonusGame ? "bonus_game_" : "round_";
  // A bonus game lost in Block gives "bonus_game_lost_block".
  SendZentroveMilestone(what + (won ? "won_" : "lost_") + word);
}

void ZentroveExtension::SendZentroveMilestone(const std::string& milestoneName) {
  engine::log::Debug("Zentrove", "Zentrove milestone: {}", milestoneName);
  bus_.Execute(foundation::ZentroveCommands::FireMilestone, milestoneName);
}

}  // namespace services
