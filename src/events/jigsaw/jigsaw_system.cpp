#include "events/jigsaw/jigsaw_system.hpp"

#include <algorithm>
#include <cmath>

#include "profile/reward_names.hpp"

namespace events {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }

constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 16;

bool Grantable(const foundation::TL_Reward& reward) {
  auto flight = profile::FlightOf(reward.id);
  return flight && *flight != profile::RewardFlight::Exp && reward.amount >= 1;
}
}  // namespace

JigsawVariables::JigsawVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : progress(registry, Stored("jigsaw_progress"), {}),
      tutorialCompleted(registry, Stored("jigsaw_tutorial_completed"), false),
      enabled(registry, remote, Stored("jigsaw_enabled")),
      tutorialEnabled(registry, remote, Stored("jigsaw_tutorial_enabled")),
      unlockLevel(registry, remote, Stored("jigsaw_unlock_level")),
      pieces(registry, remote, Stored("jigsaw_pieces")),
      pieceRewards(registry, remote, Stored("jigsaw_piece_rewards")),
      pictureReward(registry, remote, Stored("jigsaw_picture_reward")) {}

int JigsawSystem::Pieces() const { return std::clamp(variables_.pieces.Value(), kFewestPieces, kMostPieces); }

int JigsawSystem::Columns() const { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Pieces())))); }

foundation::TL_Reward JigsawSystem::PieceReward(int piece) const {
  const auto& rewards = variables_.pieceRewards.Value().rewards;
  if (rewards.empty()) return {"coins", 10};
  const auto& reward = rewards[static_cast<size_t>(std::clamp(piece, 0, static_cast<int>(rewards.size()) - 1))];
  return Grantable(reward) ? reward : foundation::TL_Reward{"coins", 10};
}

foundation::TL_Reward JigsawSystem::PictureReward() const {
  const auto& reward = variables_.pictureReward.Value();
  return Grantable(reward) ? reward : foundation::TL_Reward{"coins", 100};
}

std::optional<int> JigsawSystem::WinPiece() {
  auto progress = variables_.progress.Value();
  if (progress.piecesWon >= Pieces()) return std::nullopt;
  const int piece = progress.piecesWon++;
  progress.rewardPending = true;
  progress.pictureRewardPending = progress.piecesWon >= Pieces();
  variables_.progress.SetValue(progress);
  return piece;
}

std::optional<foundation::TL_Reward> JigsawSystem::PendingReward() const {
  const auto& progress = variables_.progress.Value();
  if (progress.rewardPending && progress.piecesWon > 0) return PieceReward(progress.piecesWon - 1);
  if (progress.pictureRewardPending) return PictureReward();
  return std::nullopt;
}

void JigsawSystem::RewardCollected() {
  auto progress = variables_.progress.Value();
  if (progress.rewardPending) {
    progress.rewardPending = false;
  } else if (progress.pictureRewardPending) {
    progress = {.picture = progress.picture + 1};
  }
  variables_.progress.SetValue(progress);
}

}  // namespace events
