// The root of a screen or popup in the scene. It lists the states in which it is shown, follows the
// UI system's announcements by opening and closing itself, and tells the widgets under it (its
// components) when they become active and inactive. A root whose first state is a popup is a popup
// root; any other is a screen root, which stays open under a popup but lets go of the focus.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/ui/ui_transition.hpp"

namespace foundation {

class UIBehaviour_Component;

// A part of a screen with its own entrance, such as a panel that drops in or a badge that pops: its
// root starts it each time it opens and closes, in tree order.
class UIAnimateable {
 public:
  virtual ~UIAnimateable() = default;
  virtual void AnimateOpen() = 0;
  virtual void AnimateClose() = 0;
};

class UIBehaviour : public engine::Component {
 public:
  UIBehaviour(UISystem& system, std::vector<const UIStateBase*> activeStates,
              std::shared_ptr<UITransition> transition = FadeTransition());

  engine::Event<> onOpen;
  engine::Event<> onClose;
  UISystem& uiSystem;
  std::map<const UIStateBase*, std::shared_ptr<UITransition>> overrideTransitionsForStates;
  std::vector<const UIStateBase*> activeStates;
  // Whether the content node is switched off while the root is closed.
  bool deactivateContent = true;
  // The node that shows and hides; the child named "Content" unless set before the root wakes.
  engine::Node* content = nullptr;

  bool IsOpen() const { return isOpen_; }
  bool IsPopupRoot() const { return !activeStates.empty() && IsPopup(activeStates.front()); }
  const UIStateBase* CurrentActiveState() const { return currentActiveState_; }
  const UITransition& Transition() const { return *currentTransition_; }

  virtual void UISystem_OnStateWillTransition(UIStateBase* oldState, UIStateBase& newState);
  virtual void ActivateContent();
  virtual void DeactivateContent();
  virtual void OnOpened();
  virtual void OnClosed();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Lists(const UIStateBase* state) const;
  void ChooseTransition(const UIStateBase* key);
  void SetFocus(bool focused);
  void StopTransition();
  std::vector<UIBehaviour_Component*> Components() const;
  std::vector<UIAnimateable*> Animateables() const;
  void Collect(const std::vector<ComponentMatcher>& kinds, std::vector<engine::Handle<engine::Component>>& out);
  static void SetEnabled(std::vector<engine::Handle<engine::Component>>& list, bool enabled);

  bool isOpen_ = false;
  const UIStateBase* currentActiveState_ = nullptr;
  std::shared_ptr<UITransition> transition_;
  UITransition* currentTransition_ = nullptr;
  std::vector<engine::TweenRef> running_;
  engine::RoutineHandle closeRoutine_;
  std::vector<engine::Handle<engine::Component>> deactivate_;
  std::vector<engine::Handle<engine::Component>> deactivateBeforeTransition_;
  std::vector<engine::Handle<engine::Component>> deactivateOnFocusLost_;
  engine::Subscription announcements_;
};

// A widget under a root: active exactly while its root is open for a state.
class UIBehaviour_Component : public engine::Component {
 public:
  bool IsActive() const { return activated_; }
  // Widgets override both, calling the base first: they subscribe to their sources when activated
  // and let go of them when deactivated.
  virtual void Activated() { activated_ = true; }
  virtual void Deactivated() { activated_ = false; }
  // The nearest root at or above this widget's node.
  UIBehaviour* Behaviour();

 private:
  bool activated_ = false;
  engine::Handle<UIBehaviour> behaviour_;
  bool searched_ = false;
};

// A widget that works for the component of type T nearest above it.
template <typename T>
class ParentGetter : public UIBehaviour_Component {
 public:
  T* Parent() {
    if (!parent_) parent_ = GetNode().template GetInParents<T>();
    return parent_.Get();
  }

 private:
  engine::Handle<T> parent_;
};

}  // namespace foundation
