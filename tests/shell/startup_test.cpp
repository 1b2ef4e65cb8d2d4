/*
 * Checks what happens between launch and the main screen: session and retention counting, the
 * opening of home, the loading bar, the screen's orientation and the content address. The fixture
 * owns the stored variables and the clock, while each call of Loading builds a new manager over
 * them, so calling it twice plays two launches of one install. Tests raise `initialized` to finish
 * a launch, or call CheckRetention directly, and then read the variables, the recorded events and
 * the sent steps.
 */
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "foundation/services/content_delivery.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "shell/startup/loading_bar.hpp"
#include "shell/startup/loading_manager.hpp"
#include "shell/startup/main_state_initializer.hpp"
#include "shell/startup/splash.hpp"

namespace shell {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
// A fixed start in seconds, which makes the ages given to LastCounted exact.
constexpr double kNow = 1'800'000'000;

class StartupTest : public engine::testing::EngineTest {
 protected:
  using Identity = foundation::StoredVariable::Identity;
  // The same text serves as both parts of the identity, so each key has to be unique within the
  // registry.
  static Identity Key(const char* key) { return {key, key}; }

  // A loading screen whose systems come up when `initialized` is raised.
  LoadingManager& Loading() {
    auto& screen = Root().AddChild("loading_screen");
    auto& manager = screen.Add<LoadingManager>(
        LoadingManager::Stored{retentionTime, retentionDays, firstLoadingScreen, sessionCounter},
        LoadingManager::Services{.onMainInitialized = initialized,
                                 .alreadyInitialized = {},
                                 .analytics = recorded.shortcuts,
                                 .sendFtueEvent = [this](const std::string& step) { steps.push_back(step); },
                                 .clock = clock},
        screen);
    // Gives the new manager a frame before the test raises `initialized` or calls it.
    Frames(1);
    return manager;
  }
  // Empties the recorder after reading, so each call returns just the events since the one before.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : recorded.recorder.events) names.push_back(name);
    recorded.recorder.events.clear();
    return names;
  }
  // Counts back from kNow and not from the clock's present time, so call it before the clock is
  // advanced. A negative age puts the last count in the future.
  void LastCounted(int64_t secondsAgo) {
    retentionTime.SetValue(platform::ToCalendar(static_cast<int64_t>(kNow) - secondsAgo));
  }

  // Declared first because every variable below registers with it.
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  foundation::DateTimeVariable retentionTime{registry, Key("retention_time"), platform::CalendarTime{}};
  foundation::IntVariable retentionDays{registry, Key("retention_days"), 0};
  foundation::BoolVariable firstLoadingScreen{registry, Key("first_loading_screen"), false};
  foundation::IntVariable sessionCounter{registry, Key("session_counter"), 0};
  foundation::SimpleEvent initialized;
  foundation::testing::RecordedAnalytics recorded;
  platform::SimulatedWallClock clock{kNow};
  std::vector<std::string> steps;
};

TEST_F(StartupTest, TheFirstLoadingScreenIsReportedOncePerInstall) {
  Loading();
  initialized.Invoke();
  // A repeat within the same launch must add neither a session nor a step.
  initialized.Invoke();
  EXPECT_EQ(steps, std::vector<std::string>{"step1_loading_screen"});
  EXPECT_EQ(sessionCounter.Value(), 1) << "one session a launch";
  EXPECT_FALSE(Root().Child(0).ActiveSelf()) << "the loading screen goes";
  // Adds a second screen under the same root. What it knows of the first launch comes from the
  // stored variables, so the step isn't sent again but the session counts.
  Loading();
  initialized.Invoke();
  EXPECT_EQ(steps.size(), 1u) << "a second launch";
  EXPECT_EQ(sessionCounter.Value(), 2);
}

TEST_F(StartupTest, RetentionDaysCountWholeDaysAndReportTheFirstTen) {
  struct Case {
    int64_t secondsAgo;
    int daysBefore;
    int daysAfter;
    std::vector<std::string> events;
  };
  // 23 hours are short of a day, and exactly 24 count. Five days away still add one, taking 2 to
  // 3, because days of use are counted and not days passed. Going from 10 to 11 counts without an
  // event, and a last count three days in the future changes nothing.
  for (const auto& c : std::vector<Case>{{23 * 3600, 0, 0, {}},
                                         {kDay, 0, 1, {"active_days_1"}},
                                         {5 * kDay, 2, 3, {"active_days_3"}},
                                         {kDay, 10, 11, {}},
                                         {-3 * kDay, 4, 4, {}}}) {
    retentionDays.SetValue(c.daysBefore);
    LastCounted(c.secondsAgo);
    auto& manager = Loading();
    manager.CheckRetention();
    EXPECT_EQ(retentionDays.Value(), c.daysAfter) << c.secondsAgo;
    // Reading the events also clears them for the next case.
    EXPECT_EQ(Events(), c.events) << c.secondsAgo;
  }
}

