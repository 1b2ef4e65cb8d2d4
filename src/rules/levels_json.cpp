// The texts of the tuning and of the generated levels. Both are read from text, never from a file,
// and a text that does not hold what it should is refused whole with a log line.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "rules/levels.hpp"

namespace rules {
namespace {

using nlohmann::json;

// Writes the left end first and TileFrom reads it back in that order, so a tile keeps its
// orientation: 2-5 becomes [2,5].
json TileJson(const TileValue& tile) { return json::array({Pips(tile.leftEnd), Pips(tile.rightEnd)}); }

TileRef TileFrom(const json& value) {
  int left = value.at(0).get<int>();
  int right = value.at(1).get<int>();
  // An array that is too short has already thrown in at(); the size check here catches the longer
  // ones, such as [1,2,3].
  if (value.size() != 2 || left < 0 || left > 6 || right < 0 || right > 6) {
    throw std::invalid_argument("a tile is not two ends from 0 to 6");
  }
  return MakeTile(left, right);
}

std::vector<TileRef> TilesFrom(const json& value) {
  std::vector<TileRef> tiles;
  for (const auto& tile : value) tiles.push_back(TileFrom(tile));
  return tiles;
}

json DifficultyJson(const DifficultyLevel& level) {
  json weights = json::array();
  // Each entry has to hold a tile, as it is dereferenced here, although WeightOf would pass over
  // an empty one.
  for (const Weight& w : level.Weights) weights.push_back({{"Tile", TileJson(*w.Tile)}, {"TileWeight", w.TileWeight}});
  return {{"Level", level.Level},
          {"AmountOfDoubles", level.AmountOfDoubles},
          {"BoneyardTilesTries", level.BoneyardTilesTries},
          {"FirstDraw", level.FirstDraw},
          {"Weights", weights}};
}

DifficultyLevel DifficultyFrom(const json& value) {
  DifficultyLevel level;
  // A missing key keeps the default of the struct, but a key with a value of the wrong type
  // throws, and the whole text is refused.
  level.Level = value.value("Level", level.Level);
  level.AmountOfDoubles = value.value("AmountOfDoubles", level.AmountOfDoubles);
  level.BoneyardTilesTries = value.value("BoneyardTilesTries", level.BoneyardTilesTries);
  level.FirstDraw = value.value("FirstDraw", level.FirstDraw);
  if (value.contains("Weights")) {
    // The list replaces the default weights instead of adjusting them, so a tile it leaves out
    // weighs 0. Without the key all 28 defaults of 10 remain.
    level.Weights.clear();
    for (const auto& w : value.at("Weights")) {
      // A negative weight would let the weighted draw walk the deck for ever without taking a tile.
      int weight = w.at("TileWeight").get<int>();
      if (weight < 0) throw std::invalid_argument("a tile weight is negative");
      level.Weights.push_back({TileFrom(w.at("Tile")), weight});
    }
  }
  return level;
}

json LevelJson(const LevelData& level) {
  json player = json::array(), opponent = json::array();
  for (const auto& tile : level.playerTiles) player.push_back(TileJson(*tile));
  for (const auto& tile : level.opponentTiles) opponent.push_back(TileJson(*tile));
  return {{"id", level.id},
          {"playerTiles", player},
          {"opponentTiles", opponent},
          {"playerFirstDraw", level.playerFirstDraw},
          {"boneyardDrawTriesPlayer", level.boneyardDrawTriesPlayer},
          {"boneyardDrawTriesOpponent", level.boneyardDrawTriesOpponent}};
}

LevelData LevelFrom(const json& value) {
  LevelData level;
  // The id, both hands and the starter are required, since at() throws without them; only the draw
  // tries fall back to 0. The seed is not stored, because GetLevelData sets it on lookup.
  level.id = value.at("id").get<int>();
  level.playerTiles = TilesFrom(value.at("playerTiles"));
  level.opponentTiles = TilesFrom(value.at("opponentTiles"));
  level.playerFirstDraw = value.at("playerFirstDraw").get<bool>();
  level.boneyardDrawTriesPlayer = value.value("boneyardDrawTriesPlayer", 0);
  level.boneyardDrawTriesOpponent = value.value("boneyardDrawTriesOpponent", 0);
  return level;
}

// One record a line, so that a change to the data reads as a change to the lines it touches.
std::string LinesOf(const std::vector<json>& records, const char* indent) {
  std::string text;
  for (size_t i = 0; i < records.size(); ++i) {
    // JSON allows no comma after the last element, so of three records only the first two get one.
    // An empty list gives an empty text, which still fits between the caller's brackets.
    text += fmt::format("{}{}{}\n", indent, records[i].dump(), i + 1 < records.size() ? "," : "");
  }
  return text;
}

}  // namespace

std::string DominoesDifficultyLevels::ToJson() const {
  std::vector<json> player, opponent;
  for (const auto& level : Player) player.push_back(DifficultyJson(level));
  for (const auto& level : Opponent) opponent.push_back(DifficultyJson(level));
  // Doubled braces are fmt's escape for a single one. The closing brackets follow the placeholders
  // directly because LinesOf ends each record with a line break.
  return fmt::format("{{\n  \"Player\": [\n{}  ],\n  \"Opponent\": [\n{}  ]\n}}\n", LinesOf(player, "    "),
                     LinesOf(opponent, "    "));
}

std::optional<DominoesDifficultyLevels> DominoesDifficultyLevels::FromJson(std::string_view text) {
  // Catches parse errors, missing keys and the exceptions thrown by the helpers above alike. The
  // levels are built in a local, so a failure halfway hands nothing partial to the caller.
  try {
    json root = json::parse(text);
    DominoesDifficultyLevels levels;
    for (const auto& level : root.at("Player")) levels.Player.push_back(DifficultyFrom(level));
    for (const auto& level : root.at("Opponent")) levels.Opponent.push_back(DifficultyFrom(level));
    return levels;
  } catch (const std::exception& error) {
    engine::log::Warning("Levels", "The difficulty tuning could not be read: {}", error.what());
    return std::nullopt;
  }
}

std::string DominoesLevelsData::ToJson() const {
  std::string text = "{\n  \"levelsData\": {\n";
  size_t written = 0;
  for (const auto& [difficulty, levels] : levelsData) {
    std::vector<json> records;
    for (const auto& level : levels) records.push_back(LevelJson(level));
    // `written` is raised before the comparison, so with ten difficulties the tenth compares 10 <
    // 10 and gets no comma. The map is walked in ascending order, which keeps the text the same
    // for the same data.
    text += fmt::format("    \"{}\": [\n{}    ]{}\n", difficulty, LinesOf(records, "      "),
                        ++written < levelsData.size() ? "," : "");
  }
  return text + "  }\n}\n";
}

std::optional<DominoesLevelsData> DominoesLevelsData::FromJson(std::string_view text) {
  try {
    json root = json::parse(text);
    // The tuning inside stays empty, so it has to be filled from its own text before this object
    // can generate levels.
    DominoesLevelsData data;
    for (const auto& [key, levels] : root.at("levelsData").items()) {
      size_t used = 0;
      int difficulty = std::stoi(key, &used);
      // stoi reads "3x" as 3 and reports one character used out of two, which is refused here; a
      // key with no number at all makes stoi itself throw.
      if (used != key.size()) throw std::invalid_argument("a difficulty is not a number");
      // Creates the entry even for an empty array; CheckGetsHarder then reports that difficulty as
      // having no levels.
      auto& list = data.levelsData[difficulty];
      // The order in the text decides the position, and with it the number a seed uses, whatever
      // id the record carries.
      for (const auto& level : levels) list.push_back(LevelFrom(level));
    }
    return data;
  } catch (const std::exception& error) {
    engine::log::Warning("Levels", "The level data could not be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace rules
