/*
 * Stores an analytics parameter as a name, a typed value and a type tag, and formats the three for
 * reading.
 */
#include "foundation/bus/analytics.hpp"

#include <fmt/format.h>

namespace foundation {

Parameter::Parameter(std::string name, std::string value)
    : parameterName(std::move(name)), parameterValue(std::move(value)), parameterType(ParameterType::String) {}

// The explicit `std::string` matters: a bare literal converts to bool in preference to
// `std::string`, so the constructor would delegate to itself. Booleans therefore carry the String
// type.
Parameter::Parameter(std::string name, bool value)
    : Parameter(std::move(name), std::string(value ? "true" : "false")) {}

Parameter::Parameter(std::string name, int64_t value)
    : parameterName(std::move(name)), parameterValue(value), parameterType(ParameterType::Long) {}

Parameter::Parameter(std::string name, double value)
    : parameterName(std::move(name)), parameterValue(value), parameterType(ParameterType::Double) {}

std::string Parameter::ToString() const {
  constexpr const char* kTypes[] = {"String", "Long", "Double"};
  const std::string value = std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return fmt::format("{}", v);
      },
      parameterValue);
  // The tag indexes `kTypes`, so that array must keep the order of the `ParameterType`
  // enumerators. A `level` of 12 reads "level: 12 (Long)".
  return fmt::format("{}: {} ({})", parameterName, value, kTypes[static_cast<int>(parameterType)]);
}

}  // namespace foundation