TEST_F(StartupTest, TwoLaunchesWithinADayCountAtMostOneDay) {
  LastCounted(2 * kDay);
  // Takes the count to 1 and has to bring the stored time up to date: if that still lay two days
  // back, the check 20 hours later would count a second day.
  Loading().CheckRetention();
  clock.Advance(20 * 3600);
  Loading().CheckRetention();
  EXPECT_EQ(retentionDays.Value(), 1);
}

TEST_F(StartupTest, TheMainScreenOpensWhenTheGameIsReady) {
  // Declared before the UI system, which is constructed with it.
  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, recorded.shortcuts};
  foundation::UIState home{"home", &ui};
  foundation::UIState game{"game", &ui};
  foundation::SimpleEvent gameplayInitialized, mainMenuShown;
  foundation::AwaitableBoolPromise isNotMatchmaking;
  Root().Add<MainStateInitializer>(ui, home, gameplayInitialized, mainMenuShown, isNotMatchmaking);
  int shown = 0;
  auto subscription = mainMenuShown.Subscribe([&] { ++shown; });
  Frames(1);
  gameplayInitialized.Invoke();
  EXPECT_EQ(ui.CurrentState(), &home);
  EXPECT_EQ(shown, 1);
  auto answer = [&] {
    bool result = false;
    // The coroutine takes the promise and the result as reference parameters and captures nothing,
    // so it doesn't depend on the lambda object. Both targets outlive the frame it is given to
    // finish.
    auto ask = [](foundation::AwaitableBoolPromise& promise, bool& out) -> engine::Task<> {
      out = co_await promise.Get();
    };
    auto task = ask(isNotMatchmaking, result);
    Frames(1);
    return result;
  };
  // The answer follows the current state: true on home, false once the game state is active.
  EXPECT_TRUE(answer());
  game.Activate();
  EXPECT_FALSE(answer());
}

TEST_F(StartupTest, TheLoadingBarFillsAtOnceWithinItsBounds) {
  auto& node = Root().AddChild("bar");
  auto& image = node.Add<engine::Image>();
  auto& bar = node.Add<LoadingSceneBar>(image);
  // 1.5 lies beyond a full bar: the image is held at 1, while the bar keeps the amount as it was
  // given.
  bar.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.fillAmount, 1);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 1.5f);
  bar.UpdateView();
  EXPECT_FLOAT_EQ(image.fillAmount, 1.5f) << "the view shows the stored amount as it is";
}

TEST(SplashTest, LandscapeTurnsToPortraitAndUprightStays) {
  EXPECT_EQ(CorrectOrientation(ScreenOrientation::LandscapeLeft), ScreenOrientation::Portrait);
  EXPECT_EQ(CorrectOrientation(ScreenOrientation::AutoRotation), ScreenOrientation::Portrait);
  // Anything that isn't already upright becomes Portrait, including values that name no fixed
  // orientation.
  EXPECT_EQ(CorrectOrientation(ScreenOrientation::Unknown), ScreenOrientation::Portrait);
  EXPECT_EQ(CorrectOrientation(ScreenOrientation::PortraitUpsideDown), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(StartupTest, TheContentAddressFollowsItsStoredValue) {
  // Starts with no value, which the handler applies as an empty address when it is constructed.
  foundation::StringVariable address{registry, Key("content_base_url"), std::nullopt};
  std::vector<std::string> applied;
  foundation::ContentDeliveryHandler handler(address, initialized,
                                             [&](const std::string& url) { applied.push_back(url); });
  address.SetValue(std::string("https://cdn.example.com/content"));
  Frames(1);
  initialized.Invoke();
  // Three applications: the empty start, the changed value, and the same value once more when
  // `initialized` is raised, since that event applies the address even if it hasn't changed.
  EXPECT_EQ(applied,
            (std::vector<std::string>{"", "https://cdn.example.com/content", "https://cdn.example.com/content"}));
  EXPECT_EQ(handler.BaseUrl(), "https://cdn.example.com/content");
}

}  // namespace
}  // namespace shell
