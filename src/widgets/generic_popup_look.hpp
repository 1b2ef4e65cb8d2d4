// The look of the generic popup: a popup frame under a ribbon with the raised title, the message,
// and a row of the raised buttons, rebuilt at every raise. The texts it is given are keys.
#pragma once

#include <vector>

#include "foundation/ui/generic_popup.hpp"
#include "widgets/panels.hpp"

namespace widgets {

class GenericPopupLook : public foundation::GenericPopupView {
 public:
  // Builds into the root's "Content" node, which the popup's state shows and hides.
  GenericPopupLook(Kit& kit, engine::Node& root);

  void SetTexts(std::string_view title, std::string_view message) override;
  void ClearButtons() override;
  void AddButton(std::string_view text, foundation::GenericButtonColor color, std::function<void()> onClick) override;

 private:
  void BuildRow();

  Kit& kit_;
  engine::Node& content_;
  std::unique_ptr<PopupFrame> frame_;
  engine::Handle<engine::Node> row_;
  std::vector<ButtonSpec> buttons_;
};

}  // namespace widgets
