// A profile over a hand-stepped engine: stored values, a remote match-reward record, the stocks, the
// flights over a canvas-free scene, and recorders for the analytics and the partner milestones.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/sprites.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/bus/command.hpp"
#include "foundation/remote/remote_config.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/audio_system.hpp"
#include "platform/http_client.hpp"
#include "platform/wall_clock.hpp"
#include "profile/profile_handler.hpp"
#include "widgets/domino.hpp"
#include "widgets/kit.hpp"

namespace profile::testing {

// Takes a request and leaves it open: the callback is not called, so the remote config has only
// its defaults file to go by.
class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return 1; }
  void Cancel(platform::HttpRequestId) override {}
};

class SettableConnectivity : public platform::Connectivity {
 public:
  bool online = true;

 protected:
  bool Detect() override { return online; }
};

class RecordingAnalytics : public ProfileAnalytics {
 public:
  void SendLevelUpEvent() override { events.emplace_back("level_up"); }
  void SendProfileNameChangedEvent() override { events.emplace_back("profile_name_changed"); }
  void SendProfilePicChangedEvent(const std::string& state) override { events.push_back("profile_pic_" + state); }
  void SendResetStatisticsEvent() override { events.emplace_back("profile_reset_statistics"); }
  std::vector<std::string> events;
};

// Keeps every milestone sent over the bus.
class MilestoneRecorder : public foundation::Subsystem {
 public:
  std::string ToString() const override { return "milestones"; }
  void AddSupportedCommandGroups() override { commands.push_back(&foundation::ZentroveCommands::group); }
  // The parameter has to hold a std::string, for any_cast throws std::bad_any_cast on another
  // type. The command itself is not looked at, and the list keeps the order of arrival.
  std::any ExecuteCommand(const foundation::Command&, const std::any& parameters) override {
    milestones.push_back(std::any_cast<std::string>(parameters));
    return {};
  }
  std::vector<std::string> milestones;
};

class StillPhoto : public PlayerPhoto {
 public:
  const engine::SpriteFrame& Sprite() const override { return art::ui::coin; }
};

// Writes the JSON to a file named after the running test, so tests of different names do not
// overwrite each other's defaults. The unnamed stream closes with its statement, so the text is
// complete before the path is returned. It must be called while a test runs, as
// current_test_info() is null otherwise.
inline std::filesystem::path WriteDefaults(const std::string& json) {
  auto file =
      std::filesystem::temp_directory_path() /
      ("profile_defaults_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
  std::ofstream(file) << json;
  return file;
}

// Levels of 100, 200 and 300; each level-up gives coins and a hint.
inline const char* kDefaults = R"({
  "coins_start": 100, "hints_start": 1, "hints_cost": 30, "lucky_draw_start": 0, "lucky_draw_cost": 100,
  "change_domino_start": 0, "change_domino_cost": 100, "redraw_dominoes_start": 0, "redraw_dominoes_cost": 100,
  "remove_domino_start": 0, "remove_domino_cost": 100, "show_dominoes_start": 0, "show_dominoes_cost": 100,
  "lucky_spin_start": 0, "lucky_spin_cost": 100,
  "match_configs": {
    "matchRewards": [{"mode": 0, "wonMatchExp": 50, "lostMatchExp": 10, "wonMatchCoins": 100, "lostMatchCoins": 0}],
    "roundRewards": [{"mode": 0, "wonExp": 5, "lostExp": 1, "wonCoins": 10, "lostCoins": 2,
                      "limitPerMatch": 2, "rewardUnlock": 3}],
    "expConfigs": [{"level": 1, "exp": 100, "rewards": [{"reward": "coins", "amount": 40}]},
                   {"level": 2, "exp": 200, "rewards": [{"reward": "hints", "amount": 2}]},
                   {"level": 3, "exp": 300, "rewards": [{"reward": "coins", "amount": 90}]}]},
  "free_coins": {"rewards": [{"reward": "hints", "amount": 5}]},
  "high_cpm": {"placements": []}
})";

// Builds a whole profile from parts that need no network, sound device or real clock. Members are
// made in the order they are declared and many take references to earlier ones, so a new member
// goes below what it uses; they are destroyed the other way round.
class ProfileTest : public engine::testing::EngineTest {
 protected:
  using Identity = foundation::StoredVariable::Identity;
  static Identity Key(const char* key) { return {key, key}; }

