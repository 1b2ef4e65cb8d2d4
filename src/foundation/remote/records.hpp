// The game's remote tuning records and their variables. Each record is a struct whose fields are
// its JSON keys, in order; keys missing from a remote text keep the struct's own defaults and keys
// it does not know are ignored. Each stored and each remote variable is one alias line.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/remote/configurable.hpp"
#include "foundation/variables/collection_serializers.hpp"

namespace foundation {

struct RewardedAdsData {
  int ads_watched = 0;
  int days = 0;
};
// The macro's list, not the struct, decides what is read and written: a field added above but left
// out here still compiles, yet keeps its default whatever the text says. A key that is present
// with the wrong kind, such as text for `days`, throws instead of falling back to the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardedAdsData, ads_watched, days)

// Level seeds for the redraw power-up, per mode.
struct LuckyRedrawData {
  // Each field name is the JSON key itself. These spellings differ from DynamicDifficultySettings'
  // `draw_seed`, `allfives_seed` and `block_seed`, so renaming either set to match would leave the
  // lists empty when existing texts are read.
  std::vector<std::string> draw_seeds;
  std::vector<std::string> allfive_seeds;
  std::vector<std::string> block_seeds;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckyRedrawData, draw_seeds, allfive_seeds, block_seeds)

struct PlacementData {
  std::string placement;  // the rewarded-ad placement name
  // A placement has to switch itself on: {"placement": "x"} alone reads as disabled, with unlock
  // level 0, zero ad counts and no seeds.
  bool enabled = false;
  int unlock_level = 0;
  RewardedAdsData ads_data;
  bool force_if_high_CPM = false;
  LuckyRedrawData redraw_seeds;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlacementData, placement, enabled, unlock_level, ads_data,
                                                force_if_high_CPM, redraw_seeds)

struct PlacementConfig {
  // The text is an object around the list, {"placements": [...]}, not a bare array. Reading
  // replaces the whole list, so a text that omits a placement removes it instead of leaving its
  // earlier entry.
  std::vector<PlacementData> placements;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlacementConfig, placements)

// The in-round rewarded offers: `active` switches one on, `unlock_round` is the first round it can
// appear in and `timer_active_seconds` how long it stays offered.
struct BackToBoneyardConfig {
  bool active = false;
  int unlock_round = 0;
  // A float, so 7.5 is kept; the int fields beside it drop a fraction, and 2.7 would be read as 2.
  float timer_active_seconds = 0;
  int player_dominoes_minimum = 0;
  int limit_per_round = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BackToBoneyardConfig, active, unlock_round, timer_active_seconds,
                                                player_dominoes_minimum, limit_per_round)

struct BonusScoreConfig {
  bool active = false;
  int unlock_round = 0;
  float timer_active_seconds = 0;
  // The key for the cap is `round_limit` here and in DestroyDominoConfig, but `limit_per_round` in
  // the other offers that have one. The wrong spelling is ignored like any unknown key and leaves
  // the limit at 0.
  int round_limit = 0;
  int score_max_threshold = 0;
  // The steps are separate fields, not a list, so another step needs a new field and a new name in
  // the macro. Nothing here makes the three scores rise in order.
  int step_1_score = 0;
  int step_2_score = 0;
  int step_3_score = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusScoreConfig, active, unlock_round, timer_active_seconds,
                                                round_limit, score_max_threshold, step_1_score, step_2_score,
                                                step_3_score)

struct DestroyDominoConfig {
  bool active = false;
  int unlock_round = 0;
  float timer_active_seconds = 0;
  int score_min_threshold = 0;
  int round_limit = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DestroyDominoConfig, active, unlock_round, timer_active_seconds,
                                                score_min_threshold, round_limit)

struct GiveDominoesConfig {
  bool active = false;
  int unlock_round = 0;
  float timer_active_seconds = 0;
  // The two counts bound opposite sides: a minimum for the player and a maximum for the opponent.
  // Left out, both are 0, which is the loosest minimum but the tightest maximum for a count of
  // dominoes.
  int player_min_dominoes = 0;
  int opponent_max_dominoes = 0;
  int dominoes_given = 0;
  int limit_per_round = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GiveDominoesConfig, active, unlock_round, timer_active_seconds,
                                                player_min_dominoes, opponent_max_dominoes, dominoes_given,
                                                limit_per_round)

struct GoldenTileConfig {
  bool active = false;
  int unlock_round = 0;
  float timer_active_seconds = 0;
  int limit_per_round = 0;
  int round_turn = 0;
  int points_gained = 0;
  int previous_round_lost = 0;
  int score_difference = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GoldenTileConfig, active, unlock_round, timer_active_seconds,
                                                limit_per_round, round_turn, points_gained, previous_round_lost,
                                                score_difference)

struct StealPointsConfig {
  bool active = false;
  int unlock_round = 0;
  float timer_active_seconds = 0;
  // This offer has no per-round limit field, so a `limit_per_round` in its text is ignored.
  int score_min_threshold = 0;
  int points_stolen = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StealPointsConfig, active, unlock_round, timer_active_seconds,
                                                score_min_threshold, points_stolen)

struct DynamicDifficultySettings {
  // Unlike the offers above, this record has no `active` switch. Its configurable is of the kept,
  // loaded kind that EndpointsConfigVariable also uses, so an empty remote text keeps the current
  // settings.
  int unlock_round = 0;
  int boneyard_pulls = 0;
  int lookback_games = 0;
  float opponent_boneyard_luckiness = 0;
  std::vector<std::string> draw_seed;
  std::vector<std::string> allfives_seed;
  std::vector<std::string> block_seed;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DynamicDifficultySettings, unlock_round, boneyard_pulls, lookback_games,
                                                opponent_boneyard_luckiness, draw_seed, allfives_seed, block_seed)

// The opponent's difficulty.
struct GameData {
  // The keys here are camelCase, unlike those of the offers above, and must match letter for
  // letter: `first_draw` would be ignored and leave this at 0.
  float firstDraw = 0;
  int opponentDifficulty = 0;
  float boneyardLuckinessPlayer = 0;
  float boneyardLuckinessOpponent = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, firstDraw, opponentDifficulty, boneyardLuckinessPlayer,
                                                boneyardLuckinessOpponent)

struct OnboardingData {
  std::vector<std::string> seeds;
  int opponents_ai_level = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnboardingData, seeds, opponents_ai_level)

struct RewardConfig {
  std::string reward;  // a resource name such as "coins", or "exp"
  int amount = 0;
  std::string icon;  // a picture only the app's data supplies; remote texts leave it empty
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardConfig, reward, amount, icon)

// `mode` is the mode's number: Draw 0, Block 1, AllFives 2.
struct MatchRewards {
  // An entry without a mode reads as 0 and therefore as Draw: {"wonMatchExp": 50} gives a Draw
  // entry with 50 exp for a win and zeros elsewhere.
  int mode = 0;
  int wonMatchExp = 0;
  int lostMatchExp = 0;
  int wonMatchCoins = 0;
  int lostMatchCoins = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MatchRewards, mode, wonMatchExp, lostMatchExp, wonMatchCoins,
                                                lostMatchCoins)

struct RoundRewards {
  int mode = 0;
  int wonExp = 0;
  int lostExp = 0;
  int wonCoins = 0;
  int lostCoins = 0;
  // Like `rewardUnlock`, this has a default other than 0: an entry that leaves the limit out reads
  // as 99, while one that writes 0 really gets 0.
  int limitPerMatch = 99;
  int rewardUnlock = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoundRewards, mode, wonExp, lostExp, wonCoins, lostCoins, limitPerMatch,
                                                rewardUnlock)

struct ExpConfig {
  // An entry such as {"level": 5, "exp": 200} is complete: `rewards` then reads as an empty list,
  // not as an error.
  int level = 0;
  int exp = 0;
  std::vector<RewardConfig> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ExpConfig, level, exp, rewards)

struct MatchConfig {
  // The three lists are read independently and keep the text's order. Nothing here removes
  // repeats, so two entries for the same mode or level both stay, and a list left out comes back
  // empty.
  std::vector<MatchRewards> matchRewards;
  std::vector<RoundRewards> roundRewards;
  std::vector<ExpConfig> expConfigs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MatchConfig, matchRewards, roundRewards, expConfigs)

struct FreeDailyReward {
  std::vector<RewardConfig> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FreeDailyReward, rewards)

struct LeagueReward {
  int won = 0;
  int lost = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeagueReward, won, lost)

struct EpicRaceReward {
  // The keys are `win` and `lose`, where LeagueReward has `won` and `lost`; a text written for one
  // reads as all zeros in the other.
  int win = 0;
  int lose = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRaceReward, win, lose)

// The events hub: whether it shows and its tiles' names in display order.
struct EventsHubData {
  bool enabled = false;
  std::vector<std::string> order;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventsHubData, enabled, order)

// The addresses of the outside pages the settings screen opens. The record's other service
// addresses belong to services this game does not have.
struct EndpointsConfigData {
  // Only these three addresses survive a round trip: any other address in the text is skipped on
  // reading and so is absent when the record is written again.
  std::string privacyPolicyURL;
  std::string termsAndConditionsURL;
  std::string contactURL;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EndpointsConfigData, privacyPolicyURL, termsAndConditionsURL,
                                                contactURL)

// One reward of the framework's own flows; "coins" is the hard currency.
struct TL_Reward {
  std::string id;
  int amount = 0;
  // An exact, case-sensitive match, so "Coins" or an empty id is not the hard currency.
  bool IsHC() const { return id == "coins"; }
  friend bool operator==(const TL_Reward&, const TL_Reward&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TL_Reward, id, amount)

struct TL_Rewards {
  std::vector<TL_Reward> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TL_Rewards, rewards)

// AI level to the rate of plain moves.
using AiLevelsData = DictionaryVariable<int, float>;

using HighCPMRewardedPlacementData = RecordVariable<PlacementConfig>;
using BackToBoneyardVariable = RecordVariable<BackToBoneyardConfig>;
using BonusScoreVariable = RecordVariable<BonusScoreConfig>;
using DestroyDominoVariable = RecordVariable<DestroyDominoConfig>;
using FreeDailyRewardVariable = RecordVariable<FreeDailyReward>;
using GiveDominoesVariable = RecordVariable<GiveDominoesConfig>;
using GoldenTileVariable = RecordVariable<GoldenTileConfig>;
using DifficultyVariable = RecordVariable<GameData>;
using MatchConfigsVariable = RecordVariable<MatchConfig>;
using StealPointsVariable = RecordVariable<StealPointsConfig>;

using IntArrayVariable_Configurable = Configurable<IntArrayVariable, WhenEmpty::RestoreDefault, TakeText::Load>;
using StringArrayVariable_Configurable = Configurable<StringArrayVariable, WhenEmpty::RestoreDefault, TakeText::Load>;
using MultipleRewardsVariable_Configurable = LoadedRecordConfigurable<TL_Rewards>;
using RewardVariable_Configurable = LoadedRecordConfigurable<TL_Reward>;

using HighCPMRewardedPlacementData_Configurable = RecordConfigurable<PlacementConfig>;
using AiLevelsData_Configurable = Configurable<AiLevelsData, WhenEmpty::KeepCurrent, TakeText::Load>;
using BackToBoneyardVariable_Configurable = RecordConfigurable<BackToBoneyardConfig>;
using BonusScoreVariable_Configurable = RecordConfigurable<BonusScoreConfig>;
using DestroyDominoVariable_Configurable = RecordConfigurable<DestroyDominoConfig>;
using DynamicDifficultySettings_Configurable = KeptLoadedRecordConfigurable<DynamicDifficultySettings>;
using FreeDailyRewardVariable_Configurable = RecordConfigurable<FreeDailyReward>;
using GiveDominoesVariable_Configurable = RecordConfigurable<GiveDominoesConfig>;
using GoldenTileVariable_Configurable = RecordConfigurable<GoldenTileConfig>;
using OnboardingVariable_Configurable =
    Configurable<DictionaryVariable<int, OnboardingData>, WhenEmpty::KeepCurrent, TakeText::Load>;
using DifficultyVariable_Configurable = KeptRecordConfigurable<GameData>;
using MatchConfigs_Configurable = RecordConfigurable<MatchConfig>;
using StealPointsVariable_Configurable = RecordConfigurable<StealPointsConfig>;
using EpicRaceRewardVarConfigurable = RecordConfigurable<EpicRaceReward>;
using EventsHubDataVariable_Configurable = KeptLoadedRecordConfigurable<EventsHubData>;

// Loaded as a stored text; an empty remote text keeps the current addresses.
class EndpointsConfigVariable : public KeptLoadedRecordConfigurable<EndpointsConfigData> {
 public:
  using Configurable::Configurable;
  // Asks the variable on each call and returns a reference, not a copy; a caller that needs the
  // text across a later change should copy it. It is empty when the record lacks the address.
  const std::string& PrivacyPolicyURL() const { return Value().privacyPolicyURL; }
  const std::string& TermsAndConditionsURL() const { return Value().termsAndConditionsURL; }
  const std::string& ContactURL() const { return Value().contactURL; }
};

}  // namespace foundation
