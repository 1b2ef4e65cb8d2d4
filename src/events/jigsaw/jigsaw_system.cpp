/*
 * Works out what the stored progress and the remote settings mean for play. Each read of the piece
 * count or of a reward first runs the check that logs unusable remote values, then returns a
 * corrected one, so a bad setting never leaves here. WinPiece and RewardCollected are the two
 * writers of the progress: the first sets the pending flags and the second clears them one at a
 * time. PendingReward reads those flags in the same order, so the reward shown is the one the next
 * RewardCollected settles.
 */
#include "events/jigsaw/jigsaw_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "profile/reward_names.hpp"

namespace events {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }

constexpr int kFewestPieces = 2;
constexpr int kMostPieces = 16;
// What a piece and the whole picture pay when the remote reward cannot be granted.
constexpr int kPieceCoins = 10;
constexpr int kPictureCoins = 100;

// An id without a flight, an id that flies as Exp and an amount below 1 are all refused; callers
// then pay coins instead.
bool Grantable(const foundation::TL_Reward& reward) {
  auto flight = profile::FlightOf(reward.id);
  return flight && *flight != profile::RewardFlight::Exp && reward.amount >= 1;
}
}  // namespace

JigsawVariables::JigsawVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : progress(registry, Stored("jigsaw_progress"), {}),
      tutorialCompleted(registry, Stored("jigsaw_tutorial_completed"), false),
      homeTutorialShown(registry, Stored("jigsaw_home_tutorial_shown"), false),
      enabled(registry, remote, Stored("jigsaw_enabled")),
      tutorialEnabled(registry, remote, Stored("jigsaw_tutorial_enabled")),
      unlockLevel(registry, remote, Stored("jigsaw_unlock_level")),
      pieces(registry, remote, Stored("jigsaw_pieces")),
      pieceRewards(registry, remote, Stored("jigsaw_piece_rewards")),
      pictureReward(registry, remote, Stored("jigsaw_picture_reward")) {}

// Each value is compared with the copy last checked, so a warning is logged again only after the
// value changes. The copies start empty, which differs from any value, so the first call checks
// everything. Nothing is corrected here: the accessors do that themselves.
void JigsawSystem::CheckRemoteValues() const {
  const int pieces = variables_.pieces.Value();
  if (piecesChecked_ != pieces) {
    piecesChecked_ = pieces;
    if (pieces < kFewestPieces || pieces > kMostPieces) {
      engine::log::Warning("Jigsaw", "A picture of {} pieces is cut into {}", pieces,
                           std::clamp(pieces, kFewestPieces, kMostPieces));
    }
  }
  const auto& rewards = variables_.pieceRewards.Value().rewards;
  if (pieceRewardsChecked_ != rewards) {
    pieceRewardsChecked_ = rewards;
    if (rewards.empty()) engine::log::Warning("Jigsaw", "No piece rewards: each piece pays {} coins", kPieceCoins);
    for (size_t piece = 0; piece < rewards.size(); ++piece) {
      if (Grantable(rewards[piece])) continue;
      engine::log::Warning("Jigsaw", "Piece reward {} of {} \"{}\" cannot be granted: it pays {} coins", piece + 1,
                           rewards[piece].amount, rewards[piece].id, kPieceCoins);
    }
  }
  const auto& picture = variables_.pictureReward.Value();
  if (pictureRewardChecked_ != picture) {
    pictureRewardChecked_ = picture;
    if (!Grantable(picture)) {
      engine::log::Warning("Jigsaw", "The picture reward of {} \"{}\" cannot be granted: it pays {} coins",
                           picture.amount, picture.id, kPictureCoins);
    }
  }
}

int JigsawSystem::Pieces() const {
  CheckRemoteValues();
  return std::clamp(variables_.pieces.Value(), kFewestPieces, kMostPieces);
}

// The square root is rounded up so that columns times columns holds every piece: 9 pieces give 3
// columns, 10 give 4.
int JigsawSystem::Columns() const { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Pieces())))); }

foundation::TL_Reward JigsawSystem::PieceReward(int piece) const {
  CheckRemoteValues();
  const auto& rewards = variables_.pieceRewards.Value().rewards;
  if (rewards.empty()) return {"coins", kPieceCoins};
  // With three entries, piece 7 reads index 2. The empty list has to return before this, as its
  // upper bound would be -1.
  const auto& reward = rewards[static_cast<size_t>(std::clamp(piece, 0, static_cast<int>(rewards.size()) - 1))];
  return Grantable(reward) ? reward : foundation::TL_Reward{"coins", kPieceCoins};
}

foundation::TL_Reward JigsawSystem::PictureReward() const {
  CheckRemoteValues();
  const auto& reward = variables_.pictureReward.Value();
  return Grantable(reward) ? reward : foundation::TL_Reward{"coins", kPictureCoins};
}

// Returns the zero-based index of the piece won. With 9 pieces the ninth win returns 8, stores 9
// and leaves both rewards pending; a further call returns nothing and changes nothing.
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
  // Piece indexes start at 0, so the last piece won is the count less one. The reward is looked up
  // anew at each call, as only the flag is stored.
  if (progress.rewardPending && progress.piecesWon > 0) return PieceReward(progress.piecesWon - 1);
  if (progress.pictureRewardPending) return PictureReward();
  return std::nullopt;
}

// Settles one reward per call, so the last piece of a picture takes two calls: one for the piece,
// one for the picture.
void JigsawSystem::RewardCollected() {
  auto progress = variables_.progress.Value();
  if (progress.rewardPending) {
    progress.rewardPending = false;
  } else if (progress.pictureRewardPending) {
    // The fields not named return to their defaults, which empties the board and clears both flags
    // for the next picture.
    progress = {.picture = progress.picture + 1};
  }
  variables_.progress.SetValue(progress);
}

}  // namespace events