  ProfileTest() {
    bus.AddSystem(milestones);
    inventory.StorageLoaded();
    connectivity.Recheck();
  }

  int Coins() const { return profile.Coins(); }
  // Value() gives a const reference; the cast lets a test edit the config in place, without a
  // SetValue call.
  foundation::MatchConfig& Config() { return const_cast<foundation::MatchConfig&>(matchConfigs.Value()); }

  foundation::VariableRegistry registry{engine.GetDispatcher()};
  NoNetwork http;
  // The file is written while this argument is worked out, so it exists before RemoteConfig is
  // built with its path.
  foundation::RemoteConfig remote{http, {.defaultsFile = WriteDefaults(kDefaults)}};
  foundation::MatchConfigs_Configurable matchConfigs{registry, remote, Key("match_configs")};
  foundation::FreeDailyRewardVariable_Configurable freeCoins{registry, remote, Key("free_coins")};
  ProfileVariables stored{registry};
  // Starts from a fixed number, so results do not depend on the day the test runs.
  platform::SimulatedWallClock clock{1'800'000'000};
  foundation::Facade bus;
  foundation::CustomAnalyticsShortcuts shortcuts{bus};
  // empty is made without a UISystem because ui takes it in its own constructor; the states
  // declared after ui get its address.
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, shortcuts};
  foundation::UIStatePopup levelUp{"level_up", &ui};
  foundation::UIState home{"home", &ui};
  ExpHandler exp{matchConfigs, {stored.expTotal, stored.achievedLevel, stored.lastGainedXp}, ui, levelUp, clock};
  Inventory inventory{registry, remote, nullptr};
  // With openDevice off and both sound variables false from the start, the audio objects can be
  // built and passed on where there is no sound device.
  engine::Audio sound{{.openDevice = false}};
  foundation::BoolVariable musicOn{registry, Key("music"), false};
  foundation::BoolVariable soundOn{registry, Key("sound"), false};
  foundation::AudioSystem audioSystem{{sound, engine.GetClock(), engine.GetRandom(), engine.GetRoutines()},
                                      {musicOn, soundOn, shortcuts}};
  foundation::AudioController audio{audioSystem, musicOn};
  FlyingRewardController flights{
      {.icons = {&art::ui::coin, &art::ui::xp_star, &art::ui::coin, &art::ui::coin, &art::ui::coin, &art::ui::coin,
                 &art::ui::coin, &art::ui::coin, &art::ui::coin}},
      audio,
      engine.GetRandom()};
  RecordingAnalytics analytics;
  MilestoneRecorder milestones;
  services::ZentroveExtension zentrove{bus};
  SettableConnectivity connectivity;
  foundation::InternetReachability reachability{connectivity, engine.GetDispatcher()};
  StillPhoto photo;
  ProfileHandler profile{{.stored = stored,
                          .exp = exp,
                          .inventory = inventory,
                          .flights = flights,
                          .analytics = analytics,
                          .zentrove = zentrove,
                          .reachability = reachability,
                          .freeCoins = freeCoins,
                          .photo = photo,
                          .ui = ui,
                          .rewardIcons = {&art::ui::coin, &art::ui::xp_star}}};
};

// A test of screens over `Base`: frames that run the layout too, and the kit that builds them.
template <typename Base>
class WithScreens : public Base {
 protected:
  // The layout runs after each frame, so sizes and positions follow the changes the frame made.
  // Base is a template parameter, so its members need this-> or Base:: to be found here.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      this->engine.Frame(Base::kFrame);
      layout.Run(this->Root());
    }
  }
  // Adding 0.5 before the cut to int rounds to the nearest frame: a quotient of 47.9999 gives 48
  // and not 47, so no frame is lost to floating point.
  void Seconds(double seconds) { Step(static_cast<int>(seconds / Base::kFrame + 0.5)); }

  // Base is complete before these are built, so its engine is there to use; kit takes text, which
  // therefore stands above it.
  engine::TextSystem text{this->engine.Textures()};
  widgets::Kit kit{text, this->engine.Textures(), widgets::DominoModel::Make(this->engine.Meshes())};
  engine::ui::LayoutSystem layout;
};

}  // namespace profile::testing
