/*
 * Turns each state change announced by the UI system into an opening, a closing or a change of
 * focus of one root. The handler picks the transition first, then runs ActivateContent and
 * OnOpened, or DeactivateContent and OnClosed. isOpen_, set in OnOpened and OnClosed, decides
 * whether a listed state opens the root or only returns the focus. The tweens in running_ and the
 * delayed hide in closeRoutine_ outlive the call that starts them, so reopening has to stop both.
 */
#include "foundation/ui/ui_behaviour.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/log.hpp"

namespace foundation {

namespace {

constexpr std::string_view kChannel = "UI";

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
  return result;
}

}  // namespace

UIBehaviour::UIBehaviour(UISystem& system, std::vector<const UIStateBase*> states,
                         std::shared_ptr<UITransition> transition)
    : uiSystem(system), activeStates(std::move(states)), transition_(std::move(transition)) {
  // A null argument becomes the instant transition, because opening and closing use
  // currentTransition_ without a null check.
  if (!transition_) transition_ = InstantTransition();
  currentTransition_ = transition_.get();
}

void UIBehaviour::Awake() {
  // Only direct children are searched and the first match wins. Without one, content stays null
  // and no node is animated or hidden.
  if (!content) {
    for (size_t i = 0; i < GetNode().ChildCount() && !content; ++i) {
      if (GetNode().Child(i).Name() == "Content") content = &GetNode().Child(i);
    }
  }
  const auto& config = uiSystem.Config();
  Collect(config.componentsToDeactivate, deactivate_);
  Collect(config.componentsToDeactivateBeforeTransition, deactivateBeforeTransition_);
  Collect(config.componentsToDeactivateOnFocusLost, deactivateOnFocusLost_);
  if (!isOpen_) {
    SetEnabled(deactivate_, false);
    if (content && deactivateContent) content->SetActive(false);
  }
}

void UIBehaviour::OnEnable() {
  announcements_ = uiSystem.onStatesWillTransition.Subscribe(
      [this](UIStateBase* oldState, UIStateBase& newState) { UISystem_OnStateWillTransition(oldState, newState); });
}

void UIBehaviour::OnDisable() { announcements_.Reset(); }

// Take a screen root that lists only S. Going from S to a popup that is not passive takes its
// focus but leaves it open, the empty popup gives the focus back, and another screen closes it. A
// popup root skips those focus checks, so an unlisted state closes it unless that is a passive
// popup.
void UIBehaviour::UISystem_OnStateWillTransition(UIStateBase* oldState, UIStateBase& newState) {
  const bool passive = IsPassivePopup(&newState);
  if (isOpen_ && !IsPopupRoot()) {
    // Nothing shows over the screen any more, so it takes the focus back.
    if (&newState == &uiSystem.EmptyPopup()) return SetFocus(true);
    if (IsPopup(&newState) && !passive) return SetFocus(false);
  }
  if (passive && isOpen_) return;
  if (Lists(&newState)) {
    if (isOpen_) return SetFocus(true);
    // Overrides are keyed by the other state in the change: the one being left when opening, the
    // one being entered when closing.
    ChooseTransition(oldState);
    ActivateContent();
    OnOpened();
    currentActiveState_ = &newState;
  } else if (isOpen_) {
    ChooseTransition(&newState);
    DeactivateContent();
    OnClosed();
    currentActiveState_ = nullptr;
  }
}

void UIBehaviour::ActivateContent() {
  StopTransition();
  if (content && deactivateContent) content->SetActive(true);
  if (content) running_ = currentTransition_->Open(*content);
  for (auto* part : Animateables()) part->AnimateOpen();
  for (auto* component : Components()) {
    // Caught for each widget, so one that throws is logged and the widgets after it are still
    // activated.
    try {
      component->Activated();
    } catch (const std::exception& error) {
      engine::log::Error(kChannel, "Hierarchy: {}, type: {}", component->GetNode().Path(),
                         TypeName(typeid(*component)));
      engine::log::Error(kChannel, "{}", error.what());
    }
  }
}

