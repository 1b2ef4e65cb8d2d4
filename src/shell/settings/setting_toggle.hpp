// Binds any on/off control to a stored flag: the control shows the flag when its screen opens, and
// each change of the control is stored and drawn.
#pragma once

#include "engine/ui/button.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"

namespace shell {

class UIToggle_Setting : public foundation::UIBehaviour_Component {
 public:
  UIToggle_Setting(engine::Node& handleOn, engine::Node& handleOff, engine::ui::Toggle& toggle,
                   foundation::BoolVariable& settingVariable)
      : handleOn_(handleOn), handleOff_(handleOff), toggle_(toggle), settingVariable_(settingVariable) {}

  void Activated() override;
  void Deactivated() override;
  void OnValueChanged();
  void ReloadView();

 private:
  engine::Node& handleOn_;
  engine::Node& handleOff_;
  engine::ui::Toggle& toggle_;
  foundation::BoolVariable& settingVariable_;
  engine::Subscription changed_;
};

}  // namespace shell
