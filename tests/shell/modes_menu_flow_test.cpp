/*
 * Drives the modes menu controller through its openings and checks what it starts, shows, stores
 * and logs. The fixture builds the scene from bare nodes and passes callbacks that fill lists or
 * counters, so a test sets the stored variables, calls Activated, lets time run and reads the
 * records. Those variables choose the path: a first visit starts a match by itself, while a later
 * one may show a tutorial that depends on the session number. The flags outlast a closing of the
 * menu, which is what keeps a tutorial from showing twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/ui/button.hpp"
#include "foundation/remote/remote_config.hpp"
#include "platform/http_client.hpp"
#include "shell/home/home_fixture.hpp"
#include "shell/modes/modes_menu.hpp"
#include "temp_path.hpp"

namespace shell {
namespace {

using rules::EMode;

// Requests are accepted and their callbacks never called, so the remote config has nothing but the
// defaults file to go by.
class NoHttp final : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return 0; }
  void Cancel(platform::HttpRequestId) override {}
};

class OnlineConnectivity final : public platform::Connectivity {
 protected:
  bool Detect() override { return true; }
};

// One recorded call to start a match. The defaulted comparison lets a test compare whole lists of
// them.
struct Started {
  EMode mode;
  bool online;
  bool rulesPopup;
  bool operator==(const Started&) const = default;
};

// The modes menu on its own: its scene is plain nodes, and what it starts, shows and logs is recorded.
class ModesMenuFlowTest : public testing::HomeTest {
 protected:
  // A cycle of the mode hand: its start delay and one tap.
  static constexpr double kHandStep = 0.55 + widgets::UI_TapHandEffect::kCycleSeconds;
  // The hand is expected this far from the target it points at, so the offset is taken off before
  // a target is worked out.
  static constexpr glm::vec3 kHandOffset{0.7f, -0.5f, 0};

  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is returned. The mode number 1 is what the first-visit test expects to see as
  // Block.
  static std::filesystem::path Defaults() {
    auto path = testing_support::TempPath("modes_menu_flow_remote", ".json");
    std::ofstream(path) << R"({"first_session_gameplay": true, "first_session_mode": 1, "game_mode_order": []})";
    return path;
  }
  static foundation::StoredVariable::Identity Key(const char* key) { return {key, key}; }

  ModesMenuFlowTest() {
    // The base fixture connects only its own states, so this one has to be given the UI system
    // here.
    summary.SetSystem(&ui);
    // The connection is detected before the online toggle is built on top of it.
    connectivity.Recheck();
    auto& menu = Root().AddChild("modes");
    fader = &menu.AddChild("fader").Add<engine::Image>();
    for (int i = 0; i < 4; ++i) {
      auto& target = menu.AddChild("mode_" + std::to_string(i));
      // The four targets stand at x 0, 2, 4 and 6, and that spacing is what HandTargets divides
      // by.
      target.SetWorldPosition({2.0f * static_cast<float>(i), 1, 0});
      targets.push_back(&target);
    }
    auto& handNode = menu.AddChild("hand");
    handNode.Add<engine::Image>();
    hand = &handNode.Add<widgets::UI_TapHandEffect>();
    // The hand, the text and the overlay start hidden, so finding one active later means that the
    // controller showed it.
    handNode.SetActive(false);
    text = &menu.AddChild("tutorial_text");
    text->SetActive(false);
    domino = &menu.AddChild("dominoes");
    overlay = &menu.AddChild("settings_tutorial");
    overlayBody = &overlay->AddChild("body");
    overlay->SetActive(false);
    settingsButton = &menu.AddChild("settings");
    auto& toggleNode = menu.AddChild("online_toggle");
    toggleNode.Add<engine::ui::Button>();
    auto& toggle = toggleNode.Add<OnlineOfflineToggleButton>(reachability, popup, [](bool, bool) {});
    controller = &menu.Add<ModesMenuController>(MenuScene(toggle), Wiring());
    alerts = inGameAlert.Subscribe([this] { ++alertCount; });
    // Home is made the open state with a frame to settle, while the menu itself stays closed until
    // a test calls Activated.
    home.Activate();
    Frames(1);
  }

  ModesMenuController::Scene MenuScene(OnlineOfflineToggleButton& toggle) {
    return {.toggleButton = toggle,
            .blackFader = *fader,
            .tutorialHandTargets = targets,
            .tutorialHand = *hand,
            .tutorialText = *text,
            .domino3D = *domino,
            .settingsTutorialRoot = *overlay,
            .settingsTutorialScaleRoot = *overlayBody,
            .settingsButton = *settingsButton};
  }
  // The outgoing callbacks write to the records below, while the current mode and the helper flag
  // are read when asked for, so a test can change either in mid-run.
  ModesMenuController::Services Wiring() {
    return {.uiSystem = ui,
            .stored = stored,
            .ftuePart2Enabled = ftuePart2Enabled,
            .ftuePart2_1 = ftuePart2_1,
            .nextMatchEvent = nextMatch,
            .inGameAlertEvent = inGameAlert,
            .audio = audio,
            .setCurrentMode = [this](EMode mode, bool online, bool rules) { started.push_back({mode, online, rules}); },
            .currentMode = [this] { return lastMode; },
            .showBanner = [this] { ++banners; },
            .sendFtueEvent = [this](const std::string& step) { ftue.push_back(step); },
            .logStep = [this](const std::string& name, int step) { steps.emplace_back(name, step); },
            .tutorialHelperActive = [this] { return helperActive; }};
  }

  // A later launch: the first match has been played.
  void ReturningPlayer(int session) {
    // Both of these keep the first match from starting by itself: it has been marked as ended, and
    // one level has been played.
    stored.firstSessionEnded.SetValue(true);
    stored.globalLevelCounter.SetValue(1);
    stored.sessionCounter.SetValue(session);
  }
  // Where the hand pointed at each tap, as indexes of the targets.
  std::vector<int> HandTargets(int taps) {
    // The caller must have started the hand just before, since the readings are timed from the
    // beginning of its cycle.
    std::vector<int> pointed;
    // Read halfway through each cycle, well away from the moment the hand moves on.
    RunFor(kHandStep / 2);
    for (int tap = 0; tap < taps; ++tap) {
      const glm::vec3 at = hand->GetNode().WorldPosition() - kHandOffset;
      // A hand at x 4.7 gives 4.7 - 0.7 = 4, and half of that is target 2. Rounding absorbs small
      // movements of the tapping animation.
      pointed.push_back(static_cast<int>(std::lround(at.x / 2)));
      RunFor(kHandStep);
    }
    return pointed;
  }
  // All three are needed: a hand that is visible but not running, or one without its text, would
  // be a half-shown tutorial.
  bool ModesTutorialShowing() const { return text->ActiveSelf() && hand->GetNode().ActiveSelf() && hand->Running(); }

  NoHttp http;
  // The config uses the client declared above it, and the stored variables below use the config,
  // so these three have to stay in this order.
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults()}};
  ShellVariables stored{registry, remote};
  foundation::BoolVariable ftuePart2Enabled{registry, Key("ftue_part2_enabled"), true};
  foundation::BoolVariable ftuePart2_1{registry, Key("ftue_part2_1"), false};
  foundation::SimpleEvent nextMatch, inGameAlert;
  OnlineConnectivity connectivity;
  foundation::InternetReachability reachability{connectivity, engine.GetDispatcher()};
  foundation::UIState summary{"summary"};

  engine::Image* fader = nullptr;
  std::vector<engine::Node*> targets;
  widgets::UI_TapHandEffect* hand = nullptr;
  engine::Node *text = nullptr, *domino = nullptr, *overlay = nullptr, *overlayBody = nullptr,
               *settingsButton = nullptr;
  ModesMenuController* controller = nullptr;

  std::vector<Started> started;
  // What the controller hears when it asks for the last mode, as the mode and whether it was
  // online.
  std::pair<EMode, bool> lastMode{EMode::Draw, true};
  int banners = 0;
  int alertCount = 0;
  engine::Subscription alerts;
  std::vector<std::string> ftue;
  std::vector<std::pair<std::string, int>> steps;
  bool helperActive = false;
};

TEST_F(ModesMenuFlowTest, TheFirstVisitStartsTheConfiguredModeOnlineWithoutRulesAndTheBannerLater) {
  controller->Activated();
  // No time has passed since the opening, so the mark is set in the call itself and not when the
  // match starts.
  EXPECT_TRUE(stored.firstSessionEnded.Value()) << "marked before the match runs";
  EXPECT_FALSE(domino->ActiveSelf());
  RunFor(0.15);
  EXPECT_TRUE(started.empty()) << "the mode is chosen after 200 ms";
  controller->Deactivated();  // closing the menu in between stops neither the match nor the banner
  RunFor(0.1);
  // A quarter of a second has now gone by, past the 200 ms. The entry reads Block, online, no
  // rules popup.
  ASSERT_EQ(started, (std::vector<Started>{{EMode::Block, true, false}}));
  RunFor(1);
  EXPECT_TRUE(fader->GetNode().ActiveSelf()) << "the fader stays over the menu";
  EXPECT_FLOAT_EQ(fader->color.a, 1);
  EXPECT_EQ(alertCount, 0);
  EXPECT_FALSE(audio.menuMusic.LastPlayed()) << "the match plays its own music";
  // The waits so far add up to 0.15 + 0.1 + 1 + 3.6 = 4.85 seconds, just short of the banner. The
  // next 0.2 carries them to 5.05.
  RunFor(3.6);
  EXPECT_EQ(banners, 0);
  RunFor(0.2);
  EXPECT_EQ(banners, 1) << "5000 ms after opening";
  EXPECT_TRUE(ftue.empty());
  EXPECT_EQ(started.size(), 1u);
}

// Any one of the three conditions missing gives the usual opening, which plays nothing by itself.
TEST_F(ModesMenuFlowTest, WithoutEveryConditionOfTheFirstMatchTheMenuOpensAsUsual) {
  struct Case {
    const char* name;
    bool remoteSwitch;
    bool ended;
    int levels;
  };
  // Each case breaks one condition and leaves the other two met, so a check that was dropped from
  // the controller would show up under its own name.
  for (const auto& c : {Case{"remote switch off", false, false, 0}, Case{"first match already started", true, true, 0},
                        Case{"levels already played", true, false, 3}}) {
    SCOPED_TRACE(c.name);
    stored.firstSessionGameplay.SetValue(c.remoteSwitch);
    stored.firstSessionEnded.SetValue(c.ended);
    stored.globalLevelCounter.SetValue(c.levels);
    // The count runs on through the cases, so each is measured against its value beforehand.
    const int alertsBefore = alertCount;
    // The case before has faded it out, so it must be shown again for the fade to be seen.
    fader->GetNode().SetActive(true);
    controller->Activated();
    EXPECT_EQ(alertCount, alertsBefore + 1);
    EXPECT_TRUE(domino->ActiveSelf());
    RunFor(0.6);
    EXPECT_FALSE(fader->GetNode().ActiveSelf()) << "the fader fades away";
    EXPECT_TRUE(audio.menuMusic.LastPlayed());
    EXPECT_EQ(stored.firstSessionEnded.Value(), c.ended);
    controller->Deactivated();
  }
  // Six seconds are longer than both the 200 ms before a match and the 5000 ms before the banner,
  // so neither is still waiting to happen.
  RunFor(6);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(banners, 0);
}

TEST_F(ModesMenuFlowTest, TheSecondSessionPointsAtTheOtherModesOnceAndLogsItsStep) {
  ReturningPlayer(2);
  controller->Activated();
  RunFor(0.05);
  EXPECT_FALSE(text->ActiveSelf()) << "it checks after 100 ms";
  // This brings the total to 150 ms, past the check at 100 ms.
  RunFor(0.1);
  EXPECT_TRUE(ModesTutorialShowing());
  // Both flags are stored as soon as the tutorial shows, so closing the menu early still counts as
  // having seen it.
  EXPECT_TRUE(ftuePart2_1.Value());
  EXPECT_TRUE(stored.ftuePart2_2.Value());
  RunFor(1.2);
  EXPECT_FLOAT_EQ(text->LocalScale().x, 1) << "the text has grown in";
  controller->Deactivated();
  EXPECT_FALSE(hand->GetNode().ActiveSelf()) << "closing the menu puts the tutorial away";
  EXPECT_FALSE(text->ActiveSelf());
  controller->Activated();
  RunFor(3);
  EXPECT_FALSE(text->ActiveSelf()) << "shown once";
  EXPECT_EQ(ftue, std::vector<std::string>{"step7_other_modes"});
  // The menu was opened twice, yet there is one entry, with step number 2.
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int>>{{"ftue_part2", 2}}));
  EXPECT_FALSE(stored.settingsTutorial.Value());
  EXPECT_FALSE(overlay->ActiveSelf());
}

// Which tutorial a later opening shows, by session and by the flag that lets the modes one show
// outside the second session.
TEST_F(ModesMenuFlowTest, EachTutorialBelongsToItsSession) {
  struct Case {
    int session;
    bool part2Flag;
    bool remoteSwitch;
    bool modes;
    bool settings;
  };
  // The second session needs the remote switch and not the flag. In the fourth, the flag alone
  // decides, as the switch is on in both of its cases. The third shows the settings tutorial even
  // with the flag set, and the first shows none.
  for (const auto& c :
       {Case{2, false, true, true, false}, Case{2, false, false, false, false}, Case{3, true, true, false, true},
        Case{4, true, true, true, false}, Case{4, false, true, false, false}, Case{1, false, true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "session " << c.session << ", flag " << c.part2Flag);
    ReturningPlayer(c.session);
    ftuePart2_1.SetValue(c.part2Flag);
    ftuePart2Enabled.SetValue(c.remoteSwitch);
    // The shown-once flags are cleared for each case, or an earlier case would keep a later one
    // from showing its tutorial.
    stored.ftuePart2_2.SetValue(false);
    stored.settingsTutorial.SetValue(false);
    ftue.clear();
    controller->Activated();
    RunFor(1.2);
    EXPECT_EQ(text->ActiveSelf(), c.modes);
    EXPECT_EQ(stored.ftuePart2_2.Value(), c.modes);
    EXPECT_EQ(overlay->ActiveSelf(), c.settings);
    EXPECT_EQ(stored.settingsTutorial.Value(), c.settings);
    EXPECT_EQ(ftue.size(), c.modes || c.settings ? 1u : 0u);
    controller->Deactivated();
    // The settings tutorial is closed by its own call, so the next case starts with the overlay
    // hidden.
    controller->CloseSettingsTutorial();
  }
}

TEST_F(ModesMenuFlowTest, TheThirdSessionWaitsForPopupsAndTheBubbleThenPointsAtTheSettingsOnce) {
  ReturningPlayer(3);
  controller->Activated();
  // The popup opens before any time has run, so it is already there when the tutorial first looks.
  popup.Activate();
  RunFor(2);
  EXPECT_FALSE(overlay->ActiveSelf()) << "a popup is open";
  EXPECT_FALSE(stored.settingsTutorial.Value());
  // The bubble is raised before the popup closes. The other way round would leave a gap in which
  // the tutorial could start.
  helperActive = true;
  ui.OnBack();
  RunFor(1);
  EXPECT_FALSE(overlay->ActiveSelf()) << "the live events' bubble is showing";
  helperActive = false;
  // Two frames are enough once nothing is in the way, so the controller keeps looking and does not
  // wait for another opening.
  Frames(2);
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_TRUE(stored.settingsTutorial.Value());
  EXPECT_EQ(ftue, std::vector<std::string>{"step8_settings_tutorial"});
  EXPECT_FALSE(hand->GetNode().ActiveSelf()) << "the hand waits for the overlay";
  RunFor(0.6);
  EXPECT_TRUE(hand->GetNode().ActiveSelf());
  EXPECT_TRUE(hand->Running());
  // The lift lets the button be seen while the overlay covers the rest of the menu.
  EXPECT_EQ(settingsButton->SortingOrder(), 11) << "lifted above the overlay";
  controller->CloseSettingsTutorial();
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FALSE(hand->GetNode().ActiveSelf());
  controller->Deactivated();
  controller->Activated();
  RunFor(2);
  EXPECT_FALSE(overlay->ActiveSelf()) << "shown once";
  EXPECT_EQ(ftue.size(), 1u);
  // The modes tutorial is the one that logs a step, so an empty list shows that it did not run on
  // either opening.
  EXPECT_TRUE(steps.empty()) << "the modes tutorial is not considered in the third session";
}

// One hidden target is passed over; a second hidden one right after it is not.
TEST_F(ModesMenuFlowTest, TheModesHandPassesOverOneHiddenTarget) {
  struct Case {
    std::vector<int> hidden;
    std::vector<int> pointed;
  };
  // With 1 and 2 hidden, the hand goes from 0 past 1 and lands on 2, hidden or not, then on 3 and
  // back to 0. That is the same path as with 1 hidden alone.
  for (const auto& c : {Case{{}, {0, 1, 2, 3, 0}}, Case{{1}, {0, 2, 3, 0, 2}}, Case{{1, 2}, {0, 2, 3, 0, 2}}}) {
    SCOPED_TRACE(::testing::Message() << c.hidden.size() << " hidden");
    for (size_t i = 0; i < targets.size(); ++i) {
      // Every target is set for each case, so those hidden by the last one come back.
      targets[i]->SetActive(std::find(c.hidden.begin(), c.hidden.end(), static_cast<int>(i)) == c.hidden.end());
    }
    // The tutorial is started directly, past the checks on session and flags, so one test can run
    // it several times.
    controller->StartModesTutorial();
    EXPECT_EQ(HandTargets(5), c.pointed);
    controller->Deactivated();
  }
}

// The summary asks for the next match while home is closed, so the menu listens for its whole life.
TEST_F(ModesMenuFlowTest, TheNextMatchStartsFromTheSummaryWhileTheMenuIsClosed) {
  // The first match is long over, so the two calls that follow start nothing of their own.
  ReturningPlayer(5);
  controller->Activated();
  controller->Deactivated();
  summary.Activate();
  ASSERT_NE(ui.CurrentState(), &home);
  // The mode is set after the menu has closed, so it has to be asked for when the event fires and
  // not remembered from the opening. The match is recorded within Invoke, with no frame between.
  lastMode = {EMode::AllFives, false};
  nextMatch.Invoke();
  EXPECT_EQ(started, (std::vector<Started>{{EMode::AllFives, false, false}}));
  home.Activate();
  controller->Activated();
  // The menu is opened, closed and opened again. A controller that subscribed at every opening
  // would start more than one match for the next event.
  controller->Deactivated();
  controller->Activated();
  lastMode = {EMode::Block, true};
  nextMatch.Invoke();
  EXPECT_EQ(started.size(), 2u) << "one match for each request, however often the menu opened";
  EXPECT_EQ(started.back(), (Started{EMode::Block, true, false}));
}

}  // namespace
}  // namespace shell