void UIBehaviour::OnOpened() {
  // With a fade of 0.2 s, a root reopened 0.1 s after closing still has its hide pending; left
  // alone, that would switch the content off while it is open.
  closeRoutine_.Cancel();
  SetEnabled(deactivate_, true);
  SetEnabled(deactivateBeforeTransition_, true);
  SetFocus(true);
  isOpen_ = true;
  onOpen.Invoke();
}

void UIBehaviour::DeactivateContent() {
  SetEnabled(deactivateBeforeTransition_, false);
  StopTransition();
  if (content) running_ = currentTransition_->Close(*content);
  for (auto* part : Animateables()) part->AnimateClose();
  for (auto* component : Components()) component->Deactivated();
}

void UIBehaviour::OnClosed() {
  SetEnabled(deactivate_, false);
  auto hide = [this] {
    if (content && deactivateContent) content->SetActive(false);
  };
  // The hide waits for the closing animation, which it would otherwise cut off. isOpen_ and
  // onClose do not wait: they change as the closing starts.
  if (currentTransition_->Duration() > 0) {
    closeRoutine_ = engine::Routines::Current().After(*this, currentTransition_->Duration(), hide);
  } else {
    hide();
  }
  isOpen_ = false;
  onClose.Invoke();
}

bool UIBehaviour::Lists(const UIStateBase* state) const {
  return std::ranges::find(activeStates, state) != activeStates.end();
}

void UIBehaviour::ChooseTransition(const UIStateBase* key) {
  auto found = overrideTransitionsForStates.find(key);
  // The pointer is borrowed, so an override must stay in the map while it is the current
  // transition.
  currentTransition_ = found != overrideTransitionsForStates.end() ? found->second.get() : transition_.get();
}

void UIBehaviour::SetFocus(bool focused) { SetEnabled(deactivateOnFocusLost_, focused); }

void UIBehaviour::StopTransition() {
  for (auto& tween : running_) tween.Kill();
  running_.clear();
}

// A widget belongs to the nearest root above it, so a root nested in another keeps its own.
std::vector<UIBehaviour_Component*> UIBehaviour::Components() const {
  std::vector<UIBehaviour_Component*> all;
  GetNode().GetInChildren(all, true);
  std::erase_if(all, [this](UIBehaviour_Component* c) { return c->Behaviour() != this; });
  return all;
}

std::vector<UIAnimateable*> UIBehaviour::Animateables() const {
  std::vector<engine::Component*> all;
  GetNode().GetInChildren(all, true);
  std::vector<UIAnimateable*> parts;
  for (auto* component : all) {
    // UIAnimateable is not a Component, so the parts are found by casting every component across
    // to it.
    auto* part = dynamic_cast<UIAnimateable*>(component);
    if (part && component->GetNode().GetInParents<UIBehaviour>() == this) parts.push_back(part);
  }
  return parts;
}

void UIBehaviour::Collect(const std::vector<ComponentMatcher>& kinds,
                          std::vector<engine::Handle<engine::Component>>& out) {
  std::vector<engine::Component*> all;
  GetNode().GetInChildren(all, true);
  for (auto* component : all) {
    // The root is skipped so that a kind matching it cannot make it disable itself.
    if (component == this) continue;
    if (std::ranges::any_of(kinds, [&](const ComponentMatcher& kind) { return kind(*component); }))
      out.emplace_back(component);
  }
}

void UIBehaviour::SetEnabled(std::vector<engine::Handle<engine::Component>>& list, bool enabled) {
  for (auto& component : list) {
    if (component) component->SetEnabled(enabled);
  }
}

UIBehaviour* UIBehaviour_Component::Behaviour() {
  // A separate flag records the search, so a widget with no root does not repeat it. The first
  // answer is kept even if the widget is moved.
  if (!searched_) {
    behaviour_ = GetNode().GetInParents<UIBehaviour>();
    searched_ = true;
  }
  return behaviour_.Get();
}

}  // namespace foundation
