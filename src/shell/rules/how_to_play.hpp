// How to play: the rules to scroll through. During a match it shows the current mode's rules;
// anywhere else the general rules, which cover every mode.
#pragma once

#include <array>

#include <functional>
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"

#include "match/mode.hpp"
#include "widgets/kit.hpp"

namespace shell {

class UI_HowToPlayPopup : public foundation::UIBehaviour {
 public:
  // A page and the content that scrolls in it.
  struct Page {
    engine::Node* root = nullptr;
    engine::Node* content = nullptr;
  };

  struct Pages {
    Page allFives, draw, block, rules;
  };

  UI_HowToPlayPopup(foundation::UISystem& system, std::vector<const foundation::UIStateBase*> states,
                    std::function<match::EMode()> currentMode, const foundation::BoolVariable& isGameplayActive,
                    Pages pages);

  void ActivateContent() override;

 private:
  std::function<match::EMode()> currentMode_;
  const foundation::BoolVariable& isGameplayActive_;
  Pages pages_;
};

UI_HowToPlayPopup& BuildHowToPlayPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStatePopup& state, std::function<match::EMode()> currentMode,
                                       const foundation::BoolVariable& isGameplayActive);

}  // namespace shell
