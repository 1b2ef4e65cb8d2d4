// A whole match on the offscreen engine: the real controller, board, seats and analytics, with quiet
// fakes for the HUD, the messages, the summary and the profile, and a settings hub made of test
// variables. A test picks the mode, deals the hands it needs and steps frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_world.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/engine_fixture.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/remote/remote_config.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/audio_system.hpp"
#include "foundation/sound/haptics.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/mode.hpp"
#include "match/state.hpp"
#include "match/states/opponent_turn_state.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"
#include "rules/levels.hpp"
#include "services/analytics_parts.hpp"
#include "temp_path.hpp"

namespace match::testing {

// Records the name of every call it hears; its tasks are finished at once.
class FakeLevelUi : public LevelUi {
 public:
  // Only the overrides that call Hear() leave a trace; those with an empty body cannot be counted.
  // Arguments are dropped except where they are joined to the name, as in "StartPlayerTimer 1".
  void Init(GameplaySystem&, int, int, engine::CancellationToken) override { Hear("Init"); }
  void Clear() override { Hear("Clear"); }
  void ClearOnRoundEnd() override { Hear("ClearOnRoundEnd"); }
  void HideUI() override {}
  void InitPlayerPanel(int playerId, std::string_view, const engine::SpriteFrame&,
                       std::function<void()> onTimer) override {
    // Player id 1 takes slot 0 and any other id slot 1. A test can call timerEnds[0]() to run out
    // the human's clock without stepping through the time.
    timerEnds[playerId == 1 ? 0 : 1] = std::move(onTimer);
  }
  void SetPlayerName(int, std::string_view) override {}
  void SetPoints(int, int, int, bool) override {}
  void StartPlayerTimer(int playerId) override { Hear("StartPlayerTimer " + std::to_string(playerId)); }
  void StopPlayerTimer(int) override {}
  void UpdateBoneyard(int) override {}
  void UpdateRound(int) override {}
  void UpdateHardCurrencyCouter(bool) override {}
  void SetBoneyard(bool) override {}
  void HideBoneyardPreview() override {}
  void ShowBoneyardPreview() override {}
  void ShowLuckyDraw() override { Hear("ShowLuckyDraw"); }
  void HideLuckyDraw() override {}
  void UpdateLuckyDrawHighCPMButton(bool) override {}
  void PlayTileParticles(glm::vec3) override {}
  void ShowPicker(std::vector<board::TilePicker>) override { Hear("ShowPicker"); }
  void HidePicker() override {}
  void ShowAllFivePoints(std::vector<rules::AllFivesPoints>) override {}
  void HideAllFivePoints() override {}
  engine::Task<PointsLabel> CreateFlyingPointsLabel(int, glm::vec3, bool, int) override { co_return PointsLabel{}; }
  engine::Task<> FlyPointsToPlayerPanel(int, PointsLabel) override { co_return; }
  engine::Task<> AddPoints(PointsLabel, int) override { co_return; }
  void HidePoints(PointsLabel, float) override {}
  void ShowDominoText() override {}
  void ShowSpinnerText() override {}
  void ShowGoldenText() override {}
  void ShowBlackFader() override {}
  void ShowExitMatchPopup() override {}
  void DebugSetLevelSeed(std::string_view) override {}
  void EnablePowerups() override { Hear("EnablePowerups"); }
  void DisablePowerups() override {}
  void ResetPowerupsUI() override {}
  void UpdatePowerupsState(int, int, int, bool) override {}
  void ShowReDrawPowerup() override {}
  void HideReDrawPowerup() override {}
  // An unset hook is skipped, because calling an empty std::function throws
  // std::bad_function_call.
  void PlayerTurnStart(bool start) override {
    if (onPlayerTurnStart) onPlayerTurnStart(start);
  }
  void ClearDoubleCheckFlag() override {}
  void DisableBackToBoneyardButton() override {}
  void GoldenTileClicked() override {
    if (onGoldenTileClicked) onGoldenTileClicked();
  }
  void PowerupUsed(EPowerup powerup) override { Hear("PowerupUsed " + std::string(PowerupName(powerup))); }
  void FadeRedrawPowerup() override { Hear("FadeRedrawPowerup"); }
  void AdditionalTutorialStep(EPowerup, glm::vec3) override {}
  bool IsChangeDominoStep2TutorialCompleted() const override { return true; }
  engine::Task<> ShowRemoveTileHandAnimation(glm::vec3) override { co_return; }
  void ShowDominoesPowerupEffect(glm::vec3) override {}
  // Without a hook the offer is answered with false. A hook written as a coroutine lambda keeps
  // its captures in the stored function, so do not replace the hook while a task it returned is
  // still running.
  engine::Task<bool> StealPointsCheckState() override { return stealPoints ? stealPoints() : NoOffer(); }
  engine::Task<bool> DestroyDominoCheckState() override { return destroyDomino ? destroyDomino() : NoOffer(); }
  static engine::Task<bool> NoOffer() { co_return false; }

