/*
 * Turns the shared difficulty record and the table of AI levels into yes-or-no rolls, and settles
 * who opens a random deal. FirstDraw rolls the starter first and then compares both hands, so they
 * must be dealt by then; if the starter's tiles do not justify opening, the two sides exchange
 * their highest ones. The rolls go through DrawResult and draw on one shared random source.
 */
#include "opponents/difficulty_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace opponents {
namespace {

// Runs before the delegated constructor binds its reference, so the starting level comes from the
// synced record.
const foundation::GameData& Synced(foundation::DifficultyVariable_Configurable& difficulty) {
  difficulty.Sync(true);
  return difficulty.Value();
}

}  // namespace

DifficultyController::DifficultyController(foundation::DifficultyVariable_Configurable& difficulty,
                                           std::vector<float> aiLevels, engine::Random& random)
    : DifficultyController(Synced(difficulty), std::move(aiLevels), random) {}

DifficultyController::DifficultyController(const foundation::GameData& difficulty, std::vector<float> aiLevels,
                                           engine::Random& random)
    : difficultyData_(difficulty), aiLevels_(std::move(aiLevels)), aiLevel_(0), random_(random) {
  aiLevel_ = ClampedLevel(difficultyData_.opponentDifficulty);
}

int DifficultyController::ClampedLevel(int level) const {
  // The inner max keeps the upper bound at 1 for an empty table, since std::clamp needs its bounds
  // in order. With three levels, 0 becomes 1 and 7 becomes 3.
  return std::clamp(level, 1, std::max(1, static_cast<int>(aiLevels_.size())));
}

void DifficultyController::SetAiLevel(int currentAiLevel) {
  aiLevel_ = ClampedLevel(currentAiLevel);
  if (aiLevel_ != currentAiLevel) engine::log::Warning("AI", "AI level {} is outside the table", currentAiLevel);
  engine::log::Info("AI", "AI level {}", aiLevel_);
}

bool DifficultyController::DrawResult(float threshold) { return random_.Chance(threshold); }

bool DifficultyController::IsOpponentDifficultMove() {
  if (aiLevels_.empty()) return true;
  // The table holds chances of a plain move, hence the complement: 0.25 at level 2 (index 1) gives
  // a 0.75 chance of following the rules.
  return DrawResult(1.0f - aiLevels_[static_cast<size_t>(aiLevel_ - 1)]);
}

void DifficultyController::FirstDraw(Player& playerOne, Player& botPlayer) {
  const bool humanStarts = DrawResult(difficultyData_.firstDraw);
  Player& starter = humanStarts ? playerOne : botPlayer;
  const Player& other = humanStarts ? botPlayer : playerOne;
  playerToStart_ = &starter;
  const int starterDoublet = starter.GetHighestDoublet(), otherDoublet = other.GetHighestDoublet();
  // The starter may keep its hand with a strictly higher doublet or, when neither side has one, a
  // strictly higher rank. Doublets 3 against 5 fail both tests and lead to an exchange, as does a
  // tie in rank.
  const bool keepsDoublet = starterDoublet >= 0 && starterDoublet > otherDoublet;
  const bool keepsRank = starterDoublet < 0 && otherDoublet < 0 && starter.GetHighestRank() > other.GetHighestRank();
  if (!keepsDoublet && !keepsRank) SwitchHighestTilesInHand(playerOne, botPlayer);
}

void DifficultyController::SwitchHighestTilesInHand(Player& playerOne, Player& botPlayer) {
  const bool byRank = playerOne.GetHighestDoublet() < 0 || botPlayer.GetHighestDoublet() < 0;
  // Both tiles are picked before either hand changes, as a later lookup could find the tile just
  // received.
  auto mine = byRank ? playerOne.GetHighestRankTile() : playerOne.GetHighestDoubletTile();
  auto theirs = byRank ? botPlayer.GetHighestRankTile() : botPlayer.GetHighestDoubletTile();
  if (!mine || !theirs) return;
  board::HandView* view = playerOne.HandView() != nullptr ? playerOne.HandView() : botPlayer.HandView();
  if (view != nullptr) view->SwapTilePlaces(*mine, *theirs);
  botPlayer.SwitchTilesInHand(theirs, mine);
  playerOne.SwitchTilesInHand(mine, theirs);
}

}  // namespace opponents
