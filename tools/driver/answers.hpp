// The driver's answers and the reading of its arguments, shared by its commands.
#pragma once

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

namespace driver {

inline nlohmann::json Ok() { return {{"ok", true}}; }
inline nlohmann::json Fail(std::string error) { return {{"ok", false}, {"error", std::move(error)}}; }

inline bool ToNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace driver