  void Hear(std::string call) { calls.push_back(std::move(call)); }
  // Compares whole strings: after PowerupUsed() the entry holds the powerup's name too, so
  // Count("PowerupUsed") stays 0.
  int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  std::vector<std::string> calls;
  // The HUD's turn-start offers and the tap on the golden tile, for a test that has them.
  std::function<void(bool start)> onPlayerTurnStart;
  std::function<void()> onGoldenTileClicked;
  // The offers at the end of a round the bot won, for a test that has them.
  std::function<engine::Task<bool>()> stealPoints, destroyDomino;
  // What each panel's clock calls when it runs out: the human's, then the bot's.
  std::array<std::function<void()>, 2> timerEnds;
};

class FakeMessages : public ContextMessages {
 public:
  // Keeps the key and drops the second argument; a key shown twice is listed twice, in order.
  void ShowMessage(const std::string& key, const std::string&) override { keys.push_back(key); }
  bool Shown(const std::string& key) const { return std::ranges::count(keys, key) > 0; }
  std::vector<std::string> keys;
};

class FakeSummary : public SummaryScreens {
 public:
  struct Shown {
    bool won;
    SummaryData::ESummary type;
    SummaryData data;
  };
  void SetMatchSummary(bool won, SummaryData data, SummaryData::ESummary type) override {
    // Shown has the type before the data, the reverse of the parameters, so the braces must follow
    // the struct's order.
    shown.push_back({won, type, std::move(data)});
  }
  std::vector<Shown> shown;
};

// One object serves the settings, the controller and the analytics sources, so they agree on the
// totals. Apart from roundsWon and matchEnds, the numbers are fixed: RoundStart() does not move
// RoundsStarted() from 2.
class FakeProfile : public PlayerProfile, public services::PlayerTotals {
 public:
  std::string Name() const override { return "Player"; }
  const engine::SpriteFrame& AvatarSprite() const override { return avatar; }
  int GamesPlayed() const override { return 0; }
  int RoundsStarted() const override { return 2; }
  int GamesWon() const override { return 0; }
  int RoundsWon() const override { return roundsWon; }
  int GlobalRoundsPlayed() const override { return 0; }
  int Level() const override { return 1; }
  void RoundStart() override {}
  // Adds the bool as 1 or 0: won, lost, won leaves 2.
  void RoundEnd(bool won) override { roundsWon += won; }
  void MatchEnd(bool won, rules::EMode) override { matchEnds.push_back(won); }
  void ResetRoundRewardsCounter() override {}
  engine::SpriteFrame avatar;
  int roundsWon = 0;
  std::vector<bool> matchEnds;
};

class NoNetwork : public platform::HttpClient {
 public:
  // The callback is dropped without being called, so a request neither succeeds nor fails and the
  // remote config is left with the defaults from its file.
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return {}; }
  void Cancel(platform::HttpRequestId) override {}
};

class NoHaptics : public platform::Haptics {
 public:
  bool Supported() const override { return false; }
  void Play(platform::HapticPreset) override {}
};

// The remote defaults of the fixture's keys: no offers, no seeds, plain taps.
inline std::filesystem::path FixtureDefaults() {
  // The keys in this JSON must match the names the fixture passes to Key() for its configurable
  // variables. The stream is a temporary, closed at the end of its statement, so the file is
  // complete before the path is returned to the remote config.
  auto path = testing_support::TempPath("match_fixture_defaults", ".json");
  std::ofstream(path) << R"({"scores_to_win": [100], "all_fives_scores_to_win": [100], "score_index": 0,
    "all_fives_onboarding": {}, "draw_onboarding": {}, "block_onboarding": {}, "game_mode_rules_show": 0,
    "double_tap_enabled": false, "back_home_interstitial": false, "boneyard_max_luck": false,
    "give_dominoes": {"active": false}, "steal_points": {"active": false}, "destroy_domino": {"active": false},
    "golden_tile": {"active": false}, "bonus_score": {"active": false}, "redraw_second_turn": false, "high_cpm": {"placements": []},
    "domino_score": true})";
  return path;
}

