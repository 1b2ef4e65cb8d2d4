// The record that the round and match summaries show: the round just played, the mode, the target
// and each side's name, picture and scores, copied when the record is built.
#pragma once

#include <string>
#include <vector>

#include "rules/game_mode.hpp"

namespace engine {
struct SpriteFrame;
}

namespace match {

struct SummaryPlayerData {
  int Id = 0;
  bool IsBotPlayer = false;
  std::string Name;
  int RoundPoints = 0;
  int TotalPoints = 0;
  int SummaryPoints = 0;
  const engine::SpriteFrame* Avatar = nullptr;
};

struct SummaryData {
  enum class ESummary { RoundEnd = 0, MatchEnd = 1 };

  ESummary SummaryType = ESummary::RoundEnd;
  int RoundNb = 0;
  rules::EMode Mode = rules::EMode::Draw;
  SummaryPlayerData PlayerData;
  SummaryPlayerData OpponentData;
  bool RewardCollected = false;
  bool FirstActivation = true;
  // The round that closed the match was reported on its own summary (a match won there by a bonus).
  bool RoundReported = false;
  int TargetScore = 0;
};

}  // namespace match
