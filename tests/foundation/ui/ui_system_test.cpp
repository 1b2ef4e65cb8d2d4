/*
 * Drives a UISystem through activations and the different ways back, and checks the history, the
 * state shown and the screen changes reported to analytics. The history and the state shown are
 * separate: a state can stay current after it has left the history, and a popup can stay in the
 * history while a screen is shown. The fixture links five states to one system and takes a config,
 * which lets the table of back cases switch loop removal on or off.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine_fixture.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/ui_state.hpp"

namespace foundation {
namespace {

struct Logged {  // one "screen_change"
  std::string from, to;
  // Lets whole lists of changes be compared in a single expectation.
  friend bool operator==(const Logged&, const Logged&) = default;
};

class UISystemTest : public engine::testing::EngineTest {
 protected:
  // The states are linked in the body, once system is built. The empty popup is not among them:
  // the system gets it directly as the state to fall back on.
  explicit UISystemTest(UIConfig config = {.removeStateLoops = true})
      : system(empty, analytics.shortcuts, std::move(config)) {
    for (UIStateBase* state : std::initializer_list<UIStateBase*>{&home, &shop, &settings, &rate, &toast}) {
      state->SetSystem(&system);
    }
  }

  // The "from" and "to" of every screen change so far.
  std::vector<Logged> Changes() const {
    // The expectations inside the loop check the shape of each event for every test that calls
    // this. Both values must be strings, or std::get throws.
    std::vector<Logged> changes;
    for (const auto& [name, parameters] : analytics.recorder.events) {
      EXPECT_EQ(name, "screen_change");
      EXPECT_EQ(parameters.size(), 2u);
      EXPECT_EQ(parameters[0].parameterName, "from");
      EXPECT_EQ(parameters[1].parameterName, "to");
      changes.push_back(
          {std::get<std::string>(parameters[0].parameterValue), std::get<std::string>(parameters[1].parameterValue)});
    }
    return changes;
  }

  // Oldest first, as names, so that a failed comparison is readable.
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (auto* state : system.History()) names.push_back(state->Name());
    return names;
  }
  // Activates in the order given with no frame in between; an activation takes effect at once.
  void Open(std::initializer_list<UIStateBase*> states) {
    for (auto* state : states) state->Activate();
  }

  testing::RecordedAnalytics analytics;
  UIStatePopup empty{"empty"};
  UIState home{"home"}, shop{"shop"};
  UIStatePopup settings{"settings"}, rate{"rate"};
  UIStatePassivePopup toast{"toast"};
  UISystem system;
};

struct BackCase {
  const char* name;
  std::vector<const char*> opened;
  bool removeLoops;
  std::vector<std::string> history;  // after OnBack
  std::string shown;
  // GoogleTest calls this to print a case, so a failure shows its name instead of raw bytes.
  friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

class BackTest : public UISystemTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  // GetParam() is static and the parameter is set before the fixture is built, so it can be read
  // while the base class is still being constructed.
  BackTest() : UISystemTest({.removeStateLoops = GetParam().removeLoops}) {}
  // Gives null for a name outside these five. The test below uses the result at once, so a case
  // may list only these names, and "empty" is not one of them.
  UIStateBase* ByName(std::string_view name) {
    for (UIStateBase* state : std::initializer_list<UIStateBase*>{&home, &shop, &settings, &rate, &toast}) {
      if (state->Name() == name) return state;
    }
    return nullptr;
  }
};

// A step back takes away the newest popup, wherever older ones stand, and shows what is then last
// in the history. Without a popup to close, only the collapsing of loops can shorten it.
TEST_P(BackTest, ClosesTheNewestPopupAfterCollapsingLoops) {
  for (auto* name : GetParam().opened) ByName(name)->Activate();
  system.OnBack();
  EXPECT_EQ(History(), GetParam().history);
  EXPECT_EQ(system.CurrentState()->Name(), GetParam().shown);
}

// In LoopThroughAPopup the second home closes a loop that takes settings with it, leaving home and
// rate; rate is then closed and home remains. In NewestOfTwoPopups loops are kept and only rate
// goes, so the older settings stays beneath shop. OnlyAPopup empties the history, and the empty
// popup is shown.
INSTANTIATE_TEST_SUITE_P(
    Histories, BackTest,
    ::testing::Values(
        BackCase{"SameScreenTwice", {"home", "home"}, true, {"home"}, "home"},
        BackCase{"LoopKeepsTheLaterVisit", {"home", "shop", "home"}, true, {"home"}, "home"},
        BackCase{"LoopsKeptWhenOff", {"home", "shop", "home"}, false, {"home", "shop", "home"}, "home"},
        BackCase{"PopupOverScreen", {"home", "settings"}, true, {"home"}, "home"},
        BackCase{
            "NewestOfTwoPopups", {"home", "settings", "shop", "rate"}, false, {"home", "settings", "shop"}, "shop"},
        BackCase{"LoopThroughAPopup", {"home", "settings", "home", "rate"}, true, {"home"}, "home"},
        BackCase{"OnlyAPopup", {"settings"}, true, {}, "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UISystemTest, BackFromAPopupLogsTheChangeFromItToTheScreen) {
  Open({&home, &settings});
  system.OnBack();
  // The first change has an empty "from" because no state was shown before it. The step back is
  // logged like any other change.
  EXPECT_EQ(Changes(), (std::vector<Logged>{{"", "home"}, {"home", "settings"}, {"settings", "home"}}));
}

// Both callbacks fire for each change, the new state first and the pair second. The flag is about
// the state being left: true for home after settings, false for settings after home. The "from"
// pointer is null on the first change, hence the check.
TEST_F(UISystemTest, CallbacksGiveTheNewStateThenThePairAndTheEarlierPopupFlag) {
  std::vector<std::string> calls;
  auto changed = system.onStateChanged.Subscribe([&](UIStateBase& state, bool wasPopup) {
    calls.push_back("changed " + state.Name() + (wasPopup ? " after popup" : ""));
  });
  auto transition = system.onStatesWillTransition.Subscribe([&](UIStateBase* from, UIStateBase& to) {
    calls.push_back("transition " + (from ? from->Name() : std::string("none")) + ">" + to.Name());
  });
  Open({&home, &settings});
  system.OnBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"changed home", "transition none>home", "changed settings",
                                             "transition home>settings", "changed home after popup",
                                             "transition settings>home"}));
}

TEST_F(UISystemTest, BackToTheScreenLeavesPopupsInPlace) {
  // The newest screen, shop, is removed from between the others. Home is then shown although
  // settings is still the last entry in the history.
  Open({&home, &shop, &settings});
  system.OnBack_Screen();
  EXPECT_EQ(History(), (std::vector<std::string>{"home", "settings"}));
  EXPECT_EQ(system.CurrentState(), &home);

  // Counted beforehand to show that dropping the last screen logs no change: home stays current
  // although it is no longer in the history.
  const size_t changes = Changes().size();
  system.OnBack_Screen();  // the last screen goes, and none is left to show
  EXPECT_EQ(History(), (std::vector<std::string>{"settings"}));
  EXPECT_EQ(system.CurrentState(), &home);
  EXPECT_EQ(Changes().size(), changes);

  system.OnBack_Screen();  // no screen at all: nothing changes
  EXPECT_EQ(History(), (std::vector<std::string>{"settings"}));
}

TEST_F(UISystemTest, BackAllClosesEveryPopupAndNeverLeavesNoState) {
  // Both popups go, including settings, which lies beneath a screen.
  Open({&home, &settings, &shop, &rate});
  system.OnBackAll();
  EXPECT_EQ(History(), (std::vector<std::string>{"home", "shop"}));
  EXPECT_EQ(system.CurrentState(), &shop);

  // With nothing left to return to, the empty popup is shown, so the current state is not null.
  system.Reset();
  system.OnBackAll();
  EXPECT_EQ(system.CurrentState(), &empty);
}

TEST_F(UISystemTest, ClearingPopupsShowsTheEmptyPopupAndDropsThemAll) {
  Open({&home, &settings, &rate});
  // Home stays in the history but is not shown; the empty popup is, and it gets no history entry
  // of its own. The change is logged from rate, the popup that was open. With no popup left,
  // GetLastPopup() gives the empty one.
  system.ClearAllPopups();
  EXPECT_EQ(History(), (std::vector<std::string>{"home"}));
  EXPECT_EQ(system.CurrentState(), &empty);
  EXPECT_EQ(Changes().back(), (Logged{"rate", "empty"}));
  EXPECT_EQ(&system.GetLastPopup(), &empty);
}

TEST_F(UISystemTest, LastPopupIsTheNewestOfAnyKind) {
  // A passive popup counts as well, so toast wins over the older settings.
  Open({&home, &settings, &shop, &toast});
  EXPECT_EQ(&system.GetLastPopup(), &toast);
}

TEST(UISystemConfigTest, ListedStatesEmptyTheHistory) {
  UIStatePopup empty{"empty"};
  UIState home{"home"}, shop{"shop"};
  testing::RecordedAnalytics analytics;
  // The config holds the address of home, so home is declared before the system. Activating it
  // clears shop first and then records home, which leaves one entry.
  UISystem system(empty, analytics.shortcuts, {.resetHistoryForStates = {&home}});
  home.SetSystem(&system);
  shop.SetSystem(&system);
  shop.Activate();
  home.Activate();
  ASSERT_EQ(system.History().size(), 1u);
  EXPECT_EQ(system.History()[0], &home);
}

// Neither a state that was never linked nor a null state changes anything. The current state is
// still null here: the empty popup is not shown from the start.
TEST_F(UISystemTest, AStateWithoutASystemDoesNothing) {
  UIState loose{"loose"};
  loose.Activate();
  system.ChangeState(nullptr);
  EXPECT_EQ(system.CurrentState(), nullptr);
  EXPECT_TRUE(Changes().empty());
}

TEST_F(UISystemTest, DelayedActivationWaitsItsTime) {
  home.Activate();
  shop.ActivateDelayed(0.5);
  // Checked at 0.4 and 0.6 seconds around a delay of 0.5, which leaves room for the length of a
  // frame.
  RunFor(0.4);
  EXPECT_EQ(system.CurrentState(), &home);
  RunFor(0.2);
  EXPECT_EQ(system.CurrentState(), &shop);
}

}  // namespace
}  // namespace foundation
