// The experience widget: the bar of the current level, the experience within it over its span, and
// the level. It draws itself when its screen opens and again when the experience arrives.
#pragma once

#include "engine/text/label.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/exp_handler.hpp"
#include "widgets/counting/filled_progress_bar.hpp"

namespace profile {

class UI_ProfileExp : public foundation::UIBehaviour_Component {
 public:
  UI_ProfileExp(ExpHandler& expHandler, widgets::FilledProgressBar& progressBar, engine::Label* levelExp,
                engine::Label* playerLevel)
      : expHandler_(expHandler), progressBar_(progressBar), levelExp_(levelExp), playerLevel_(playerLevel) {}

  void Activated() override;
  void Deactivated() override;
  // The bar slides to the new fill; with `anim` the texts pulse.
  void UpdateValues(bool anim);
  void UpdatePlayerLevel(bool anim);

 private:
  void Pulse(engine::Label& label);

  ExpHandler& expHandler_;
  widgets::FilledProgressBar& progressBar_;
  engine::Label* levelExp_;
  engine::Label* playerLevel_;
  engine::Subscription levelUp_;
};

}  // namespace profile
