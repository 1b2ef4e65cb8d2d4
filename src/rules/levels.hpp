// Pre-generated deals: both starting hands, who starts and the boneyard-draw settings, grouped by
// difficulty and named by seeds such as "3-17" (level 17 of difficulty 3). The tuning per difficulty
// drives the generator that fills them when the data is authored; play only looks them up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "rules/deck.hpp"
#include "rules/tile_value.hpp"

namespace rules {

struct Weight {
  TileRef Tile;
  int TileWeight = 10;
};

// The generator's tuning of one side at one difficulty.
struct DifficultyLevel {
  int Level = 1;
  int AmountOfDoubles = 1;
  int BoneyardTilesTries = 1;
  // This side should hold the higher doublet; for the player side it also decides who starts.
  bool FirstDraw = true;
  // One per double-six value in deck order (0-0, 0-1, ..., 6-6).
  std::vector<Weight> Weights = DefaultWeights();

  static std::vector<Weight> DefaultWeights();
  // The weight of the first entry with the ends of `tile`, in either order; 0 when none has them.
  int WeightOf(const TileValue& tile) const;
};

struct DominoesDifficultyLevels {
  std::vector<DifficultyLevel> Player;
  std::vector<DifficultyLevel> Opponent;

  // The first tuning of that difficulty, or null.
  const DifficultyLevel* GetPlayerDifficultyLevelData(int difficulty) const;
  const DifficultyLevel* GetOpponentDifficultyLevelData(int difficulty) const;

  std::string ToJson() const;
  // Logs and gives nothing for a text that is not a tuning.
  static std::optional<DominoesDifficultyLevels> FromJson(std::string_view text);
};

struct LevelData {
  int id = 0;
  // Values of their own; a deal takes the deck's values with the same ends.
  std::vector<TileRef> playerTiles;
  std::vector<TileRef> opponentTiles;
  bool playerFirstDraw = false;
  int boneyardDrawTriesPlayer = 0;
  int boneyardDrawTriesOpponent = 0;
  // The seed under which the level was last looked up.
  std::string seed;
};

// What a difficulty's levels deal on average: the pips and doublets of each side's hand and how
// often the human starts. The tuning is checked by these getting harder from one difficulty to the next.
struct DifficultySummary {
  double playerPips = 0;
  double opponentPips = 0;
  double playerDoublets = 0;
  double opponentDoublets = 0;
  double playerStarts = 0;
  // How often the human holds the highest doublet dealt.
  double playerHighestDoublet = 0;

  static DifficultySummary Of(const std::vector<LevelData>& levels);
};

class DominoesLevelsData {
 public:
  static constexpr int MIN_DIFFICULTY = 1;
  static constexpr int MAX_DIFFICULTY = 10;
  static constexpr int LEVELS_COUNT = 100;
  static constexpr int kHandSize = 7;

  // Null, after its log line, for a seed that names no level or is not two decimal numbers.
  const LevelData* GetLevelData(const std::string& seed);

  // Refills every difficulty with LEVELS_COUNT levels from the tuning.
  void GenerateLevels(engine::Random& random);
  // A new level of that difficulty, its id and seed unset. The tuning must cover the difficulty.
  LevelData GenerateLevel(int difficulty, engine::Random& random) const;
  // Deals `amount` values from the deck: first the tuning's doublets, then non-doublets by weight.
  static void AddRandomTilesToPlayerHand(Deck& deck, std::vector<TileRef>& hand, const DifficultyLevel& diff,
                                         int amount, engine::Random& random);
  // The first doublet of the highest rank, or null.
  static TileRef GetHighestDoubletTile(const std::vector<TileRef>& tiles);

  // Empty when, from each difficulty to the next, the human's hand has fewer pips, the opponent's
  // more, and the human starts and holds the highest doublet no more often; else what goes wrong.
  std::string CheckGetsHarder() const;
  // Seeds of the levels of a difficulty that are kindest to the human: the human starts and holds
  // the highest doublet, and the hands differ most in the human's favour.
  std::vector<std::string> GentlestSeeds(int difficulty, int count) const;

  // The levels only; the tuning is kept in a text of its own.
  std::string ToJson() const;
  static std::optional<DominoesLevelsData> FromJson(std::string_view text);

  DominoesDifficultyLevels levelsDiffculty;
  // Element k of a difficulty's list is level k + 1.
  std::map<int, std::vector<LevelData>> levelsData;
};

}  // namespace rules
