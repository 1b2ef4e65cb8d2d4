/*
 * Exercises the settings popup, the language popup and the single toggle binding, from a tap on a
 * named control to the stored variable or opened link. The popups are built once in the fixtures
 * and opened by the tests, since opening is what draws the stored values. Links take a longer
 * path: the remote configuration supplies the addresses, an endpoints variable holds them, and a
 * recording opener keeps what would have gone to the platform. Web requests get no answer, so the
 * configuration comes only from a defaults file and an override.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/sprites.hpp"
#include "foundation/remote/remote_config.hpp"
#include "platform/http_client.hpp"
#include "platform/url_opener.hpp"
#include "shell/settings/language_popup.hpp"
#include "shell/settings/setting_toggle.hpp"
#include "shell/settings/settings_popup.hpp"
#include "shell/shell_fixture.hpp"
#include "temp_path.hpp"
#include "widgets/counters.hpp"

namespace shell {
namespace {

// Reports success for every address and keeps them in order, so a test can check both what was
// opened and what was not.
class RecordingOpener final : public platform::UrlOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// The callback is never run, so no request completes and no fetched value can replace the ones set
// by the fixture.
class NoHttp final : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return 0; }
  void Cancel(platform::HttpRequestId) override {}
};

class SettingsTest : public testing::ShellTest {
 protected:
  // This runs while the remote configuration member is being initialised, so it is static and
  // touches no other member. The file must be complete before its path is returned; the temporary
  // stream closes it at the end of the statement.
  static std::filesystem::path Defaults() {
    auto path = testing_support::TempPath("settings_test_remote", ".json");
    std::ofstream(path)
        << R"({"endpoints_config": {"contactURL": "", "privacyPolicyURL": "", "termsAndConditionsURL": ""}})";
    return path;
  }

  SettingsTest() {
    for (auto* state : {&settings, &languageState, &rules}) state->SetSystem(&ui);
    screen = &BuildSettingsPopup(kit, *canvas, ui, settings, {music, sound, vibrations, hints, scoringHints},
                                 {.endpoints = [this] { return &endpoints; },
                                  .urlOpener = links,
                                  .scoringAndRules = rules,
                                  .language = languageState,
                                  .version = "1.2.3"});
    // The override fills two addresses and leaves the third empty, which gives the links test both
    // cases.
    remote.SyncOverride("endpoints_config", {{"contactURL", "mailto:help@dominoes.test"},
                                             {"privacyPolicyURL", "https://dominoes.test/privacy"},
                                             {"termsAndConditionsURL", ""}});
  }

  const widgets::Switch& SwitchOf(const char* name) {
    // This lookup checks that the control can be found by name, as Tap would find it. The switch
    // itself comes from the search below.
    auto control = events->FindControl(name);
    EXPECT_TRUE(control);
    std::vector<widgets::Switch*> all;
    canvas->GetInChildren(all, true);
    for (auto* view : all) {
      if (view->GetNode().Name() == name) return *view;
    }
    // A reference has to be returned, so a missing switch ends the test with an exception.
    throw std::runtime_error("no switch");
  }

  foundation::UIStatePopup settings{"settings"}, languageState{"language"}, rules{"rules"};
  foundation::BoolVariable music{registry, {"music", "settings_music"}, false};
  foundation::BoolVariable sound{registry, {"sound", "settings_sound"}, true};
  foundation::BoolVariable vibrations{registry, {"vibration", "settings_vibration"}, true};
  foundation::BoolVariable hints{registry, {"hints", "settings_hints"}, true};
  foundation::BoolVariable scoringHints{registry, {"score_hints", "settings_score_hints"}, true};
  NoHttp http;
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults()}};
  foundation::EndpointsConfigVariable endpoints{registry, remote, {"endpoints", "endpoints_config"}};
  RecordingOpener platformLinks;
  foundation::UrlOpener links{platformLinks};
  DominoesSettings* screen = nullptr;
};

TEST_F(SettingsTest, OpeningDrawsEachStoredValueAndWritesItBack) {
  Open(settings);
  const auto& musicSwitch = SwitchOf("music");
  EXPECT_FALSE(musicSwitch.Toggle().IsOn());
  EXPECT_FALSE(music.Value());
  EXPECT_TRUE(music.IsDirty());  // written back, so it is saved as it stands
  EXPECT_TRUE(SwitchOf("sound").Toggle().IsOn());
}

TEST_F(SettingsTest, EachSwitchStoresOnlyItsOwnOptionAndOnceAfterReopening) {
  std::vector<std::pair<const char*, foundation::BoolVariable*>> rows{{"music", &music},
                                                                      {"sound", &sound},
                                                                      {"vibration", &vibrations},
                                                                      {"hints", &hints},
                                                                      {"scoring_hints", &scoringHints}};
  // The second opening guards against listeners piling up. If a switch were connected twice, a
  // handler that flips the value would run twice and leave it unchanged.
  for (int opening = 0; opening < 2; ++opening) {
    Open(settings);
    for (auto [name, variable] : rows) {
      std::vector<bool> before;
      // The values are read again before each tap, because earlier taps in the same opening have
      // already changed some of them. Music, for example, goes from false to true in the first
      // round and back to false in the second.
      for (auto& row : rows) before.push_back(row.second->Value());
      ASSERT_TRUE(Tap(name)) << name;
      for (size_t i = 0; i < rows.size(); ++i) {
        bool flipped = rows[i].second == variable;
        EXPECT_EQ(rows[i].second->Value(), flipped ? !before[i] : before[i]) << name << " then " << rows[i].first;
      }
    }
    ui.OnBack();
    Step(30);
  }
}

TEST_F(SettingsTest, LinksOpenTheRecordsAddressesAndAnEmptyOneOpensNothing) {
  Open(settings);
  ASSERT_TRUE(Tap("support"));
  ASSERT_TRUE(Tap("privacy"));
  ASSERT_TRUE(Tap("terms"));
  // Three taps give two entries. The number added to an address counts the links opened so far,
  // and the empty one leaves no entry.
  EXPECT_EQ(platformLinks.opened,
            (std::vector<std::string>{"mailto:help@dominoes.test?i=1", "https://dominoes.test/privacy?i=2"}));
}

TEST_F(SettingsTest, TheButtonsLeadToTheLanguageAndTheRules) {
  Open(settings);
  ASSERT_TRUE(Tap("language"));
  EXPECT_EQ(ui.CurrentState(), &languageState);
  // Going back uncovers the settings popup again, so its rules button can be tapped without
  // reopening it.
  ui.OnBack();
  Step(30);
  ASSERT_TRUE(Tap("rules"));
  EXPECT_EQ(ui.CurrentState(), &rules);
}

class LanguagePopupTest : public testing::ShellTest {
 protected:
  LanguagePopupTest() {
    state.SetSystem(&ui);
    popup = &BuildLanguagePopup(kit, *canvas, ui, state, language);
  }

  bool Selected(const char* name) {
    std::vector<LanguageSelectButton*> all;
    canvas->GetInChildren(all, true);
    for (auto* button : all) {
      // The first child of a button is its selection mark. A name that matches no button also
      // gives false.
      if (button->GetNode().Name() == name) return button->GetNode().Child(0).ActiveSelf();
    }
    return false;
  }

  foundation::UIStatePopup state{"language"};
  LanguageSelectPopupController* popup = nullptr;
};

TEST_F(LanguagePopupTest, ChoosingArabicStoresItAndMarksOnlyItsButton) {
  Open(state);
  EXPECT_TRUE(Selected("english"));
  ASSERT_TRUE(Tap("arabic"));
  EXPECT_EQ(language.Value(), foundation::Language::Arabic);
  EXPECT_TRUE(Selected("arabic"));
  for (const char* other : {"english", "spanish", "portuguese"}) EXPECT_FALSE(Selected(other)) << other;
}

TEST_F(LanguagePopupTest, NamesFollowTheLanguageAndACustomTextStays) {
  std::vector<LanguageSelectButton*> all;
  canvas->GetInChildren(all, true);
  // The text is set before opening and must survive both the first drawing and the change of
  // language. The button found first is neither Arabic nor Portuguese, as both of those names are
  // looked for below.
  all[0]->customText = "Custom";
  Open(state);
  ASSERT_TRUE(Tap("arabic"));
  std::vector<engine::Label*> labels;
  canvas->GetInChildren(labels, true);
  std::vector<std::string> texts;
  for (auto* label : labels) texts.push_back(label->VisibleText());
  EXPECT_NE(std::ranges::find(texts, "Custom"), texts.end());
  EXPECT_NE(std::ranges::find(texts, "العربية"), texts.end());
  // A name without a text shows its key.
  EXPECT_NE(std::ranges::find(texts, "portuguese"), texts.end());
}

// Runs without the shell fixture: activation and deactivation are called by hand, so the binding's
// lifetime is tested apart from any popup.
TEST(SettingToggleTest, ShowsTheFlagAndStoresEachChange) {
  engine::Engine engine{1};
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::BoolVariable flag{registry, {"flag", "flag"}, true};
  auto& node = engine.GetScene().Root().AddChild("toggle");
  auto& on = node.AddChild("on");
  auto& off = node.AddChild("off");
  auto& toggle = node.Add<engine::ui::Toggle>();
  auto& binding = node.Add<UIToggle_Setting>(on, off, toggle, flag);
  engine.Frame(0.016);
  // Activation copies the flag to the toggle and shows the matching node; from then on, changes go
  // from the toggle to the flag.
  binding.Activated();
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  toggle.SetIsOn(false);
  EXPECT_FALSE(flag.Value());
  EXPECT_TRUE(off.ActiveSelf());
  binding.Deactivated();
  // The toggle is on again but the flag keeps its false, which shows that deactivation cut the
  // connection.
  toggle.SetIsOn(true);
  EXPECT_FALSE(flag.Value());
}

}  // namespace
}  // namespace shell
