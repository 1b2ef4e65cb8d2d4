/*
 * Decides what a match is played with: the mode, the opponent and, for each deal, a seeded level
 * or none. PrepareMatch has to run first, since GetLevelData reads the mode and the opponent it
 * stores. SetCurrentMode wraps PrepareMatch and then opens the rules or the match. GetLevelData
 * tries its sources in a fixed order and returns null when the hands should be dealt at random.
 * The remaining methods answer small questions from stored values, remote switches and the match
 * counters.
 */
#include "match/gameplay_settings.hpp"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/log.hpp"
#include "match/match_services.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "opponents/opponent_data.hpp"
#include "platform/wall_clock.hpp"
#include "rules/levels.hpp"

namespace match {

// The modes must stand in the order of EMode's values, because PrepareMatch uses the enum as an
// index. The first one is current from the start, so CurrentMode has a mode to return before a
// match is chosen; the opponent stays null until PrepareMatch.
DominoesGameplaySettings::DominoesGameplaySettings(std::array<DominoesMode*, 3> modes,
                                                   std::vector<opponents::OpponentData*> onlinePlayers,
                                                   std::vector<opponents::OpponentData*> offlinePlayers,
                                                   PlayerProfile& playerData, rules::DominoesLevelsData& levelsData,
                                                   SettingsVariables variables,
                                                   opponents::DynamicDifficultyHelper& dynamicDifficultyHelper,
                                                   engine::Random& random)
    : modes_(modes),
      onlinePlayers_(std::move(onlinePlayers)),
      offlinePlayers_(std::move(offlinePlayers)),
      playerData_(playerData),
      levelsData_(levelsData),
      variables_(variables),
      dynamicDifficultyHelper_(dynamicDifficultyHelper),
      random_(random),
      currentMode_(modes[0]) {}

void DominoesGameplaySettings::SetCurrentMode(EMode mode, bool isOnline, bool withTutorialPopup, bool isTournament,
                                              bool isLeague, std::optional<LeagueRoomData> leagueRoomData) {
  PrepareMatch(mode, isOnline, isTournament, isLeague, std::move(leagueRoomData));
  int rulesShow = variables_.gameModeRulesShow.Value();
  // Without a screen for the mode's rules, the match starts at once.
  if (withTutorialPopup && rulesShow >= 1 && matchEnter) {
    auto& shown = RulesPopupCounterOf(mode);
    if (shown.Value() < rulesShow) {
      shown.SetValue(shown.Value() + 1);
      matchEnter->Activate();
      return;
    }
  }
  if (gameState) gameState->Activate();
}

// The order matters: isOnline_ picks the list that DrawOpponent draws from, so it is set before
// the draw.
void DominoesGameplaySettings::PrepareMatch(EMode mode, bool isOnline, bool isTournament, bool isLeague,
                                            std::optional<LeagueRoomData> leagueRoomData) {
  ResetAnalytics();
  currentMode_ = modes_[static_cast<int>(mode)];
  currentMode_->CurrentLeagueRoomData = std::move(leagueRoomData);
  isOnline_ = isOnline;
  IsTournament = isTournament;
  IsLeague = isLeague;
  // Because the level is cleared here, an event that forces one has to set it after this call.
  ForcedAiLevel.reset();
  currentOpponent_ = DrawOpponent();
  // The opponent is null when the chosen list is empty, and then there is no data to draw.
  if (currentOpponent_) currentOpponent_->DrawOpponentData(random_);
}

// Draw leaves the switch for the shared return below, so a value outside the enum would also get
// Draw's onboarding.
foundation::OnboardingVariable_Configurable& DominoesGameplaySettings::OnboardingOf(EMode mode) const {
  switch (mode) {
    case EMode::AllFives:
      return variables_.allFivesOnboarding;
    case EMode::Block:
      return variables_.blockOnboarding;
    case EMode::Draw:
      break;
  }
  return variables_.drawOnboarding;
}

foundation::IntVariable& DominoesGameplaySettings::RulesPopupCounterOf(EMode mode) const {
  switch (mode) {
    case EMode::AllFives:
      return variables_.allFivesRulesPopup;
    case EMode::Block:
      return variables_.blockRulesPopup;
    case EMode::Draw:
      break;
  }
  return variables_.drawRulesPopup;
}

// The order of precedence is onboarding, then the redraw seeds when highCPM is set, then dynamic
// difficulty, and last a random deal, told by null. The opponent's difficulty is written on each
// of these paths. DrawStartingTiles passes the games played plus one, so a new player looks up
// entry 1.
const rules::LevelData* DominoesGameplaySettings::GetLevelData(int currentMatch, int& opponentDifficulty,
                                                               bool highCPM) {
  EMode mode = currentMode_->Mode();
  const auto& onboarding = OnboardingOf(mode).Value();
  // An onboarding entry without seeds is skipped altogether, its AI level included, and the later
  // sources decide.
  if (auto entry = onboarding.find(currentMatch); entry != onboarding.end() && !entry->second.seeds.empty()) {
    opponentDifficulty = entry->second.opponents_ai_level;
    return LevelOfSeed(entry->second.seeds[PickSeedIndex(static_cast<int>(entry->second.seeds.size()))]);
  }
  if (highCPM) {
    if (const auto* seeds = RedrawSeedsOf(mode); seeds && !seeds->empty()) {
      opponentDifficulty = OpponentDifficulty();
      return LevelOfSeed((*seeds)[random_.Range(0, static_cast<int>(seeds->size()))]);
    }
  }
  if (dynamicDifficultyHelper_.IsDynamicDifficultyConditionMet()) return DynamicDifficultyLevel(opponentDifficulty);
  // A random deal clears only the count of boneyard pulls; the full reset is left to a deal that
  // dynamic difficulty has triggered.
  dynamicDifficultyHelper_.ResetBoneyardPulls();
  opponentDifficulty = OpponentDifficulty();
  return nullptr;
}

const rules::LevelData* DominoesGameplaySettings::DynamicDifficultyLevel(int& opponentDifficulty) {
  auto& helper = dynamicDifficultyHelper_;
  engine::log::Info("Gameplay", "Dynamic difficulty condition met");
  // The reason and the look-back are read before ResetAll wipes the helper's state. When both
  // conditions hold, the lost rounds are reported.
  const char* reason = helper.IsRoundsLostConditionMet() ? "rounds_lost" : "boneyard_pulls";
  if (analytics) {
    analytics->LogEvent("dynamic_difficulty_trigger", "reason", std::string(reason));
    analytics->LogEvent("dynamic_difficulty_trigger", "rounds_lost_lookback",
                        fmt::format("{}", helper.GetRoundsLookBack()));
  }
  opponentDifficulty = OpponentDifficulty();
  const auto& seeds = helper.GetSeeds(currentMode_->Mode());
  helper.ResetAll();
  // In memory only: the record keeps this luck until the remote configuration replaces it.
  if (auto* difficulty = currentOpponent_ ? currentOpponent_->Difficulty() : nullptr) {
    difficulty->Edit().boneyardLuckinessOpponent = helper.GetOpponentBoneyardLuckiness();
  }
  // Set before the level is returned, so DrawStartingTiles finds a label and keeps it in place of
  // the seed. If no level comes back, it writes "random" over it.
  CurrentSeedAnalytics = "special_hand";
  if (seeds.empty()) return nullptr;
  return LevelOfSeed(seeds[PickSeedIndex(static_cast<int>(seeds.size()))]);
}

// Falls back to 1 without an opponent or a difficulty record, the same level as the fair record in
// the gameplay system.
int DominoesGameplaySettings::OpponentDifficulty() const {
  auto* difficulty = currentOpponent_ ? currentOpponent_->Difficulty() : nullptr;
  return difficulty ? difficulty->Value().opponentDifficulty : 1;
}

// The first placement named "redraw" decides. The result points into the configuration's own list
// and is null when there is no such placement.
const std::vector<std::string>* DominoesGameplaySettings::RedrawSeedsOf(EMode mode) const {
  for (const auto& placement : variables_.highCPMConfig.Value().placements) {
    if (placement.placement != "redraw") continue;
    switch (mode) {
      case EMode::Draw:
        return &placement.redraw_seeds.draw_seeds;
      case EMode::AllFives:
        return &placement.redraw_seeds.allfive_seeds;
      case EMode::Block:
        return &placement.redraw_seeds.block_seeds;
    }
  }
  return nullptr;
}

// Avoids giving the same position twice running: with 3 seeds and 1 used last, it draws until it
// gets 0 or 2. A single seed always gives 0. The memory is one index shared by all the lists that
// use this method, so it compares positions and not seeds.
int DominoesGameplaySettings::PickSeedIndex(int count) {
  int index = 0;
  if (count >= 2) {
    do {
      index = random_.Range(0, count);
    } while (index == lastUsedSeedIndex_);
  }
  lastUsedSeedIndex_ = index;
  return index;
}

const rules::LevelData* DominoesGameplaySettings::LevelOfSeed(const std::string& seed) {
  return levelsData_.GetLevelData(seed);
}

// Range serves as an index here, so its upper bound has to be exclusive; an empty list is caught
// before the draw.
opponents::OpponentData* DominoesGameplaySettings::DrawOpponent() {
  auto& list = isOnline_ ? onlinePlayers_ : offlinePlayers_;
  if (list.empty()) return nullptr;
  return list[random_.Range(0, static_cast<int>(list.size()))];
}

void DominoesGameplaySettings::ResetAnalytics() {
  PlayerBlockedAnalytics = PlayerBonesFromBoneyardAnalytics = 0;
  OpponentBonesFromBoneyardAnalytics = OpponentBlockedAnalytics = 0;
}

// These three are cleared at the start of each round by StartGameplaySystem, while the destroy and
// bonus score counters are reset by Init once a match.
void DominoesGameplaySettings::ClearExtraPowerupCounters() {
  GiveDominoesUsed = BackToBoneyardUsed = GoldenTileUsed = 0;
}

// Asking changes the state. After a use, the first call ever records the stored flag and returns
// true; a call that finds that flag already set clears the pending use and returns false.
bool DominoesGameplaySettings::IsLuckyDrawUsed() {
  if (!luckyDrawUsed_) return false;
  if (!variables_.firstLuckyDraw.Value()) {
    variables_.firstLuckyDraw.SetValue(true);
    return true;
  }
  luckyDrawUsed_ = false;
  return false;
}

// Answers with the value from before the call and then marks it: the first call returns false,
// later ones true.
bool DominoesGameplaySettings::IsRedrawDominoesUsed() {
  bool used = variables_.firstRedrawDominoes.Value();
  if (!used) variables_.firstRedrawDominoes.SetValue(true);
  return used;
}

bool DominoesGameplaySettings::BoneyardMaxLuck() const {
  return variables_.boneyardMaxLuck.Value() && playerData_.RoundsStarted() == 1;
}

// NextMove raises the counter with each change of turn and a new round zeroes it, so 1 means that
// exactly one turn has passed.
bool DominoesGameplaySettings::ShowRedrawInSecondTurn() const {
  return variables_.redrawInSecondTurnEnabled.Value() && MovesCounter == 1;
}

// Writes the hand as one line, each tile as left|right with " - " between tiles; an empty hand
// clears the text.
void DominoesGameplaySettings::DebugSetOpponentsTiles(const std::vector<rules::TileRef>& tilesInHand) {
  std::string text;
  for (const auto& tile : tilesInHand) {
    if (!text.empty()) text += " - ";
    text += fmt::format("{}|{}", rules::Name(tile->leftEnd), rules::Name(tile->rightEnd));
  }
  variables_.opponentsTiles.SetValue(text);
}

// Without a handler the request is dropped and the game goes on without an ad.
void DominoesGameplaySettings::ShowInterstitialAd(const std::string& source) {
  if (interstitialsAdsHandler) interstitialsAdsHandler->ShowInterstitial(source);
}

void DominoesGameplaySettings::ShowInterstitialOnBack() {
  if (variables_.backHomeInterstitial.Value()) ShowInterstitialAd("back_home_interstitial");
}

int DominoesGameplaySettings::OpponentExtraBonesValue() const {
  return variables_.opponentExtraBonesValue.Value().dominoes_given;
}

services::MatchValues DominoesGameplaySettings::AnalyticsValues() const {
  return {.seed = CurrentSeedAnalytics,
          .round = CurrentRoundAnalytics,
          .mode = currentMode_->Mode(),
          .winningScore = currentMode_->CurrentScoreToWin(),
          .aiLevel = AiLevelAnalytics,
          .isOnline = isOnline_,
          .playerBlocked = PlayerBlockedAnalytics,
          .opponentBlocked = OpponentBlockedAnalytics,
          .playerBoneyardDraws = PlayerBonesFromBoneyardAnalytics,
          .opponentBoneyardDraws = OpponentBonesFromBoneyardAnalytics,
          .isPlayerStartingRound = IsPlayerStartingRoundAnalytics,
          .roundStart = RoundStart,
          .matchStart = MatchStart};
}

double DominoesGameplaySettings::Now() const {
  if (wallClock) return wallClock->Now();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace match
