/*
 * Receives bus commands and appends each as a JSON line stamped with the time. Commands are
 * recognised by address and their parameters by exact type, so a payload of another type is
 * ignored without an error. Analytics events take a second path into a bounded queue in memory,
 * which TakeEvents empties without touching the file.
 */
#include "foundation/services/analytics_service.hpp"

#include "engine/core/log.hpp"
#include "platform/crash_log.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {
namespace {

// In the order sent, as the file keeps them.
nlohmann::ordered_json ToJson(const std::vector<Parameter>& parameters) {
  auto object = nlohmann::ordered_json::object();
  // A repeated name keeps its first position but takes the last value.
  for (const auto& p : parameters) std::visit([&](const auto& v) { object[p.parameterName] = v; }, p.parameterValue);
  return object;
}

}  // namespace

AnalyticsService::AnalyticsService(std::filesystem::path file, const platform::WallClock& clock,
                                   platform::CrashLog* crashLog, size_t capBytes)
    : file_(std::move(file), capBytes), clock_(clock), crashLog_(crashLog) {}

std::any AnalyticsService::ExecuteCommand(const Command& command, const std::any& parameters) {
  if (&command == &CustomAnalyticsCommands::LogEvent) {
    // Each cast gives null unless the payload holds exactly that type, so at most one of the three
    // forms logs an event.
    if (const auto* name = std::any_cast<std::string>(&parameters)) Event(*name, nlohmann::ordered_json::object());
    if (const auto* event = std::any_cast<EventWithParameters>(&parameters)) Event(event->first, ToJson(event->second));
    if (const auto* event = std::any_cast<EventWithValue>(&parameters)) {
      const auto& [name, key, value] = *event;
      std::visit([&](const auto& v) { Event(name, {{key, v}}); }, value);
    }
  } else if (&command == &CustomAnalyticsCommands::SetUserProperty) {
    if (const auto* p = std::any_cast<std::pair<std::string, std::string>>(&parameters)) {
      Write({{"user_property", p->first}, {"value", p->second}});
    }
  } else if (&command == &CustomAnalyticsCommands::LogException) {
    if (const auto* report = std::any_cast<ExceptionReport>(&parameters)) {
      Write({{"exception", report->message}, {"path", report->path}});
      if (crashLog_) crashLog_->Line("exception: " + report->message);
    }
  }
  return {};
}

void AnalyticsService::Event(const std::string& name, nlohmann::ordered_json parameters) {
  // The parameters are copied into the line first, because the next statement moves them into the
  // queue.
  Write({{"event", name}, {"parameters", parameters}});
  events_.push_back({{"name", name}, {"parameters", std::move(parameters)}});
  // The 1001st waiting event pushes out the first.
  if (events_.size() > kKeptEvents) events_.pop_front();
}

void AnalyticsService::Write(nlohmann::ordered_json line) {
  line["time"] = clock_.UnixSeconds();
  // Compact output escapes line breaks inside strings, which keeps one record to one line. Invalid
  // UTF-8 is replaced, where the default handler would throw.
  file_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// Returns the events oldest first, or an empty array when none are waiting.
nlohmann::json AnalyticsService::TakeEvents() {
  auto list = nlohmann::json::array();
  for (auto& event : events_) list.push_back(std::move(event));
  events_.clear();
  return list;
}

std::any AttributionService::ExecuteCommand(const Command& command, const std::any& parameters) {
  const auto* name = std::any_cast<std::string>(&parameters);
  if (&command == &AttributionCommands::TrackEvent && name) {
    nlohmann::json line = {{"attribution", *name}, {"time", clock_.UnixSeconds()}};
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  return {};
}

}  // namespace foundation
