/*
 * Reads the opponent data from JSON into a catalog whose two lists are never empty. Loading passes
 * the file's text to ParseOpponentCatalog, which reads the shared names first, because ReadList
 * needs them for the online and the offline opponents. Damage is handled at two levels: a missing
 * or empty list gets one fallback opponent of its own, while an exception during parsing replaces
 * the whole catalog.
 */
#include "opponents/opponent_catalog.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace opponents {
namespace {

using Json = nlohmann::ordered_json;

OpponentTuning Fallback(const char* id) {
  return {.id = id, .names = {"Alex"}, .portraits = {1}, .aiLevels = {{1, 0.5f}}, .moveTimeMin = 1, .moveTimeMax = 2};
}

// Missing keys take defaults, but a key holding the wrong type makes `value` throw, which ends the
// parsing of the whole catalog.
OpponentTuning ReadOpponent(const Json& json, const std::vector<std::string>& sharedNames) {
  OpponentTuning tuning;
  tuning.id = json.value("id", std::string());
  tuning.names = json.value("names", sharedNames);
  // The default above covers only a missing key; a list that is present but empty needs this
  // second step.
  if (tuning.names.empty()) tuning.names = sharedNames;
  tuning.portraits = json.value("portraits", std::vector<int>());
  if (json.contains("ai_levels")) tuning.aiLevels = AiLevelsSerializer::Deserialize(json.at("ai_levels").dump());
  tuning.moveTimeMin = json.value("move_time_min", tuning.moveTimeMin);
  tuning.moveTimeMax = json.value("move_time_max", tuning.moveTimeMax);
  return tuning;
}

std::vector<OpponentTuning> ReadList(const Json& root, const char* key, const std::vector<std::string>& names) {
  std::vector<OpponentTuning> list;
  for (const auto& entry : root.value(key, Json::array())) list.push_back(ReadOpponent(entry, names));
  if (list.empty()) {
    engine::log::Error("Opponents", "The opponent data has no {} opponents", key);
    list.push_back(Fallback(key));
  }
  return list;
}

}  // namespace

OpponentCatalog ParseOpponentCatalog(std::string_view json) {
  try {
    const auto root = Json::parse(json);
    const auto names = root.value("names", std::vector<std::string>());
    return {.online = ReadList(root, "online", names),
            .offline = ReadList(root, "offline", names),
            .photoEndpoint = root.value("photo_endpoint", std::string())};
  } catch (const std::exception& error) {
    engine::log::Error("Opponents", "The opponent data is unreadable: {}", error.what());
    return {.online = {Fallback("online")}, .offline = {Fallback("offline")}, .photoEndpoint = {}};
  }
}

OpponentCatalog LoadOpponentCatalog(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the text empty. Json::parse throws on that, so the caller
  // still gets the fallback catalog.
  if (!in) engine::log::Error("Opponents", "Cannot read {}", file.string());
  return ParseOpponentCatalog(text.str());
}

}  // namespace opponents
