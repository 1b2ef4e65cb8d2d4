// The local partner-rewards service: each milestone the game names becomes a JSON line in a
// size-capped file beside the progress, for whoever looks after the partner app to read. Nothing
// leaves the machine.
#pragma once

#include <filesystem>

#include "foundation/bus/subsystem.hpp"
#include "foundation/services/json_lines_file.hpp"

namespace platform {
class WallClock;
}

namespace foundation {

class PartnerService : public Subsystem {
 public:
  static constexpr size_t kDefaultCap = size_t{256} * 1024;

  PartnerService(std::filesystem::path file, const platform::WallClock& clock, size_t capBytes = kDefaultCap)
      : file_(std::move(file), capBytes), clock_(clock) {}

  std::string ToString() const override { return "PartnerService"; }
  void AddSupportedCommandGroups() override { commands.push_back(&ZentroveCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

 private:
  JsonLinesFile file_;
  const platform::WallClock& clock_;
};

}  // namespace foundation
