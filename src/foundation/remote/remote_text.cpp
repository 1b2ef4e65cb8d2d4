/*
 * Turns a whole text into a typed value or throws, with numbers parsed in a wider type before
 * their range is checked; Mismatch runs the same readers just to turn their exception into a
 * message.
 */
#include "foundation/remote/remote_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace foundation::remote_text {
namespace {

// from_chars skips no leading spaces and the end check refuses leftovers, so " 12", "12abc" and an
// empty text all give "not a number".
template <typename N>
N ParseWhole(std::string_view text) {
  N value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) throw std::out_of_range("out of range");
  if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number");
  return value;
}

}  // namespace

bool ReadBool(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw std::invalid_argument("not a boolean");
}

int ReadInt(std::string_view text) {
  const auto wide = ParseWhole<int64_t>(text);
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    throw std::out_of_range("out of range");
  }
  return static_cast<int>(wide);
}

float ReadFloat(std::string_view text) {
  std::string normal(text);
  // "1,5" reads as 1.5, while "1,234.5" becomes "1.234.5" and is refused at the second point.
  std::ranges::replace(normal, ',', '.');
  const auto wide = ParseWhole<double>(normal);
  // from_chars accepts "inf" and "nan", and 1e39 fits a double but not a float.
  if (!std::isfinite(wide) || std::abs(wide) > std::numeric_limits<float>::max()) {
    throw std::out_of_range("out of range");
  }
  return static_cast<float>(wide);
}

nlohmann::json ReadObject(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw std::invalid_argument("not JSON");
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  return json;
}

// An integer model also counts as a number, so its test must come first; string, object and array
// models pass unread.
std::optional<std::string> Mismatch(std::string_view text, const nlohmann::json& model) {
  try {
    if (model.is_boolean())
      ReadBool(text);
    else if (model.is_number_integer())
      ReadInt(text);
    else if (model.is_number())
      ReadFloat(text);
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace foundation::remote_text
