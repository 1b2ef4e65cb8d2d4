/*
 * Writes each milestone named by a bus command as one timestamped JSON line.
 */
#include "foundation/services/partner_service.hpp"

#include <nlohmann/json.hpp>

#include "platform/wall_clock.hpp"

namespace foundation {

std::any PartnerService::ExecuteCommand(const Command& command, const std::any& parameters) {
  const auto* milestone = std::any_cast<std::string>(&parameters);
  // Both the command's address and a std::string payload must match; otherwise nothing is written.
  if (&command == &ZentroveCommands::FireMilestone && milestone) {
    nlohmann::json line = {{"milestone", *milestone}, {"time", clock_.UnixSeconds()}};
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return {};
}

}  // namespace foundation
