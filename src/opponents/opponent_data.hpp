// One kind of computer opponent: the names and portraits it may show, its difficulty record, its
// AI-level table and its online think times. The match settings draw one for every match; its
// name and picture for that match then stay on it, and every reader (panel, summary, matchmaking)
// sees the same. Remote variables may replace the built-in names, AI levels and think times.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/task/task.hpp"
#include "foundation/remote/records.hpp"
#include "opponents/ai_levels.hpp"
#include "opponents/opponent_photos.hpp"

namespace opponents {

// What the game's data gives for one opponent.
struct OpponentTuning {
  std::string id;
  std::vector<std::string> names;
  std::vector<int> portraits;  // numbers of the built-in portraits, from 1
  AiLevelEntries aiLevels;
  float moveTimeMin = 1.0f;  // seconds
  float moveTimeMax = 2.0f;
};

// The built-in portraits by number, from 1; the default picture for any other number.
const engine::SpriteFrame& Portrait(int number);
int PortraitCount();

class OpponentData {
 public:
  explicit OpponentData(OpponentTuning tuning);

  // Remote replacements; each may be null, and an empty remote list leaves the built-in one.
  void SetRemoteNames(const foundation::StringArrayVariable* names) { remoteNames_ = names; }
  void SetRemoteAiLevels(const AiLevelsTable* aiLevels) { remoteAiLevels_ = aiLevels; }
  void SetRemoteMoveTimes(const foundation::FloatVariable* min, const foundation::FloatVariable* max);
  void SetDifficulty(foundation::DifficultyVariable_Configurable* difficulty) { difficulty_ = difficulty; }

  const std::string& Id() const { return tuning_.id; }
  const std::string& OpponentName() const { return opponentName_; }
  const engine::SpriteFrame& OpponentAvatar() const { return opponentAvatar_; }
  // Never negative, and the maximum never below the minimum.
  float MoveTimeMin() const;
  float MoveTimeMax() const;
  foundation::DifficultyVariable_Configurable* Difficulty() const { return difficulty_; }
  // The chances of the AI-level table in its own order; level n uses entry n-1.
  std::vector<float> AiLevels() const;

  void DrawOpponentData(engine::Random& random);
  // From the names in use; a fixed name when there are none at all.
  std::string GetRandomName(engine::Random& random) const;
  const engine::SpriteFrame& GetDefaultAvatar(engine::Random& random) const;
  // Replaces the picture by a downloaded photo when one arrives before the next draw; otherwise the
  // portrait stays.
  engine::Task<> SetOnlineAvatar(OpponentPhotos* photos);

 private:
  const std::vector<std::string>& Names() const;
  std::pair<float, float> MoveTimes() const;

  OpponentTuning tuning_;
  const foundation::StringArrayVariable* remoteNames_ = nullptr;
  const AiLevelsTable* remoteAiLevels_ = nullptr;
  const foundation::FloatVariable* remoteMoveTimeMin_ = nullptr;
  const foundation::FloatVariable* remoteMoveTimeMax_ = nullptr;
  foundation::DifficultyVariable_Configurable* difficulty_ = nullptr;
  int draws_ = 0;  // a photo that arrives after the next draw belongs to an earlier match
  std::string opponentName_;
  engine::SpriteFrame opponentAvatar_;
};

}  // namespace opponents
