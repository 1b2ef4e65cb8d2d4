/*
 * Checks how UI roots open, close, pass on focus and animate as the state system moves between
 * screens, popups and passive popups. The fixture builds one root per state, except for the shop,
 * each with a content node, a counting widget and a component that loses its enabled state under
 * popups. Tests step the UI once before the first activation. Activating a state changes a root's
 * open flag at once, while its content is hidden later, when the closing transition has run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/back_key.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace foundation {
namespace {

// Counts its activations; a widget listed to let go of the focus under popups.
class Widget : public UIBehaviour_Component {
 public:
  void Activated() override {
    UIBehaviour_Component::Activated();
    ++activations;
  }
  int activations = 0;
};
// Empty on purpose: the fixture names this type in the list of components to switch off when focus
// is lost.
class FocusWidget : public engine::Component {};
// Records every animation call in order, true for opening and false for closing.
class Badge : public engine::Component, public UIAnimateable {
 public:
  void AnimateOpen() override { shown.push_back(true); }
  void AnimateClose() override { shown.push_back(false); }
  std::vector<bool> shown;
};
// Throws on activation to stand for a broken widget among working ones.
class Failing : public UIBehaviour_Component {
 public:
  void Activated() override { throw std::runtime_error("no source"); }
};

class UIBehaviourTest : public engine::testing::UiTest {
 protected:
  static constexpr float kFade = 0.2f;

  // Member initialisers have run by now, so the system exists when the states are pointed at it. A
  // state needs its system before a test activates it.
  UIBehaviourTest() {
    for (UIStateBase* state : std::initializer_list<UIStateBase*>{&home, &shop, &settings, &rate, &toast}) {
      state->SetSystem(&system);
    }
  }

  struct Root {
    UIBehaviour* behaviour;
    engine::Node* content;
    Widget* widget;
    FocusWidget* focus;
  };
  // Builds a node with its content, widget and focus component, and adds the behaviour last. The
  // returned pointers refer to objects held by the canvas tree, so they are good for as long as
  // that tree is.
  Root MakeRoot(std::string name, std::vector<const UIStateBase*> states) {
    auto& node = canvas->AddChild(std::move(name));
    auto& content = node.AddChild("Content");
    auto& widget = content.AddChild("widget").Add<Widget>();
    auto& focus = content.Add<FocusWidget>();
    auto& behaviour = node.Add<UIBehaviour>(system, std::move(states), FadeTransition(kFade));
    return {&behaviour, &content, &widget, &focus};
  }

  testing::RecordedAnalytics analytics;
  UIStatePopup empty{"empty"};
  UIState home{"home"}, shop{"shop"};
  UIStatePopup settings{"settings"}, rate{"rate"};
  UIStatePassivePopup toast{"toast"};
  // Comes after the empty state and the analytics it refers to and before the roots that refer to
  // it; this order of members matters.
  UISystem system{empty, analytics.shortcuts, {.componentsToDeactivateOnFocusLost = {ComponentsOfType<FocusWidget>()}}};
  Root homeRoot = MakeRoot("home", {&home});
  Root settingsRoot = MakeRoot("settings", {&settings});
  Root rateRoot = MakeRoot("rate", {&rate});
  Root toastRoot = MakeRoot("toast", {&toast});
};

TEST_F(UIBehaviourTest, ARootOpensForItsStateAndHidesOnceItsTransitionEnds) {
  Step();
  EXPECT_FALSE(homeRoot.content->ActiveSelf());
  home.Activate();
  EXPECT_TRUE(homeRoot.behaviour->IsOpen());
  EXPECT_TRUE(homeRoot.content->ActiveSelf());
  EXPECT_TRUE(homeRoot.widget->IsActive());
  EXPECT_EQ(homeRoot.behaviour->CurrentActiveState(), &home);

  // No root is registered for the shop, so this closes home without opening anything in its place.
  shop.Activate();
  EXPECT_FALSE(homeRoot.behaviour->IsOpen());
  EXPECT_FALSE(homeRoot.widget->IsActive());
  EXPECT_TRUE(homeRoot.content->ActiveSelf()) << "still fading out";
  // The extra 0.05 s carries the run safely past the last frame of the fade.
  RunFor(kFade + 0.05);
  EXPECT_FALSE(homeRoot.content->ActiveSelf());
}

TEST_F(UIBehaviourTest, APopupTakesTheFocusFromTheScreenAndBackGivesItBack) {
  Step();
  home.Activate();
  settings.Activate();
  EXPECT_TRUE(homeRoot.behaviour->IsOpen());
  EXPECT_TRUE(homeRoot.widget->IsActive());
  EXPECT_FALSE(homeRoot.focus->Enabled());
  EXPECT_TRUE(settingsRoot.behaviour->IsOpen());

  rate.Activate();  // one popup over another replaces it
  EXPECT_FALSE(settingsRoot.behaviour->IsOpen());
  EXPECT_TRUE(rateRoot.behaviour->IsOpen());

  // Two popups were raised one after the other, so two steps back are taken to reach home.
  system.OnBack();
  system.OnBack();
  EXPECT_FALSE(rateRoot.behaviour->IsOpen());
  EXPECT_TRUE(homeRoot.focus->Enabled());
  // Popups cost the screen its focus but do not close it, so the widget is not activated again
  // when the focus returns.
  EXPECT_EQ(homeRoot.widget->activations, 1) << "the screen stayed open throughout";
}

TEST_F(UIBehaviourTest, AnimatedPartsPlayAsTheirRootOpensAndCloses) {
  auto& badge = homeRoot.content->AddChild("badge").Add<Badge>();
  Step();
  home.Activate();
  settings.Activate();
  shop.Activate();
  // Home adds the true, settings adds nothing and shop adds the false.
  EXPECT_EQ(badge.shown, (std::vector<bool>{true, false})) << "a popup over the screen leaves it open";
}

// A second ordinary popup would replace settings. The passive one opens beside it, and home stays
// open without focus, just as settings left it.
TEST_F(UIBehaviourTest, APassivePopupLeavesOpenRootsAsTheyAre) {
  Step();
  home.Activate();
  settings.Activate();
  toast.Activate();
  EXPECT_TRUE(settingsRoot.behaviour->IsOpen());
  EXPECT_TRUE(toastRoot.behaviour->IsOpen());
  EXPECT_FALSE(homeRoot.focus->Enabled());
  EXPECT_TRUE(homeRoot.behaviour->IsOpen());
}

TEST_F(UIBehaviourTest, ClearingPopupsGivesTheScreenItsFocusBack) {
  Step();
  home.Activate();
  settings.Activate();
  system.ClearAllPopups();
  EXPECT_FALSE(settingsRoot.behaviour->IsOpen());
  EXPECT_TRUE(homeRoot.behaviour->IsOpen());
  EXPECT_TRUE(homeRoot.focus->Enabled());
}

TEST_F(UIBehaviourTest, TheBackKeyClosesOnlyAPopup) {
  engine::Event<> backPressed;
  BackKeyHandler back(backPressed, system);
  int unhandled = 0;
  auto count = back.unhandled.Subscribe([&] { ++unhandled; });
  Step();
  home.Activate();
  settings.Activate();
  backPressed.Invoke();
  EXPECT_FALSE(settingsRoot.behaviour->IsOpen());
  EXPECT_EQ(system.CurrentState(), &home);
  EXPECT_EQ(unhandled, 0);
  // With no popup left, the state stays at home and the press is passed on through the unhandled
  // event.
  backPressed.Invoke();
  EXPECT_EQ(system.CurrentState(), &home);
  EXPECT_EQ(unhandled, 1);
}

// What stands above every screen (a full-screen ad) takes the key first: neither the popup nor the
// screen beneath hears a press it takes, and once it lets presses go, or is gone, they do again.
TEST_F(UIBehaviourTest, APressTakenFirstReachesNeitherThePopupNorTheScreen) {
  engine::Event<> backPressed;
  BackKeyHandler back(backPressed, system);
  int unhandled = 0;
  auto count = back.unhandled.Subscribe([&] { ++unhandled; });
  bool overlayUp = true;
  int asked = 0;
  auto overlay = back.TakeFirst([&] {
    ++asked;
    // Returns true for one press and lowers the flag in the same step, so the overlay takes that
    // press and lets the next one through until it is raised again.
    return std::exchange(overlayUp, false);
  });
  Step();
  home.Activate();
  settings.Activate();
  backPressed.Invoke();
  EXPECT_EQ(system.CurrentState(), &settings);
  EXPECT_TRUE(settingsRoot.behaviour->IsOpen());
  backPressed.Invoke();
  EXPECT_EQ(system.CurrentState(), &home);
  overlayUp = true;
  backPressed.Invoke();
  EXPECT_EQ(unhandled, 0);
  overlay.Reset();
  backPressed.Invoke();
  EXPECT_EQ(unhandled, 1);
  // The overlay is asked on the first press and takes it, on the second and declines, and on the
  // third after being raised again. The fourth comes after Reset and does not ask.
  EXPECT_EQ(asked, 3);
}

TEST_F(UIBehaviourTest, AFailingWidgetIsLoggedWithItsPlaceAndTheOthersStillActivate) {
  homeRoot.content->AddChild("broken").Add<Failing>();
  std::vector<std::string> errors;
  engine::log::SetSink([&](engine::Severity severity, std::string_view, std::string_view message) {
    if (severity == engine::Severity::Error) errors.emplace_back(message);
  });
  Step();
  home.Activate();
  // The sink captures the local error list, so it is removed before the ASSERT below can leave the
  // test early.
  engine::log::SetSink({});
  ASSERT_FALSE(errors.empty());
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(errors[0].rfind("Hierarchy: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
  EXPECT_NE(errors[0].find("Failing"), std::string::npos);
  EXPECT_TRUE(homeRoot.widget->IsActive());
}

TEST_F(UIBehaviourTest, AWidgetBelongsToItsNearestRoot) {
  auto& inner = homeRoot.content->AddChild("inner");
  inner.AddChild("Content");
  auto& nested = inner.Add<UIBehaviour>(system, std::vector<const UIStateBase*>{&shop});
  // The widget sits inside home's content but on the node of the nested root, which opens for
  // shop. Activating home must therefore leave it inactive.
  auto& widget = inner.Add<Widget>();
  Step();
  home.Activate();
  EXPECT_FALSE(widget.IsActive());
  EXPECT_EQ(widget.Behaviour(), &nested);
}

TEST_F(UIBehaviourTest, AnOverrideTransitionIsChosenByTheStateComingFrom) {
  // The key is the state on the other side of the change: here it applies when home opens from
  // shop and when it closes towards shop.
  homeRoot.behaviour->overrideTransitionsForStates[&shop] = InstantTransition();
  Step();
  shop.Activate();
  home.Activate();
  EXPECT_EQ(homeRoot.behaviour->Transition().Duration(), 0);
  shop.Activate();  // closing picks by the state going to
  EXPECT_EQ(homeRoot.behaviour->Transition().Duration(), 0);
  // With a duration of 0 the content is hidden at once, with no time run in between.
  EXPECT_FALSE(homeRoot.content->ActiveSelf());
}

TEST_F(UIBehaviourTest, APopupScalesItsCardInOverTheDimAndOut) {
  auto& node = canvas->AddChild("confirm");
  auto& content = node.AddChild("Content");
  // The card lies under a frame and not directly in the content; the transition has to find it
  // there to scale it.
  auto& card = content.AddChild("frame").AddChild("Card");
  auto& root = node.Add<UIBehaviour>(system, std::vector<const UIStateBase*>{&rate}, PopupTransition(0.25f));
  Step();
  home.Activate();
  rate.Activate();
  // Checked before any time runs: the opening must begin small and transparent, or the popup would
  // flash at full size for a frame.
  EXPECT_LT(card.LocalScale().x, 1);
  EXPECT_EQ(content.GroupAlpha(), 0);
  // Slightly longer than the 0.25 s transition, so both values have reached their end.
  RunFor(0.3);
  EXPECT_NEAR(card.LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(content.GroupAlpha(), 1, 1e-4);
  system.OnBack();
  // The root counts as closed straight away, while its content stays until the closing transition
  // has played.
  EXPECT_FALSE(root.IsOpen());
  RunFor(0.3);
  EXPECT_FALSE(content.ActiveSelf());
}

}  // namespace
}  // namespace foundation
