// A mode's button in the modes menu: it dips under the finger and asks for its mode, online or not,
// with the mode's rules first.
#pragma once

#include <functional>

#include "foundation/ui/ui_widgets.hpp"
#include "rules/game_mode.hpp"

namespace shell {

class DominoesModeButton : public foundation::ButtonElement {
 public:
  using Choose = std::function<void(rules::EMode mode, bool isOnline, bool withTutorialPopup)>;

  DominoesModeButton(rules::EMode mode, std::function<bool()> isOnline, Choose choose)
      : mode_(mode), isOnline_(std::move(isOnline)), choose_(std::move(choose)) {}

 protected:
  void OnButtonClick() override;

 private:
  rules::EMode mode_;
  std::function<bool()> isOnline_;
  Choose choose_;
};

}  // namespace shell
