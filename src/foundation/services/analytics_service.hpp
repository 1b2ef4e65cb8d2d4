// The local analytics and attribution services: each event becomes a JSON line in a size-capped
// file beside the progress, and analytics events are also kept in memory until a tool asks for them.
// Nothing leaves the machine.
#pragma once

#include <deque>
#include <nlohmann/json.hpp>

#include "foundation/bus/analytics.hpp"
#include "foundation/bus/subsystem.hpp"
#include "foundation/services/json_lines_file.hpp"

namespace platform {
class CrashLog;
class WallClock;
}  // namespace platform

namespace foundation {

class AnalyticsService : public Subsystem {
 public:
  static constexpr size_t kDefaultCap = size_t{512} * 1024;
  // Kept for tools that ask; the oldest go first when nobody asks.
  static constexpr size_t kKeptEvents = 1000;

  AnalyticsService(std::filesystem::path file, const platform::WallClock& clock, platform::CrashLog* crashLog = nullptr,
                   size_t capBytes = kDefaultCap);

  std::string ToString() const override { return "AnalyticsService"; }
  void AddSupportedCommandGroups() override { commands.push_back(&CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

  // `{name, parameters}` of each event since the last call.
  nlohmann::json TakeEvents();

 private:
  void Event(const std::string& name, nlohmann::ordered_json parameters);
  void Write(nlohmann::ordered_json line);

  JsonLinesFile file_;
  const platform::WallClock& clock_;
  platform::CrashLog* crashLog_;
  std::deque<nlohmann::json> events_;
};

class AttributionService : public Subsystem {
 public:
  AttributionService(std::filesystem::path file, const platform::WallClock& clock,
                     size_t capBytes = AnalyticsService::kDefaultCap)
      : file_(std::move(file), capBytes), clock_(clock) {}

  std::string ToString() const override { return "AttributionService"; }
  void AddSupportedCommandGroups() override { commands.push_back(&AttributionCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

 private:
  JsonLinesFile file_;
  const platform::WallClock& clock_;
};

}  // namespace foundation
