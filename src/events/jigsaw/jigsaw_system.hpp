// The jigsaw event: a picture cut into pieces, each won by a won match, in order. Each piece pays a
// reward from a remote list, and the whole picture one more; then the next picture starts. The
// progress is stored, so a restart finds the pieces won and a reward not yet collected.
#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"

namespace events {

struct JigsawProgress {
  int picture = 0;
  int piecesWon = 0;
  // The reward of the last piece won, or of the whole picture, still to be collected.
  bool rewardPending = false;
  bool pictureRewardPending = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JigsawProgress, picture, piecesWon, rewardPending, pictureRewardPending)

struct JigsawVariables {
  JigsawVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  foundation::RecordVariable<JigsawProgress> progress;
  // The popup that tells of the event has shown.
  foundation::BoolVariable tutorialCompleted;
  // Home has pointed at the jigsaw's tile once it opened.
  foundation::BoolVariable homeTutorialShown;
  foundation::BoolVariable_Configurable enabled;
  foundation::BoolVariable_Configurable tutorialEnabled;
  foundation::IntVariable_Configurable unlockLevel;
  // The picture's pieces, 2 to 16, laid out in a square grid.
  foundation::IntVariable_Configurable pieces;
  foundation::MultipleRewardsVariable_Configurable pieceRewards;
  foundation::RewardVariable_Configurable pictureReward;
};

// The jigsaw package's piece difficulty.
enum class EPieceType { None = 0, Easy = 1, Normal = 2, Hard = 3 };

class JigsawSystem {
 public:
  static constexpr int kPictures = 2;

  explicit JigsawSystem(JigsawVariables& variables) : variables_(variables) {}

  bool IsEventEnabled() const { return variables_.enabled.Value(); }
  bool UnlockLvlReached(int level) const { return level >= variables_.unlockLevel.Value(); }
  // Kept to 2 to 16 whatever the remote value says.
  int Pieces() const;
  int Columns() const;
  int Picture() const { return variables_.progress.Value().picture % kPictures; }
  int PiecesWon() const { return variables_.progress.Value().piecesWon; }
  bool IsComplete() const { return PiecesWon() >= Pieces(); }
  // The reward of a piece: the remote list's entry, the last entry for pieces past its end.
  foundation::TL_Reward PieceReward(int piece) const;
  foundation::TL_Reward PictureReward() const;

  // A won match reveals the next piece and leaves its reward to collect; none once complete.
  std::optional<int> WinPiece();
  // The reward waiting to be collected, if any: the piece's first, then the picture's.
  std::optional<foundation::TL_Reward> PendingReward() const;
  // Marks the waiting reward collected; after the picture's the next picture begins.
  void RewardCollected();

 private:
  // Tells once of each remote value that is corrected before use.
  void CheckRemoteValues() const;

  JigsawVariables& variables_;
  mutable std::optional<int> piecesChecked_;
  mutable std::optional<std::vector<foundation::TL_Reward>> pieceRewardsChecked_;
  mutable std::optional<foundation::TL_Reward> pictureRewardChecked_;
};

}  // namespace events
