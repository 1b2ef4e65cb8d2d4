// The popup that any feature can raise with a title, a message and a row of buttons, through the
// popup event, without a popup of its own. Its look is handed in, so the game's popup frame draws it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/payloads.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace foundation {

// What the generic popup draws into.
class GenericPopupView {
 public:
  virtual ~GenericPopupView() = default;
  virtual void SetTexts(std::string_view title, std::string_view message) = 0;
  virtual void ClearButtons() = 0;
  virtual void AddButton(std::string_view text, GenericButtonColor color, std::function<void()> onClick) = 0;
};

// The localised text of a key in the current language.
using Localize = std::function<std::string(std::string_view key)>;

class UIBehaviour_GenericPopup : public UIBehaviour {
 public:
  struct Services {
    PopupEvent& popupEvent;
    GenericPopupView& view;
    Localize localize;
  };
  UIBehaviour_GenericPopup(UISystem& system, UIStatePopup& state, Services services,
                           std::shared_ptr<UITransition> transition = PopupTransition());

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const std::string& title, const std::string& message, const std::vector<GenericPopupButton>& buttons);

  UIStatePopup& state_;
  Services services_;
  engine::Subscription raised_;
};

}  // namespace foundation
