// The states of the UI: each screen and popup of the app is one, and its buttons activate it. The
// UI system keeps the state shown now and a history of the states shown before, and announces every
// change to the roots of the screens and popups, which open and close themselves to follow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/bus/analytics.hpp"

namespace engine {
class Component;
}

namespace foundation {

class UISystem;

class UIStateBase : public engine::Trackable {
 public:
  explicit UIStateBase(std::string name, UISystem* system = nullptr) : name_(std::move(name)), system_(system) {}
  ~UIStateBase() override = default;
  UIStateBase(const UIStateBase&) = delete;
  UIStateBase& operator=(const UIStateBase&) = delete;

  const std::string& Name() const { return name_; }
  UISystem* System() const { return system_; }
  void SetSystem(UISystem* system) { system_ = system; }

  // Makes this the state shown; nothing without a system.
  void Activate();

 private:
  std::string name_;
  UISystem* system_;
};

// A screen.
class UIState : public UIStateBase {
 public:
  using UIStateBase::UIStateBase;
  // Activates the state once `seconds` of game time have passed.
  engine::RoutineHandle ActivateDelayed(double seconds);
};

// A popup, shown over the screen under it.
class UIStatePopup : public UIStateBase {
 public:
  using UIStateBase::UIStateBase;
};

// A popup that takes the focus from no root that is open.
class UIStatePassivePopup : public UIStatePopup {
 public:
  using UIStatePopup::UIStatePopup;
};

bool IsPopup(const UIStateBase* state);
bool IsPassivePopup(const UIStateBase* state);
bool IsScreen(const UIStateBase* state);

// Picks the components of one kind out of a root's tree.
using ComponentMatcher = std::function<bool(const engine::Component&)>;
template <typename T>
ComponentMatcher ComponentsOfType() {
  return [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
}

struct UIConfig {
  // Kinds of component that every root switches off while closed, before its closing transition,
  // and while a popup has the focus.
  std::vector<ComponentMatcher> componentsToDeactivate;
  std::vector<ComponentMatcher> componentsToDeactivateBeforeTransition;
  std::vector<ComponentMatcher> componentsToDeactivateOnFocusLost;
  // Activating one of these empties the history first.
  std::vector<const UIStateBase*> resetHistoryForStates;
  // Whether going back first collapses repeats in the history.
  bool removeStateLoops = false;
};

class UISystem {
 public:
  // `emptyPopup` stands for no popup at all; it is shown when the history runs out.
  UISystem(UIStatePopup& emptyPopup, CustomAnalyticsShortcuts& analytics, UIConfig config = {});

  UIStateBase* CurrentState() const { return current_; }
  UIStatePopup& EmptyPopup() const { return emptyPopup_; }
  const std::vector<UIStateBase*>& History() const { return states_; }
  const UIConfig& Config() const { return config_; }
  // Set by the first change of state.
  bool Initialised() const { return initialised_; }

  // The second argument is kept for callers and has no effect.
  void ChangeState(UIStateBase* newState, bool alsoRemoveLastState = false);
  // Closes the newest popup.
  void OnBack();
  // Returns to the previous screen, leaving popups in the history.
  void OnBack_Screen();
  // Closes every popup.
  void OnBackAll();
  void ClearAllPopups();
  // The newest popup in the history, or the empty popup.
  UIStateBase& GetLastPopup() const;
  void Reset() { states_.clear(); }
  void Reload() { states_.clear(); }

  // The new state, and whether the state before it was a popup.
  engine::Event<UIStateBase&, bool> onStateChanged;
  // The state before (none at first) and the new one.
  engine::Event<UIStateBase*, UIStateBase&> onStatesWillTransition;

 private:
  void SetState(UIStateBase* newState, bool viaBack);
  void RemoveLoops();
  void RemoveLastOf(const UIStateBase* state);
  void RemovePopups();
  void BackTo(UIStateBase* state);

  UIStatePopup& emptyPopup_;
  UIConfig config_;
  CustomAnalyticsShortcuts& analytics_;
  UIStateBase* current_ = nullptr;
  std::vector<UIStateBase*> states_;
  bool initialised_ = false;
};

}  // namespace foundation
