// Shows an object only while one UI state is current, such as a bar that belongs to the home screen.
// Leaving that state hides it 750 ms later, so a quick return (a popup over it and back, a screen
// change that comes straight back) never makes it flicker; some states pass without any change.
// The shown object must not carry this component, which would stop hearing once it is hidden.
#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "foundation/ui/ui_state.hpp"

namespace widgets {

class UI_StateController : public engine::Component {
 public:
  static constexpr double kHideDelay = 0.75;

  UI_StateController(foundation::UISystem& uiSystem, const foundation::UIStateBase& activeState,
                     std::vector<const foundation::UIStateBase*> ignoreStates, engine::Node& root)
      : uiSystem_(uiSystem), activeState_(activeState), ignoreStates_(std::move(ignoreStates)), root_(root) {}

  bool IsDelayedCheckActive() const { return isDelayedCheckActive_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { transitions_.Reset(); }

 private:
  void OnTransition(const foundation::UIStateBase& newState);

  foundation::UISystem& uiSystem_;
  const foundation::UIStateBase& activeState_;
  std::vector<const foundation::UIStateBase*> ignoreStates_;
  engine::Handle<engine::Node> root_;
  bool isDelayedCheckActive_ = false;
  engine::Subscription transitions_;
};

}  // namespace widgets
