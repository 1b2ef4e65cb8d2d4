// Analytics events and the shortcuts that send them over the bus. Nothing is queued: events sent
// before an analytics service exists are lost, by design, as they would be on a device without one.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/bus/facade.hpp"

namespace foundation {

enum class ParameterType { String = 0, Long = 1, Double = 2 };

struct Parameter {
  Parameter(std::string name, std::string value);
  Parameter(std::string name, const char* value) : Parameter(std::move(name), std::string(value)) {}
  Parameter(std::string name, bool value);
  Parameter(std::string name, int64_t value);
  Parameter(std::string name, int value) : Parameter(std::move(name), int64_t{value}) {}
  Parameter(std::string name, double value);

  // "name: value (Type)".
  std::string ToString() const;

  std::string parameterName;
  std::variant<std::string, int64_t, double> parameterValue;
  ParameterType parameterType;
};

// What LogEvent carries, in its three forms.
using EventWithParameters = std::pair<std::string, std::vector<Parameter>>;
using SingleValue = std::variant<std::string, double, int64_t, int32_t>;
using EventWithValue = std::tuple<std::string, std::string, SingleValue>;

class CustomAnalyticsShortcuts {
 public:
  explicit CustomAnalyticsShortcuts(Facade& bus) : bus_(bus) {}

  void LogEvent(const std::string& name) { Send(CustomAnalyticsCommands::LogEvent, name); }
  void LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    Send(CustomAnalyticsCommands::LogEvent, EventWithParameters{name, std::move(parameters)});
  }
  template <typename V>
    requires std::is_constructible_v<SingleValue, V>
  void LogEvent(const std::string& name, const std::string& parameterName, V value) {
    Send(CustomAnalyticsCommands::LogEvent, EventWithValue{name, parameterName, SingleValue(std::move(value))});
  }
  void SetUserProperty(const std::string& name, const std::string& property) {
    Send(CustomAnalyticsCommands::SetUserProperty, std::pair{name, property});
  }
  void LogException(const std::string& message, const std::string& path) {
    Send(CustomAnalyticsCommands::LogException, ExceptionReport{message, path});
  }

 private:
  void Send(const Command& command, std::any parameters) { bus_.Execute(command, parameters, false); }

  Facade& bus_;
};

}  // namespace foundation