class MatchTest : public engine::testing::EngineTest {
 protected:
  using Identity = foundation::StoredVariable::Identity;
  static Identity Key(const std::string& key) { return {key, key}; }

  // The body runs after every member below has been built. The clock is set by pointer here
  // because analyticsParts is declared after the settings and cannot be handed to their
  // constructor, and it is set before Make() so that the controller has it from the start.
  MatchTest() {
    settings.wallClock = &analyticsParts.clock;
    Make({}, nullptr);
  }

  // A controller that leaves for these screens and counts its matches with this tournament.
  void Rebuild(MatchScreens screens, TournamentMatches* tournament) {
    // The old controller must be gone before the new one is made, since both would work on the
    // same tiles, hands and HUD. Those parts are not rebuilt: the fakes keep the calls they
    // recorded under the old controller.
    EndController();
    Make(std::move(screens), tournament);
  }

  void Make(MatchScreens screens, TournamentMatches* tournament) {
    auto& node = Root().AddChild("gameplay");
    // The component lives on its node and gameplay only borrows it. Designated initializers must
    // stay in the order in which GameplayParts declares its fields, so a new field goes in at its
    // declared place.
    gameplay = &node.Add<GameplaySystem>(GameplayParts{.random = engine.GetRandom(),
                                                       .clock = engine.GetClock(),
                                                       .input = engine.GetInput(),
                                                       .settings = settings,
                                                       .tilesController = *world.tiles,
                                                       .handControllers = {world.playerHand, world.botHand},
                                                       .ui = ui,
                                                       .contextMessages = messages,
                                                       .summary = summary,
                                                       .profile = profile,
                                                       .analytics = analytics,
                                                       .audio = audio,
                                                       .haptics = haptics,
                                                       .isGameplayActive = gameplayActive,
                                                       .dominoScore = dominoScore,
                                                       .events = events,
                                                       .screens = std::move(screens),
                                                       .tournament = tournament});
  }

  // The controller goes first: its pending flows and its switch-off still use the parts below.
  ~MatchTest() override { EndController(); }
  // A fixture whose own members the flows use calls this in its destructor too.
  void EndController() {
    // Makes a second call harmless, which lets a derived fixture's destructor call this before the
    // base destructor does.
    if (!gameplay) return;
    gameplay->GetNode().Destroy();
    // From here until Rebuild(), helpers that go through the pointer, such as IsTurn(), Human()
    // and RunUntil(), must not be called. The two frames that follow let the engine run on past
    // the destruction while the fixture's members still exist.
    gameplay = nullptr;
    Frames(2);
  }

  void SetUp() override {
    // The sink starts after the constructor, so lines logged while the parts were built are not
    // kept. The views are copied into strings because they need not outlive the call; channel "a"
    // with line "b" is stored as "a: b".
    engine::log::SetSink([this](engine::Severity, std::string_view channel, std::string_view line) {
      logLines.push_back(std::string(channel) + ": " + std::string(line));
    });
  }
  // The sink captures this fixture and is set globally, so it must be removed before the fixture
  // dies. Lines logged by the controller's end in the destructor are therefore not recorded.
  void TearDown() override { engine::log::SetSink(nullptr); }

  // Deals these hands (ends as pairs) in every round of the match; the boneyard holds the rest.
  void SeedDeal(std::vector<std::pair<int, int>> human, std::vector<std::pair<int, int>> bot, bool humanStarts) {
    // Call this before the match starts. A later call replaces the level and the seeds of the
    // earlier one instead of adding to them.
    rules::LevelData level{.playerFirstDraw = humanStarts};
    for (auto [l, r] : human) level.playerTiles.push_back(rules::MakeTile(l, r));
    for (auto [l, r] : bot) level.opponentTiles.push_back(rules::MakeTile(l, r));
    levels.levelsData[1] = {level};
    std::map<int, foundation::OnboardingData> seeds{{1, {.seeds = {"1-1"}, .opponents_ai_level = 1}}};
    // The same seeds go to all three modes, so the hands do not depend on the mode a test picks.
    // They also name AI level 1 for the opponent.
    for (auto* onboarding : {&drawOnboarding, &blockOnboarding, &allFivesOnboarding}) onboarding->SetValue(seeds);
  }

