// The chances that make one match easier or harder for the human: who opens a random deal (with
// the opening tiles evened out), whether each bot move follows the move rules or is a plain one,
// and whether each boneyard draw of either side is lucky. It reads the opponent's shared difficulty
// record at every call, so a change of that record applies from the next call on.
#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "foundation/remote/records.hpp"
#include "opponents/player.hpp"

namespace opponents {

class DifficultyController {
 public:
  // Takes the variable's remote value again first, then keeps its record object.
  DifficultyController(foundation::DifficultyVariable_Configurable& difficulty, std::vector<float> aiLevels,
                       engine::Random& random);
  // `aiLevels` holds the chance of a plain move per AI level, level 1 first.
  DifficultyController(const foundation::GameData& difficulty, std::vector<float> aiLevels, engine::Random& random);

  Player* PlayerToStartRound() const { return playerToStart_; }
  // A seeded deal names its starter itself.
  void SetPlayerToStart(Player* player) { playerToStart_ = player; }
  int AiLevel() const { return aiLevel_; }
  // A level outside the table is clamped into it.
  void SetAiLevel(int currentAiLevel);

  // False for 0 without drawing; otherwise a draw from [0, 1] not above `threshold`.
  bool DrawResult(float threshold);
  void FirstDraw(Player& playerOne, Player& botPlayer);
  void SwitchHighestTilesInHand(Player& playerOne, Player& botPlayer);
  // With no AI levels at all every move follows the rules.
  bool IsOpponentDifficultMove();
  bool IsOpponentBoneyardLuckyDraw() { return DrawResult(difficultyData_.boneyardLuckinessOpponent); }
  bool IsPlayerBoneyardLuckyDraw() { return DrawResult(difficultyData_.boneyardLuckinessPlayer); }

 private:
  int ClampedLevel(int level) const;

  const foundation::GameData& difficultyData_;
  Player* playerToStart_ = nullptr;
  std::vector<float> aiLevels_;
  int aiLevel_;
  engine::Random& random_;
};

}  // namespace opponents
