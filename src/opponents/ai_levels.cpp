/*
 * Turns the level table into JSON text and back, keeping the order of the entries in both
 * directions. Reading is strict and throws at the first bad entry, so a caller never receives a
 * half-read table.
 */
#include "opponents/ai_levels.hpp"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace opponents {

// `ordered_json` keeps insertion order, where the default JSON type would sort the keys as text
// and put 10 before 2. A repeated level keeps its first place but takes the last chance.
std::string AiLevelsSerializer::Serialize(const AiLevelEntries& value) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [level, chance] : value) json[std::to_string(level)] = chance;
  return json.dump();
}

AiLevelEntries AiLevelsSerializer::Deserialize(const foundation::Text& text) {
  if (!text) throw std::invalid_argument("no text");
  // Malformed text throws the JSON library's own parse error here, not `invalid_argument`.
  const auto json = nlohmann::ordered_json::parse(*text);
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  AiLevelEntries entries;
  for (const auto& [key, chance] : json.items()) {
    int level = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    // The whole key has to be consumed: "3x" stops early and is refused, as are an empty key and a
    // number too large for an int.
    if (ec != std::errc() || end != key.data() + key.size()) throw std::invalid_argument("not an integer key");
    if (!chance.is_number()) throw std::invalid_argument("not a number");
    entries.emplace_back(level, chance.get<float>());
  }
  return entries;
}

// Only position counts from here on: entries 10 with 0.5 and 2 with 0.1 give 0.5, then 0.1.
std::vector<float> AiLevelValues(const AiLevelEntries& entries) {
  std::vector<float> values;
  for (const auto& entry : entries) values.push_back(entry.second);
  return values;
}

}  // namespace opponents