  // Starts a match and steps until its first turn has begun.
  void StartMatch(EMode mode, bool online = false) {
    // Choosing the mode clears a forced AI level, so a test that needs one cannot use this helper:
    // it calls PrepareMatch(), sets ForcedAiLevel and then calls Init() itself.
    settings.SetCurrentMode(mode, online, false, false, false, std::nullopt);
    gameplay->Init();
    // A failed ASSERT leaves only this function, and the calling test goes on. A test that must
    // stop there can wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(RunUntilTurn());
  }

  bool IsTurn() const { return gameplay->Is<PlayerTurnState>() || gameplay->Is<OpponentTurnState>(); }
  // Looks before each step, so a turn already under way costs no frame, and looks once more at the
  // end, so a turn reached on the last allowed frame still counts. False means the limit ran out.
  bool RunUntilTurn(int limit = 600) {
    for (int i = 0; i < limit && !IsTurn(); ++i) Frames(1);
    return IsTurn();
  }
  // Polls between frames, so a state entered and left within a single frame goes unseen. As in
  // RunUntilTurn(), already being in the state returns true without a step.
  template <typename S>
  bool RunUntil(int limit = 600) {
    for (int i = 0; i < limit && !gameplay->Is<S>(); ++i) Frames(1);
    return gameplay->Is<S>();
  }

  opponents::Player& Human() const { return gameplay->Human(); }
  opponents::Player& Bot() const { return gameplay->Bot(); }
  int TilesOnTable() const { return world.tiles->Table().TilesOnTableCount(); }
  // Left is compared with left and right with right: a tile whose ends are 6 and 3 is not found as
  // 3 and 6. The result is null when the player does not hold the tile, for instance once it has
  // been laid.
  rules::TileRef InHand(const opponents::Player& player, int left, int right) const {
    for (const auto& tile : player.Tiles()) {
      if (rules::Pips(tile->leftEnd) == left && rules::Pips(tile->rightEnd) == right) return tile;
    }
    return nullptr;
  }
  // Keeps the order of the tiles and the sides of their ends, so a result compares directly with a
  // list of pairs such as {{6, 6}, {1, 2}}.
  static std::vector<std::pair<int, int>> Ends(const std::vector<rules::TileRef>& tiles) {
    std::vector<std::pair<int, int>> ends;
    for (const auto& tile : tiles) ends.emplace_back(rules::Pips(tile->leftEnd), rules::Pips(tile->rightEnd));
    return ends;
  }
  // The line must match in full, with its channel in front, as in "channel: text".
  bool Logged(const std::string& line) const { return std::ranges::count(logLines, line) > 0; }

  // Members are built from the top down and destroyed in reverse, and many take references to
  // earlier ones. The world comes first because it holds the registry that the variables below
  // register with; a new member belongs after everything it uses.
  board::testing::BoardWorld world{engine, {1080, 1920}};
  foundation::VariableRegistry& registry = world.registry;
  NoNetwork http;
  foundation::RemoteConfig remote{http, {.defaultsFile = FixtureDefaults()}};
  foundation::IntArrayVariable_Configurable modeTargets{registry, remote, Key("scores_to_win")};
  foundation::IntArrayVariable_Configurable allFivesTargets{registry, remote, Key("all_fives_scores_to_win")};
  foundation::IntVariable_Configurable scoreIndex{registry, remote, Key("score_index")};
  // Draw and Block share one list of targets while AllFives has its own; the score index is common
  // to the three, so changing it in a test touches every mode.
  DominoesMode draw{EMode::Draw, true, false, modeTargets, scoreIndex};
  DominoesMode block{EMode::Block, false, false, modeTargets, scoreIndex};
  DominoesMode allFives{EMode::AllFives, true, true, allFivesTargets, scoreIndex};

