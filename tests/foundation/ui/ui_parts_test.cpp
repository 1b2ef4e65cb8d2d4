/*
 * Exercises the UI pieces built around the state system: a popup filled from an event, an input
 * blocker, a click listener, a run of awaited checks, a home screen and a highlighter. The fixture
 * wires one UISystem to a home state and to a list of running processes. Tests raise events,
 * activate states or tap the canvas, then read what a recording view, the process list or a click
 * counter holds. Tests that add nodes step once before they do any of this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/generic_popup.hpp"
#include "foundation/ui/highlight.hpp"
#include "foundation/ui/home_screen.hpp"
#include "foundation/ui/input_blocker.hpp"
#include "foundation/ui/ui_widgets.hpp"
#include "foundation/variables/variable.hpp"

namespace foundation {
namespace {

// Keeps what the popup sends to its view. Texts are copied into strings, since a string_view may
// not outlive the call, and callbacks are kept so that a test can press a button by calling it.
class RecordingView : public GenericPopupView {
 public:
  void SetTexts(std::string_view t, std::string_view m) override {
    title = t;
    message = m;
  }
  // Really empties the list, so the button count after a second raise shows whether the popup
  // cleared the first set.
  void ClearButtons() override { buttons.clear(); }
  void AddButton(std::string_view text, GenericButtonColor color, std::function<void()> onClick) override {
    buttons.push_back({std::string(text), color, std::move(onClick)});
  }
  struct Button {
    std::string text;
    GenericButtonColor color;
    std::function<void()> onClick;
  };
  std::string title, message;
  std::vector<Button> buttons;
};

class UIPartsTest : public engine::testing::UiTest {
 protected:
  // Runs once all members exist, so home gets the address of a finished system although it is
  // declared before it.
  UIPartsTest() { home.SetSystem(&system); }

  testing::RecordedAnalytics analytics;
  // Declaration order matters from here: system is built from empty and from analytics above, and
  // processes from started, so the things used come first and are destroyed last.
  UIStatePopup empty{"empty"};
  UIState home{"home"};
  UISystem system{empty, analytics.shortcuts};
  SimpleEvent started;
  ProcessesVariable processes{started, engine.GetRoutines()};
};

TEST_F(UIPartsTest, TheGenericPopupRebuildsItsButtonsOnEveryRaiseAndOpensOnce) {
  PopupEvent popupEvent;
  RecordingView view;
  UIStatePopup state{"generic_popup"};
  auto& root = canvas->AddChild("popup");
  root.AddChild("Content");
  root.Add<UIBehaviour_GenericPopup>(system, state,
                                     UIBehaviour_GenericPopup::Services{popupEvent, view, [](std::string_view key) {
                                                                          // Stands in for translation. The angle brackets let
                                                                          // the checks tell a looked-up text from a raw key:
                                                                          // "close" must arrive as "<close>".
                                                                          return "<" + std::string(key) + ">";
                                                                        }});
  Step();
  home.Activate();
  int retries = 0;
  // The second button has an empty callback, so the test reads its text and colour but does not
  // call it.
  popupEvent.Invoke("no_connection", "check_connection",
                    {{"retry", [&] { ++retries; }, GenericButtonColor::Green}, {"close", {}, GenericButtonColor::Red}});
  EXPECT_EQ(system.CurrentState(), &state);
  EXPECT_EQ(view.title, "<no_connection>");
  EXPECT_EQ(view.message, "<check_connection>");
  ASSERT_EQ(view.buttons.size(), 2u);
  EXPECT_EQ(view.buttons[1].text, "<close>");
  EXPECT_EQ(view.buttons[1].color, GenericButtonColor::Red);
  view.buttons[0].onClick();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(system.CurrentState(), &state) << "a tap does not close the popup by itself";

  // The second raise must leave one button, where adding to the old two would give three. The
  // history size is taken first because activating the shown popup again could add an entry.
  const size_t history = system.History().size();
  popupEvent.Invoke("permission_denied", "photos_permission_denied_info", {{"ok", {}, GenericButtonColor::Blue}});
  ASSERT_EQ(view.buttons.size(), 1u);
  EXPECT_EQ(view.buttons[0].text, "<ok>");
  EXPECT_EQ(system.History().size(), history) << "already shown: not activated again";
}

TEST_F(UIPartsTest, InputStaysBlockedUntilTheLastProcessIsReleased) {
  Root().AddChild("blocker").Add<InputBlocker>(processes, *events);
  Step();
  EXPECT_FALSE(events->Blocked());
  // The same name goes in twice on purpose. Three adds and two removes leave one win_screen, so
  // the input is still blocked; a list that held each name once would have been empty by then.
  processes.AddProcess("win_screen", 1);
  processes.AddProcess("win_screen", 1);
  processes.AddProcess("tutorial", 1);
  processes.RemoveProcess("win_screen", 1);
  processes.RemoveProcess("tutorial", 1);
  EXPECT_TRUE(events->Blocked());
  processes.RemoveProcess("win_screen", 1);
  EXPECT_FALSE(events->Blocked());
}

// A button behaviour that counts its clicks only while enabled.
class Counting : public ButtonElement {
 public:
  int clicks = 0;

 protected:
  void OnButtonClick() override { ++clicks; }
};

TEST_F(UIPartsTest, AButtonElementHearsItsButtonWhileEnabled) {
  auto& holder = canvas->AddChild("holder");
  AddButton(holder, "button", {0, 0});
  auto& element = holder.Add<Counting>();
  Step();
  // Two taps on the same spot, one on each side of SetEnabled(false), must give a count of 1.
  Tap(Screen({0, 0}));
  element.SetEnabled(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(element.clicks, 1);
}

// Notes its name before it waits, so asked holds the order in which checks began, finished or not.
// The name is taken by value to live in the coroutine across the frame; asked is a plain pointer,
// and its vector must outlive the run.
engine::Task<bool> Answer(std::vector<std::string>* asked, std::string name, bool result) {
  asked->push_back(name);
  co_await engine::NextFrame();
  co_return result;
}

TEST_F(UIPartsTest, HomeTriggersRunInTurnAndTheFirstRefusalStopsTheRest) {
  std::vector<std::string> asked;
  AwaitableTriggers triggers{{[&] { return Answer(&asked, "daily", true); },
                              [&] { return Answer(&asked, "rate", false); },
                              [&] { return Answer(&asked, "news", true); }}};
  auto run = triggers.CheckTriggers();
  // Each answer waits one frame, so ten frames are ample for the two that run. "news" stands after
  // the refusal from "rate" and must never be asked.
  Frames(10);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(asked, (std::vector<std::string>{"daily", "rate"}));
}

TEST_F(UIPartsTest, TheHomeScreenBlocksTouchesForItsOpeningThenChecksAndNotesTheVisit) {
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  LongVariable lastPlayed{registry, {.name = "last_played", .key = "last_played"}, 0};
  platform::SimulatedWallClock clock{1'800'000'000};
  auto& node = canvas->AddChild("home");
  node.AddChild("Content");
  auto& screen = node.Add<UI_HomeScreen>(system, std::vector<const UIStateBase*>{&home},
                                         UI_HomeScreen::Services{lastPlayed, processes, clock}, FadeTransition(0.2f));
  std::vector<std::string> asked;
  screen.awaitableTriggers.triggers.push_back([&] { return Answer(&asked, "daily", true); });
  Step();
  home.Activate();
  EXPECT_FALSE(processes.IsEmpty());
  EXPECT_TRUE(screen.IsBusy());
  // The fade is given 0.2, yet the input is still held after 0.25 seconds and free after 0.35.
  // Checking on both sides pins the release to that gap.
  RunFor(0.25);
  EXPECT_FALSE(processes.IsEmpty());
  RunFor(0.1);
  EXPECT_TRUE(processes.IsEmpty());
  // The check waits a frame before it answers, and the screen stays busy until the answer is in.
  Frames(2);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_FALSE(screen.IsBusy());
  EXPECT_EQ(lastPlayed.Value(), 1'800'000'000);
}

TEST_F(UIPartsTest, AHomeScreenRemovedBeforeItsChecksReleasesTheInput) {
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  LongVariable lastPlayed{registry, {.name = "last_played", .key = "last_played"}, 0};
  platform::SimulatedWallClock clock{0};
  auto& node = canvas->AddChild("home");
  node.Add<UI_HomeScreen>(system, std::vector<const UIStateBase*>{&home},
                          UI_HomeScreen::Services{lastPlayed, processes, clock});
  Step();
  home.Activate();
  // Destroyed straight after activation, while the opening still holds its process. If the process
  // did not go with the screen, nothing would be left to release it and the input would stay
  // blocked.
  node.Destroy();
  Step();
  EXPECT_TRUE(processes.IsEmpty());
}

TEST_F(UIPartsTest, AHighlightLiftsObjectsAboveTheFaderAndATapOnItRunsTheCallback) {
  HighlightObjectEvent highlight;
  auto& layer = canvas->AddChild("highlight");
  layer.Stretch();
  auto& highlighter = layer.Add<TutorialHighlighter>(highlight, engine.Textures(), 100);
  engine::Node& play = AddButton(*canvas, "play", {0, 0}).GetNode();
  AddButton(*canvas, "shop", {0, 400});
  Step();
  int faderTaps = 0;
  // Only play is lifted. The tap on it still reaches the button, while the tap on shop lands on
  // the fader and runs the callback, so shop's count stays 0.
  highlight.Invoke({&play}, [&] { ++faderTaps; }, true, 0.5f, true, true);
  Step();
  Tap(Screen({0, 0}));
  Tap(Screen({0, 400}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
  EXPECT_EQ(faderTaps, 1);
  // One above the 100 handed to the highlighter.
  EXPECT_EQ(play.SortingOrder(), 101);

  // Clearing takes the sorting order away altogether instead of setting it to some lower number,
  // and taps reach shop again.
  highlighter.Clear();
  Step();
  EXPECT_FALSE(play.SortingOrder().has_value());
  Tap(Screen({0, 400}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace foundation
