#include "foundation/variables/serializers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace foundation {
namespace {

template <typename N>
N ParseInteger(const Text& text) {
  if (!text) return 0;
  N value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  return ec == std::errc() && end == text->data() + text->size() ? value : 0;
}

}  // namespace

std::string IntSerializer::Serialize(int value) { return std::to_string(value); }
int IntSerializer::Deserialize(const Text& text) { return ParseInteger<int>(text); }

std::string LongSerializer::Serialize(int64_t value) { return std::to_string(value); }
int64_t LongSerializer::Deserialize(const Text& text) { return ParseInteger<int64_t>(text); }

std::string BoolSerializer::Serialize(bool value) { return value ? "True" : "False"; }

bool BoolSerializer::Deserialize(const Text& text) {
  if (!text) return false;
  std::string lower = *text;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true";
}

std::string FloatSerializer::Serialize(float value) { return fmt::format("{}", value); }

float FloatSerializer::Deserialize(const Text& text) {
  if (!text) return 0;
  std::string normal = *text;
  std::ranges::replace(normal, ',', '.');
  float value = 0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  return ec == std::errc() && end == normal.data() + normal.size() && std::isfinite(value) ? value : 0;
}

}  // namespace foundation
