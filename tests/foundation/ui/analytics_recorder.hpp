// An analytics service for tests: it keeps every event logged with parameters.
#pragma once

#include <string>
#include <vector>

#include "foundation/bus/analytics.hpp"
#include "foundation/bus/facade.hpp"

namespace foundation::testing {

class AnalyticsRecorder : public Subsystem {
 public:
  std::string ToString() const override { return "analytics recorder"; }
  void AddSupportedCommandGroups() override { commands.push_back(&CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
    if (&command == &CustomAnalyticsCommands::LogEvent) {
      if (const auto* event = std::any_cast<EventWithParameters>(&parameters)) events.push_back(*event);
      if (const auto* name = std::any_cast<std::string>(&parameters)) events.push_back({*name, {}});
    }
    return {};
  }
  std::vector<EventWithParameters> events;
};

// A bus with the recorder on it, and the shortcuts that reach it.
struct RecordedAnalytics {
  RecordedAnalytics() { bus.AddSystem(recorder); }
  Facade bus;
  AnalyticsRecorder recorder;
  CustomAnalyticsShortcuts shortcuts{bus};
};

}  // namespace foundation::testing