  foundation::OnboardingVariable_Configurable allFivesOnboarding{registry, remote, Key("all_fives_onboarding")};
  foundation::OnboardingVariable_Configurable drawOnboarding{registry, remote, Key("draw_onboarding")};
  foundation::OnboardingVariable_Configurable blockOnboarding{registry, remote, Key("block_onboarding")};
  foundation::IntVariable_Configurable rulesShow{registry, remote, Key("game_mode_rules_show")};
  foundation::IntVariable allFivesRules{registry, Key("all_fives_rules_popup"), 0};
  foundation::IntVariable drawRules{registry, Key("draw_rules_popup"), 0};
  foundation::IntVariable blockRules{registry, Key("block_rules_popup"), 0};
  foundation::BoolVariable firstLuckyDraw{registry, Key("first_lucky_draw"), false};
  foundation::BoolVariable firstRedraw{registry, Key("first_redraw"), false};
  foundation::BoolVariable_Configurable doubleTap{registry, remote, Key("double_tap_enabled")};
  foundation::StringVariable opponentsTiles{registry, Key("opponents_tiles"), std::nullopt};
  foundation::BoolVariable_Configurable backHome{registry, remote, Key("back_home_interstitial")};
  foundation::BoolVariable_Configurable maxLuck{registry, remote, Key("boneyard_max_luck")};
  foundation::GiveDominoesVariable_Configurable extraBones{registry, remote, Key("give_dominoes")};
  foundation::StealPointsVariable_Configurable stealPoints{registry, remote, Key("steal_points")};
  foundation::DestroyDominoVariable_Configurable destroyDomino{registry, remote, Key("destroy_domino")};
  foundation::GoldenTileVariable_Configurable goldenTile{registry, remote, Key("golden_tile")};
  foundation::BoolVariable_Configurable redrawSecondTurn{registry, remote, Key("redraw_second_turn")};
  foundation::HighCPMRewardedPlacementData_Configurable highCPM{registry, remote, Key("high_cpm")};
  foundation::BoolVariable_Configurable dominoScore{registry, remote, Key("domino_score")};
  foundation::BoolVariable gameplayActive{registry, Key("is_gameplay_active"), false};

  foundation::RecordVariable<foundation::DynamicDifficultySettings> difficultySettings{
      registry, Key("dynamic_difficulty_settings"), {}};
  // Separate from the profile's RoundsStarted(), which stays at 2: the difficulty helper is given
  // this variable, so a test of difficulty sets it here.
  foundation::IntVariable roundsStarted{registry, Key("rounds_started"), 0};
  foundation::BoolVariable difficultyEnabled{registry, Key("dynamic_difficulty_enabled"), false};
  opponents::DynamicDifficultyVariables difficultyCounters{registry};
  opponents::DynamicDifficultyHelper difficulty{difficultySettings, roundsStarted, difficultyCounters,
                                                difficultyEnabled};
  rules::DominoesLevelsData levels;
  opponents::OpponentData opponent{
      {.id = "test", .names = {"Bot"}, .portraits = {1}, .moveTimeMin = 1.0f, .moveTimeMax = 1.5f}};
  FakeProfile profile;
  // The same sole opponent fills both lists, so the bot is the same whichever list it is drawn
  // from. SettingsVariables is filled by position and several neighbours share a type: swapping
  // drawRules and blockRules, for example, would still compile and quietly cross the two modes.
  DominoesGameplaySettings settings{
      {&draw, &block, &allFives},
      {&opponent},
      {&opponent},
      profile,
      levels,
      SettingsVariables{allFivesOnboarding, drawOnboarding, blockOnboarding, rulesShow, allFivesRules, drawRules,
                        blockRules, firstLuckyDraw, firstRedraw, doubleTap, opponentsTiles, backHome, maxLuck,
                        extraBones, stealPoints, destroyDomino, goldenTile, redrawSecondTurn, highCPM},
      difficulty,
      engine.GetRandom()};

  // No audio device is opened, so the tests also run on a machine without one; music and sound
  // start switched off as well.
  engine::Audio sound{{.openDevice = false}};
  foundation::BoolVariable musicOn{registry, Key("music"), false};
  foundation::BoolVariable soundOn{registry, Key("sound"), false};
  // One bus is shared by the shortcuts, the extension and the analytics handler, and must be
  // declared before them.
  foundation::Facade bus;
  foundation::CustomAnalyticsShortcuts shortcuts{bus};
  foundation::AudioSystem audioSystem{{sound, engine.GetClock(), engine.GetRandom(), engine.GetRoutines()},
                                      {musicOn, soundOn, shortcuts}};
  foundation::AudioController audio{audioSystem, musicOn};
  NoHaptics device;
  foundation::HapticSystem hapticSystem{device, nullptr};
  foundation::HapticController haptics{hapticSystem};

  FakeLevelUi ui;
  FakeMessages messages;
  FakeSummary summary;
  services::testing::AnalyticsParts analyticsParts{registry};
  services::ZentroveExtension zentrove{bus};
  services::AnalyticsHandler analytics{bus, zentrove, analyticsParts.Sources(profile, settings)};
  MatchEvents events;
  // Null until the constructor's body calls Make(), and null again after EndController().
  GameplaySystem* gameplay = nullptr;
  std::vector<std::string> logLines;
};

}  // namespace match::testing
