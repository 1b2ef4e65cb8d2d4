// A small base for widgets on screens: a behaviour that answers the button under it.
#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"

namespace foundation {

class ButtonElement : public engine::Component {
 public:
  // The button at or under this node, found on first use.
  engine::ui::Button* GetButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnButtonClick() {}

 private:
  engine::Handle<engine::ui::Button> button_;
  engine::Subscription click_;
};

}  // namespace foundation
